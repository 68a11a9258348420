// The sound device as the game goes: a device that goes away (a headset
// pulled out, the sound server killed) is said once, and every sound object
// is let go of, so that SFML closes the dead device with its last one. Every
// few seconds the game then looks whether a device opens again; when one does
// (the server restarted), every sound is made again and the music goes on.
// OpenAL Soft 1.19 cannot reopen a device, and SFML opens its one device with
// its first sound object: this is the way back it leaves.
#include "base/AssetFile.h"
#include "base/Report.h"
#include "game/Game.h"

namespace {

// Frames between two looks for a device once it is lost: three seconds of play.
constexpr int kFramesBetweenLooks = 30;

}  // namespace

void Game::openMusic() {
    // Silent when the file is missing, or without a sound device; a game
    // played back on the best games' table leaves the music to the game waiting.
    if (!playback && assets.hasSoundDevice() && isRegularAssetFile("sounds/music.wav")) music.openFromFile("sounds/music.wav");
    music.setLoop(true);
}

void Game::checkSoundDevice() {
    // Lost by this game, or by a game before it in the same run.
    if (assets.soundDeviceLost()) {
        if (++framesSinceSoundLook < kFramesBetweenLooks) return;
        framesSinceSoundLook = 0;
        if (soundReturned()) takeUpSound();
        return;
    }
    if (!music.isOpen() || soundConnected()) return;
    loseSound();
}

void Game::loseSound() {
    soundLost = true;
    reportProblem("the sound device is gone; playing on without sound");
    music.close();  // its stream thread would go on feeding a device that is not there
    for (Entity* mover : std::initializer_list<Entity*>{&player, &hostage, &grenade}) mover->dropSound();
    for (Ant& ant : ants) ant.dropSound();
    assets.setSoundDeviceLost(true);
    framesSinceSoundLook = 0;
}

void Game::takeUpSound() {
    assets.setSoundDeviceLost(false);
    for (Entity* mover : std::initializer_list<Entity*>{&player, &hostage, &grenade}) mover->retakeSound(assets);
    for (Ant& ant : ants) ant.retakeSound(assets);
    openMusic();  // at the volume it had, hushed if it was
    music.play();
    soundLost = false;
    reportProblem("the sound device is back; playing with sound again");
}
