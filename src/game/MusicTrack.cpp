#include "game/MusicTrack.h"

bool MusicTrack::openFromFile(const std::string& path) {
    if (!music) {
        music = std::make_unique<sf::Music>();
        music->setVolume(volume);
        music->setLoop(loop);
    }
    return music->openFromFile(path);
}

void MusicTrack::setLoop(bool on) {
    loop = on;
    if (music) music->setLoop(on);
}

void MusicTrack::setVolume(float level) {
    volume = level;
    if (music) music->setVolume(level);
}

void MusicTrack::play() {
    if (music) music->play();
}
