/*
 * Turns a game into plain text so that two runs can be compared. One function writes the rules'
 * side (state, score, timer, movers' cells), the other what the last frame left to be seen. Both
 * only read the game, through a const reference, and write their facts in a fixed order, so a
 * changed order or label changes the text of every session.
 */
#include "game/GameReport.h"

#include <sstream>

#include "game/Game.h"
#include "game/GameState.h"

namespace {

// Indexed by the GameState values, so the order here must follow that enum: Playing is 4 and
// names[4] is "Playing". A state added to the enum needs its name at the same place.
const char* const kGameStates[] = {"Intro",    "ChooseHero", "Story",      "StoryWait", "Playing",
                                   "TryAgain", "Rescued",    "ScoreCard",  "ScoreCardWait", "Options",
                                   "Controls", "TimeUp",     "TimeUpWait", "Caught",    "HostageFound",
                                   "Paused",   "Help",       "BestGames"};
const char* const kPlayerStates[] = {"Moving", "Standing", "Rising", "Falling", "Stunned",
                                     "Turning", "Throwing", "Eaten", "Bitten"};
const char* const kHostageStates[] = {"Moving", "Following", "Rising", "Falling", "Stunned",
                                      "Turning", "Waiting", "Eaten", "Bitten"};
const char* const kAntStates[] = {"Moving", "Thinking", "Turning", "Stomped", "Blasted", "BlastedCounted",
                                  "StompedCounted"};

// N is taken from the array itself, so the range check follows a table that grows. A value outside
// it is still told apart: 18 in the game states gives "state18".
template <std::size_t N>
std::string nameOf(const char* const (&names)[N], int value) {
    return value >= 0 && value < static_cast<int>(N) ? names[value] : "state" + std::to_string(value);
}

std::string cell(const Entity& mover) {
    return std::to_string(mover.x) + "," + std::to_string(mover.y) + "," + std::to_string(mover.level);
}

}  // namespace

std::string describeLook(const Game& game) {
    std::ostringstream out;
    auto sprite = [&out](const char* name, const Entity& mover) {
        const sf::Vector2f at = mover.sprite.getPosition();
        const sf::IntRect frame = mover.sprite.getTextureRect();
        // The stream keeps its default six significant digits, so 1234.567 is written as 1234.57
        // and smaller differences do not show.
        out << name << " sprite " << at.x << "," << at.y << " frame " << frame.left << "," << frame.top << "\n";
    };
    out << "camera " << game.gameView.getCenter().x << "," << game.gameView.getCenter().y << "\n";
    sprite("hero", game.player);
    sprite("hostage", game.hostage);
    sprite("grenade", game.grenade);
    out << "blast frame " << game.grenade.blastFrame << "\n";
    for (const Ant& ant : game.ants) {
        sprite("ant", ant);
        out << "walk frame " << ant.animFrame << "\n";
    }
    out << "messages";
    for (int shown : game.messages->shownThisFrame()) out << " " << shown;
    // The blinking messages trade colours at every showing.
    for (std::size_t blinking : {3, 10}) {
        // The colour parts are cast to int because the stream would write SFML's 8-bit values as
        // characters, not numbers.
        const sf::Color colour = game.messages->panels[blinking].box.getFillColor();
        out << " blink " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
    }
    out << "\n";
    return out.str();
}

std::string describeGameState(const Game& game) {
    std::ostringstream out;
    out << "state " << nameOf(kGameStates, game.gameState) << "\n";
    out << "score " << game.gameScore << "\n";
    out << "rescued " << game.rescuedCount << "\n";
    out << "timer " << game.missionTimer << "\n";
    out << "view " << game.city.currentView << "\n";
    const GameSettings& settings = game.settings;
    out << "settings volume " << settings.volume << " damage " << settings.damage << " radius " << settings.radius
        << " fullscreen " << settings.fullscreen << "\n";
    out << "hero " << cell(game.player) << " facing " << game.player.facing << " health " << game.player.health
        << " ammo " << game.player.ammo << " " << nameOf(kPlayerStates, game.player.state) << "\n";
    out << "hostage " << cell(game.hostage) << " health " << game.hostage.health << " "
        << nameOf(kHostageStates, game.hostage.state) << "\n";
    out << "ants " << game.ants.size() << "\n";
    // Ants carry no number in the text; only their order in the list tells them apart.
    for (std::size_t i = 0; i < game.ants.size(); ++i) {
        const Ant& ant = game.ants[i];
        out << "ant " << cell(ant) << " " << nameOf(kAntStates, ant.state) << " bite " << ant.biteDamage << "\n";
    }
    return out.str();
}
