#include "game/MusicTrack.h"

#include "base/AssetClaims.h"

bool MusicTrack::openFromFile(const std::string& path) {
    if (!soundHoldsWhatItClaims(path)) return false;
    if (!music) {
        music = std::make_unique<sf::Music>();
        music->setVolume(heardVolume());
        music->setLoop(loop);
        // Heard the same wherever the hero stands: the listener follows the hero.
        music->setRelativeToListener(true);
    }
    if (music->openFromFile(path)) return true;
    // A stream with nothing open is never played: SFML would only complain.
    music.reset();
    return false;
}

void MusicTrack::setLoop(bool on) {
    loop = on;
    if (music) music->setLoop(on);
}

void MusicTrack::setVolume(float level) {
    volume = level;
    if (music) music->setVolume(heardVolume());
}

void MusicTrack::setHushed(bool on) {
    if (on == hushed) return;
    hushed = on;
    if (music) music->setVolume(heardVolume());
}

void MusicTrack::play() {
    if (music) music->play();
}
