#pragma once

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Every picture and sound the game shows, read from its file once and shared,
// read-only, by every mover and screen that shows it: a hundred ants hold one
// ant sheet between them, and a mission set-up copies no picture.
//
// Pictures are decoded on a background thread as soon as they are first asked
// for, so that the heavy sheets that only play needs do not delay the intro.
// The texture object of a picture exists (empty) from the first request on and
// never moves; its pixels are handed over on the main thread, by `ready` for
// one picture or `finishLoading` for all, before anything draws it. A picture
// or sound that cannot be loaded is reported once and stays empty.
//
// The program's start-up owns the one store and hands it down; it must
// outlive every sprite and sound that points into it.
class AssetStore {
public:
    // Without a sound device (`soundDevice` false) no sound buffer is ever
    // made: each would touch OpenAL, which complains at every call. Without
    // `pictures` (a game played unseen) no picture is read or made: a
    // texture needs OpenGL, which needs a display.
    explicit AssetStore(bool soundDevice = true, bool pictures = true);
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;
    ~AssetStore();

    // The picture's texture, possibly still empty: its decoding is under way.
    // nullptr in a store without pictures.
    const sf::Texture* picture(const std::string& path);
    // The picture's texture with its pixels (waits for its decoding), for
    // showing it now: a store without pictures gives an empty one.
    const sf::Texture& ready(const std::string& path);
    // Hands over every picture asked for so far (waits for their decoding).
    void finishLoading();
    // Hands over the pictures already decoded, without waiting (once a frame).
    void handOverDecoded();
    // The sound's samples, or nullptr when the file cannot be loaded or there
    // is no sound device to play it on.
    const sf::SoundBuffer* sound(const std::string& path);
    bool hasSoundDevice() const { return soundDevice; }
    // The sound device went away (true): every sound buffer is let go (SFML
    // closes the device with its last sound object) and none is made; or it
    // is back (false), and sounds are made again.
    void setSoundDeviceLost(bool lost);
    bool soundDeviceLost() const { return deviceLost; }
    // Waits until the background thread has stopped (before the program ends).
    void stopDecoding();

private:
    enum class Stage { Queued, Decoding, Decoded, Shown };
    struct Picture {
        sf::Texture texture;
        std::unique_ptr<sf::Image> image;  // decoded pixels until they are handed over
        Stage stage = Stage::Queued;
        bool decoded = false;
    };

    // The picture's entry, made (and queued for decoding) at the first request.
    Picture& entryFor(const std::string& path);
    void decodeQueue();
    // Decodes the picture's file with the lock released meanwhile.
    void decode(const std::string& path, Picture& entry, std::unique_lock<std::mutex>& lock);
    void handOver(Picture& entry);

    std::map<std::string, std::unique_ptr<Picture>> pictures;
    std::vector<std::string> queue;  // paths still to decode, oldest first
    std::map<std::string, std::unique_ptr<sf::SoundBuffer>> sounds;
    std::mutex mutex;
    std::condition_variable decodedOne;
    std::thread worker;
    bool workerBusy = false;
    bool soundDevice;
    bool deviceLost = false;
    bool picturesWanted;
    int notShown = 0;  // pictures asked for whose pixels are not yet handed over (main thread only)
    int waitingForHandOver = 0;  // pictures decoded, not yet handed over
};
