#pragma once

#include <SFML/Audio/Music.hpp>

#include <memory>
#include <string>

// The game's music. The OpenAL stream behind it is made only when a file is
// opened, which the game does only with a sound device: without one the
// track keeps its settings and plays nothing, and OpenAL is never touched.
class MusicTrack {
public:
    // False, the track closed, when the file does not open or is damaged:
    // play() then plays nothing.
    bool openFromFile(const std::string& path);
    void setLoop(bool loop);
    void setVolume(float volume);
    float getVolume() const { return volume; }
    // Hushed, the track plays at a quarter of its volume (the game paused,
    // the help card shown); getVolume() stays the volume chosen.
    void setHushed(bool hushed);
    // The volume OpenAL plays the stream at now (0 when closed).
    float playingVolume() const { return music ? music->getVolume() : 0.f; }
    void play();
    // Stops and lets go of the stream: the track plays nothing from now on.
    void close() { music.reset(); }
    bool isOpen() const { return music != nullptr; }

private:
    std::unique_ptr<sf::Music> music;
    float heardVolume() const { return hushed ? volume * kHushedShare : volume; }
    static constexpr float kHushedShare = 0.25f;

    float volume = 100.f;
    bool hushed = false;
    bool loop = false;
};
