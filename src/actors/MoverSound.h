#pragma once

#include <SFML/Audio/Sound.hpp>

#include <optional>

// A mover's sound: a step, or the grenade's blast. The OpenAL source behind it is made only once a buffer is
// bound, and buffers exist only when the game has a sound device: without
// one, no mover ever touches OpenAL (which would complain on every call).
class MoverSound {
public:
    void setBuffer(const sf::SoundBuffer& buffer) {
        if (!sound) sound.emplace();
        sound->setBuffer(buffer);
    }
    void resetBuffer() {
        if (sound) sound->resetBuffer();
    }
    const sf::SoundBuffer* getBuffer() const { return sound ? sound->getBuffer() : nullptr; }
    void setVolume(float volume) {
        if (sound) sound->setVolume(volume);
    }
    float getVolume() const { return sound ? sound->getVolume() : 0.f; }
    void play() {
        if (sound) sound->play();
    }
    sf::Sound::Status getStatus() const { return sound ? sound->getStatus() : sf::Sound::Stopped; }

private:
    std::optional<sf::Sound> sound;
};
