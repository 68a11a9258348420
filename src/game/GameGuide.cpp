// The guide in the game flow: made with the first mission, told when a
// mission starts, moved on after the movers' moves of every frame of play,
// and drawn with the city. Where the guide is off nothing of it runs or shows.
#include "game/Game.h"

namespace {

// World units per pixel of the 640 x 480 picture in the play view.
constexpr float kPlayZoom = 13.f;

}  // namespace

bool Game::guideOn() const { return settings.guide && inputRule >= InputRule::Guided; }

// The guide only shows: a game played unseen (a replay checked, a game
// restored) has no pictures to make it with, and needs none. It is made when
// the game is first drawn.
PlayGuide& Game::madeGuide() {
    if (!guide) guide = std::make_unique<PlayGuide>(city, font, kPlayZoom);
    return *guide;
}

void Game::guideMissionStarted() {
    if (drawing) madeGuide().missionStarted();
}

void Game::guideFrame() {
    if (guideOn() && drawing) madeGuide().update(city, player, hostage);
}

GuideMarks* Game::guideMarks() { return guideOn() && guide ? &guide->marks() : nullptr; }

void Game::drawGuideSigns() {
    if (guideOn() && guide) guide->drawSigns(window, city, player, hostage);
}
