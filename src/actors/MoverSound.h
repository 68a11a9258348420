#pragma once

#include <SFML/Audio/Listener.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/System/Vector3.hpp>

#include <cmath>
#include <optional>

// Where the movers' sounds are heard from. The hero's ears (OpenAL's
// listener) stand where the hero shows in the view; a mover sounds from where
// it shows, so an ant to the left on screen is heard on the left, and fainter
// the farther it is. One sound unit is the 256 world units of half a cell's
// width on screen; the screen's down is the listener's back (OpenAL's +z), so
// only left and right pan.
namespace SoundPlace {
constexpr float kWorldUnits = 256.f;
// Full volume within a cell's width (two units) of the hero, then falling as
// kNear / (kNear + kFading * (distance - kNear)) (OpenAL's inverse distance).
constexpr float kNear = 2.f;
constexpr float kFading = 1.5f;
// Beyond the corners of the play area (576 x 312 pixels at 13 world units
// each: 14.6 by 7.9 sound units from the centre) a sound is not played at all.
constexpr float kReach = 16.5f;

inline sf::Vector3f of(sf::Vector2f shown) { return {shown.x / kWorldUnits, 0.f, shown.y / kWorldUnits}; }
}  // namespace SoundPlace

// A mover's sound: a step, or the grenade's blast. The OpenAL source behind it is made only once a buffer is
// bound, and buffers exist only when the game has a sound device: without
// one, no mover ever touches OpenAL (which would complain on every call).
class MoverSound {
public:
    void setBuffer(const sf::SoundBuffer& buffer) {
        if (!sound) sound.emplace();
        sound->setBuffer(buffer);
        sound->setMinDistance(SoundPlace::kNear);
        sound->setAttenuation(SoundPlace::kFading);
    }
    void resetBuffer() {
        if (sound) sound->resetBuffer();
    }
    // Lets go of the OpenAL source (the device is gone).
    void release() { sound.reset(); }
    const sf::SoundBuffer* getBuffer() const { return sound ? sound->getBuffer() : nullptr; }
    void setVolume(float volume) {
        if (sound) sound->setVolume(volume);
    }
    float getVolume() const { return sound ? sound->getVolume() : 0.f; }
    // Plays centred, beside the listener wherever it stands.
    void play() {
        if (!sound) return;
        sound->setRelativeToListener(true);
        sound->setPosition(0.f, 0.f, 0.f);
        sound->play();
    }
    // Plays centred, the listener now standing at `ears`: the hero's own steps.
    void playAt(sf::Vector3f ears) {
        if (!sound) return;
        sf::Listener::setPosition(ears);
        play();
    }
    // Plays from `where` as heard at `ears` (both SoundPlace::of a place in
    // the view); out of reach, not at all.
    void playFrom(sf::Vector3f where, sf::Vector3f ears) {
        if (!sound) return;
        const sf::Vector3f apart = where - ears;
        if (std::hypot(apart.x, apart.z) > SoundPlace::kReach) return;
        sf::Listener::setPosition(ears);
        sound->setRelativeToListener(false);
        sound->setPosition(where);
        sound->play();
    }
    sf::Sound::Status getStatus() const { return sound ? sound->getStatus() : sf::Sound::Stopped; }
    // Where it last played from (sound units) and whether that was beside the listener.
    sf::Vector3f getPosition() const { return sound ? sound->getPosition() : sf::Vector3f(); }
    bool isRelativeToListener() const { return sound && sound->isRelativeToListener(); }

private:
    std::optional<sf::Sound> sound;
};
