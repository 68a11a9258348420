// Plays one scripted session of the real game, records it like --record does
// and prints the state it ends in:
//   zorb_session_driver SCENARIO FILE [SEED]
// SCENARIO is rescue, eaten, options, timeup, pad (played with a gamepad only), newmission, fairplay, hidden, guide, wholegame (a whole game, for the bench) or nearend (a game kept three seconds before its time-up, for the end-to-end tests). The keys are pressed through
// the game's input seam and the clock runs a fixed time per frame, so the run
// does not depend on the machine. Exit status 1 when the scenario missed its
// goal with that seed (tools/replays/record_all.sh then tries the next one).
// Run from the game's folder (it loads the assets).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/Game.h"
#include "support/TestGame.h"
#include "game/GameReport.h"
#include "game/GameState.h"
#include "session/SessionRecorder.h"
#include "support/GuideFollower.h"
#include "support/ScriptedInput.h"

namespace {

using Key = sf::Keyboard::Key;
constexpr int kSize = 148;

int distance(const Entity& a, const Entity& b) {
    const int dx = a.x - b.x, dy = a.y - b.y;
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// Presses keys for the game like a player would, one decision per frame.
class Pilot {
public:
    Pilot(TestGame& game, ScriptedInput& keys) : game(game), keys(keys) {}

    // Called before every frame: keys tapped in the last frame go up.
    void beginFrame() {
        for (Key key : tapped) keys.release(key);
        tapped.clear();
    }
    // Down in this frame, up in the next.
    void tap(Key key) {
        keys.press(key);
        tapped.push_back(key);
    }
    // Exactly these keys held from now on; each gets a fresh press.
    void hold(const std::set<Key>& wanted) {
        for (int key : std::set<int>(keys.held))
            if (wanted.count(static_cast<Key>(key)) == 0) keys.release(static_cast<Key>(key));
        for (Key key : wanted) keys.press(key);
    }
    void releaseAll() { hold({}); }

    // Walks the hero along free ground (level 1, view 0) towards `goal`, one
    // decision whenever it stands. True once it stands there.
    bool walkTowards(sf::Vector2i goal, Key forward = sf::Keyboard::W) {
        const Player& hero = game.player;
        if (hero.state == PlayerState::Turning) {
            hold({});
            return false;
        }
        if (hero.state != PlayerState::Standing || hero.level != 1) return false;
        if (hero.x == goal.x && hero.y == goal.y) {
            hold({});
            return true;
        }
        const int wanted = firstStep(goal);
        if (wanted < 0) {
            hold({});  // walled in by movers for now
            return false;
        }
        if (wanted == hero.facing)
            hold({forward});
        else
            hold({wanted == (hero.facing + 3) % 4 ? sf::Keyboard::D : sf::Keyboard::A});
        return false;
    }

    // Throws the short grenade (one cell ahead) at an ant close by, turning to
    // it first, and waits for the burst. True while busy with that.
    bool defend() {
        const Player& hero = game.player;
        if (game.grenade.phase != GrenadePhase::Ready || hero.state == PlayerState::Throwing) {
            hold({});
            return true;
        }
        if (hero.state != PlayerState::Standing || hero.ammo == 0) return false;
        const Ant* nearest = nullptr;
        int nearestDistance = 4;
        for (int i = 0; i < static_cast<int>(game.ants.size()); ++i) {
            const Ant& ant = game.ants[i];
            if (ant.level != hero.level || ant.state >= AntState::Stomped) continue;
            const int d = std::max(std::abs(ant.x - hero.x), std::abs(ant.y - hero.y));
            if (d < nearestDistance) {
                nearest = &ant;
                nearestDistance = d;
            }
        }
        if (nearest == nullptr) return false;
        const int dx = nearest->x - hero.x, dy = nearest->y - hero.y;
        const int wanted = std::abs(dx) > std::abs(dy) ? (dx > 0 ? 3 : 1) : (dy > 0 ? 2 : 0);
        if (wanted != hero.facing) {
            hold({wanted == (hero.facing + 3) % 4 ? sf::Keyboard::D : sf::Keyboard::A});
            return true;
        }
        static const int stepX[4] = {0, -1, 0, 1}, stepY[4] = {-1, 0, 1, 0};
        const Hostage& hostage = game.hostage;
        const int aheadX = hero.x + stepX[wanted], aheadY = hero.y + stepY[wanted];
        // A grenade thrown at a block bursts in the hero's own cell; one on the hostage eats it.
        if (game.city.kindAt(aheadX, aheadY, hero.level) == TileKind::Block ||
            (hostage.x == aheadX && hostage.y == aheadY && hostage.level == hero.level))
            return false;
        hold({sf::Keyboard::H});
        return true;
    }

private:
    bool open(int x, int y, int goalX, int goalY) const {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return false;
        const CityMap& city = game.city;
        if (city.kindAt(x, y, 1) == TileKind::Block || city.kindAt(x, y, 0) == TileKind::Empty) return false;
        if (x == goalX && y == goalY) return true;
        const int who = game.roster.occupantAt(x, y, 1);
        return who == Occupant::Nobody || who == Occupant::Hero || who == Occupant::Grenade;
    }
    // The facing of the first step of a shortest way (breadth first), or -1.
    int firstStep(sf::Vector2i goal) const {
        static const int dx[4] = {0, -1, 0, 1}, dy[4] = {-1, 0, 1, 0};
        std::vector<int> firstFacing(kSize * kSize, -2);
        std::deque<sf::Vector2i> open_;
        const sf::Vector2i start(game.player.x, game.player.y);
        firstFacing[start.y * kSize + start.x] = -1;
        open_.push_back(start);
        while (!open_.empty()) {
            const sf::Vector2i at = open_.front();
            open_.pop_front();
            for (int facing = 0; facing < 4; ++facing) {
                const int x = at.x + dx[facing], y = at.y + dy[facing];
                if (!open(x, y, goal.x, goal.y) || firstFacing[y * kSize + x] != -2) continue;
                const int first = at == start ? facing : firstFacing[at.y * kSize + at.x];
                if (x == goal.x && y == goal.y) return first;
                firstFacing[y * kSize + x] = first;
                open_.push_back({x, y});
            }
        }
        return -1;
    }

    TestGame& game;
    ScriptedInput& keys;
    std::vector<Key> tapped;
};

// One scripted session: `act` runs before every frame and says whether to go on.
struct Scenario {
    const char* name;
    sf::Int64 microsPerFrame;  // the clock's advance per frame
    long frameLimit;
    std::function<unsigned(unsigned)> pickSeed;  // the next seed to try from a given one
    std::function<bool(TestGame&, Pilot&, ScriptedInput&, long)> act;
    std::function<bool(const TestGame&)> reachedGoal;
    // The keys new games start with (the player's own keys); empty: the defaults.
    std::function<void(KeyBindings&)> ownKeys = nullptr;
    // Played unseen (the rules only): a long session is written in seconds.
    bool unseen = false;
    // When given, the clock's advance for the next frame instead of microsPerFrame.
    std::function<sf::Int64(const TestGame&)> frameMicros = nullptr;
};

// Through the intro, the question (G) and the story; true while that is still going on.
bool startGame(const TestGame& game, Pilot& pilot, int& stage) {
    const int gameState = game.gameState;
    if (stage == 0 && gameState == GameState::ChooseHero) {
        pilot.tap(sf::Keyboard::G);
        stage = 1;
    } else if (stage == 1 && gameState == GameState::StoryWait) {
        pilot.tap(sf::Keyboard::Space);
        stage = 2;
    }
    return stage < 2 || gameState != GameState::Playing;
}

// Leads a following hostage out of the gate along the free column x = 61.
// The hostage steps along the longer of its distances to the hero, and only
// when the hero is two cells away or more: the hero draws it into the column
// from the far side of its row, steps round in front of it and walks down
// the column with the hostage straight behind.
void leadOut(TestGame& game, Pilot& pilot) {
    constexpr int column = 61;
    const Player& hero = game.player;
    const Hostage& hostage = game.hostage;
    const bool standing = hero.state == PlayerState::Standing;
    if (hostage.x != column) {
        const sf::Vector2i side(hostage.x < column ? column + 1 : column - 1, hostage.y);
        if (hero.x == side.x && hero.y == side.y) {
            if (standing) pilot.releaseAll();
        } else {
            pilot.walkTowards(side);
        }
    } else if (hero.x != column || hero.y <= hostage.y) {
        pilot.walkTowards({column, hostage.y + 1});
    } else if (distance(hero, hostage) >= 4 && standing) {
        pilot.releaseAll();  // let it catch up
    } else {
        pilot.walkTowards({column, 144});
    }
}

// The rescue, then play on for a few seconds of the next mission; or, with
// `closeAtNewMission`, the window closed in the very frame the key on the
// score card starts it: the game's timer, ammo and health are already those of
// the new mission, the HUD still shows the last ones.
Scenario rescue(bool closeAtNewMission = false) {
    Scenario s{closeAtNewMission ? "newmission" : "rescue", 100000, 4000, nullptr, nullptr, nullptr};
    // Seeds that hide the hostage at the spot nearest the gate, (59, 103, 1).
    s.pickSeed = [](unsigned from) {
        for (unsigned seed = from;; ++seed) {
            std::srand(seed);
            if (std::rand() % 22 == 19) return seed;
        }
    };
    auto stage = std::make_shared<int>(0);
    auto waited = std::make_shared<long>(0);
    s.act = [stage, waited, closeAtNewMission](TestGame& game, Pilot& pilot, ScriptedInput& keys, long) {
        if (*stage < 2 && startGame(game, pilot, *stage)) return true;
        if (*stage == 2) *stage = 3;
        if (game.rescuedCount == 0 && game.gameState == GameState::Caught) return false;  // eaten: another seed
        if (*stage == 3) {  // to the hostage
            if (game.hostage.state != HostageState::Waiting) {
                pilot.releaseAll();
                *stage = 4;
            } else if (game.gameState == GameState::Playing && !pilot.defend()) {
                pilot.walkTowards({game.hostage.x, game.hostage.y + 2});
            }
        } else if (*stage == 4) {  // out through the gate, the hostage close behind
            if (game.rescuedCount == 1) {
                pilot.releaseAll();
                *stage = 5;
            } else if (game.gameState == GameState::Playing && !pilot.defend()) {
                leadOut(game, pilot);
            }
        } else if (*stage == 5 && game.gameState == GameState::ScoreCardWait) {
            pilot.tap(sf::Keyboard::Return);
            if (closeAtNewMission) keys.close();
            *stage = 6;
        } else if (*stage == 6 && game.gameState == GameState::Playing && ++*waited > 30) {
            keys.close();
            *stage = 7;
        }
        return true;
    };
    if (closeAtNewMission)
        s.reachedGoal = [](const TestGame& game) {
            return game.rescuedCount == 1 && game.gameState == GameState::Playing && game.ants.size() == 10 &&
                   game.missionTimer == 999 && game.hud->timeLeft != game.missionTimer;
        };
    else
        s.reachedGoal = [](const TestGame& game) {
            return game.rescuedCount == 1 && game.gameState == GameState::Playing && game.ants.size() == 10;
        };
    return s;
}

// The rescue, then the next mission played on at a second a frame until three
// seconds are left, and the window closed: a game with a score, kept to be
// continued, that reaches its time-up moments after it is continued.
Scenario nearEnd() {
    Scenario s = rescue();
    s.name = "nearend";
    s.frameLimit = 6000;
    s.unseen = true;
    auto rescueAct = s.act;
    auto closed = std::make_shared<bool>(false);
    s.act = [rescueAct, closed](TestGame& game, Pilot& pilot, ScriptedInput& keys, long frame) {
        if (game.rescuedCount == 0 || game.gameState == GameState::ScoreCardWait)
            return rescueAct(game, pilot, keys, frame);
        pilot.releaseAll();
        if (!*closed && game.gameState == GameState::Playing && game.missionTimer <= 3) {
            keys.close();
            *closed = true;
        }
        return true;
    };
    s.frameMicros = [](const TestGame& game) -> sf::Int64 {
        return game.rescuedCount == 1 && game.gameState == GameState::Playing && game.missionTimer > 3 ? 1000000 : 100000;
    };
    s.reachedGoal = [](const TestGame& game) {
        return game.rescuedCount == 1 && game.gameState == GameState::Playing && game.missionTimer > 0 &&
               game.missionTimer <= 3;
    };
    return s;
}

Scenario eaten() {
    Scenario s{"eaten", 100000, 4000, [](unsigned from) { return from; }, nullptr, nullptr};
    auto stage = std::make_shared<int>(0);
    auto waited = std::make_shared<long>(0);
    s.act = [stage, waited](TestGame& game, Pilot& pilot, ScriptedInput& keys, long) {
        if (*stage < 2 && startGame(game, pilot, *stage)) return true;
        if (*stage == 2) {  // up the street to the ants, and wait there
            if (game.gameState == GameState::Caught) {
                pilot.releaseAll();
                *stage = 3;
            } else if (game.gameState == GameState::Playing) {
                pilot.walkTowards({62, 110});
            }
        } else if (*stage == 3 && game.gameState == GameState::Playing) {  // the next attempt: a few steps in
            if (pilot.walkTowards({60, 128}) || ++*waited > 60) {
                keys.close();
                *stage = 4;
            }
        }
        return true;
    };
    s.reachedGoal = [](const TestGame& game) {
        return game.gameState == GameState::Playing && game.player.health == 20 && game.player.y < 137;
    };
    return s;
}

Scenario options() {
    Scenario s{"options", 100000, 2000, [](unsigned from) { return from; }, nullptr, nullptr};
    // Each key of the menus is tapped and then let go for a frame.
    const std::vector<Key> menuKeys = {
        sf::Keyboard::Escape,                                                    // options
        sf::Keyboard::Down,   sf::Keyboard::Right, sf::Keyboard::Right,          // damage 3
        sf::Keyboard::Down,   sf::Keyboard::Left,                                // radius 1
        sf::Keyboard::Up,     sf::Keyboard::Up,    sf::Keyboard::Left,           // volume 40
        sf::Keyboard::Down,   sf::Keyboard::Down,  sf::Keyboard::Down, sf::Keyboard::Down,
        sf::Keyboard::Down,   sf::Keyboard::Down,                                // past SCALE and OUTLINES
        sf::Keyboard::Return,                                                    // controls
        sf::Keyboard::Return, sf::Keyboard::I,                                   // FORWARD on I
        sf::Keyboard::Up,     sf::Keyboard::Return,                              // back to options
        sf::Keyboard::Down,   sf::Keyboard::Down,  sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Down,
        sf::Keyboard::Down,   sf::Keyboard::Down,
        sf::Keyboard::Return,                                                    // RETURN: play on
        sf::Keyboard::Num4,   sf::Keyboard::Num2,                                // the second view and back
    };
    auto stage = std::make_shared<int>(0);
    auto next = std::make_shared<std::size_t>(0);
    auto waited = std::make_shared<long>(0);
    s.act = [stage, next, waited, menuKeys](TestGame& game, Pilot& pilot, ScriptedInput& keys, long frame) {
        if (*stage < 2 && startGame(game, pilot, *stage)) return true;
        if (*stage == 2) {
            if (game.player.state != PlayerState::Standing && game.gameState == GameState::Playing) return true;
            if (*next < menuKeys.size()) {
                if (frame % 3 == 0) pilot.tap(menuKeys[(*next)++]);
            } else if (++*waited > 5) {
                *stage = 3;
            }
        } else if (*stage == 3 && game.gameState == GameState::Playing) {  // walks with the new key
            if (pilot.walkTowards({58, 126}, sf::Keyboard::I) || ++*waited > 80) {
                keys.close();
                *stage = 4;
            }
        }
        return true;
    };
    s.reachedGoal = [](const TestGame& game) {
        return game.gameState == GameState::Playing && game.bindings.keys.at(Action::Forward) == sf::Keyboard::I &&
               game.grenade.blastRadius == 1 && game.ants[0].biteDamage == 3 && game.player.y < 137 &&
               game.city.currentView == 0;
    };
    return s;
}

// Stage 2 (play) to 4: Space at the time-up screen, then the window closed a
// few frames into the intro.
void closeAfterTimeUp(const TestGame& game, Pilot& pilot, ScriptedInput& keys, int& stage, long& waited) {
    if (stage == 2 && game.gameState == GameState::TimeUpWait) {
        pilot.releaseAll();
        pilot.tap(sf::Keyboard::Space);
        stage = 3;
    } else if (stage == 3 && game.gameState == GameState::Intro && ++waited > 5) {
        keys.close();
        stage = 4;
    }
}

Scenario timeUp() {
    // A second a frame: the 999 seconds pass in about a thousand frames.
    Scenario s{"timeup", 1000000, 3000, [](unsigned from) { return from; }, nullptr, nullptr};
    auto stage = std::make_shared<int>(0);
    auto waited = std::make_shared<long>(0);
    s.act = [stage, waited](TestGame& game, Pilot& pilot, ScriptedInput& keys, long) {
        if (*stage < 2 && startGame(game, pilot, *stage)) return true;
        closeAfterTimeUp(game, pilot, keys, *stage, *waited);
        return true;
    };
    s.reachedGoal = [](const TestGame& game) { return game.gameState == GameState::Intro && game.missionTimer == 0; };
    return s;
}

// A whole game to its time-up, 44.6 ms a frame (about 22,400 frames), the hero
// wandering the city: walking, turning, jumping, throwing and turning the view
// as a local generator picks (the game's own rand() is left alone). Long: for
// the bench, never kept in tests/replays.
Scenario wholeGame() {
    Scenario s{"wholegame", 44600, 30000, [](unsigned from) { return from; }, nullptr, nullptr};
    s.unseen = true;
    auto stage = std::make_shared<int>(0);
    auto waited = std::make_shared<long>(0);
    auto pick = std::make_shared<std::mt19937>(7u);
    s.act = [stage, waited, pick](TestGame& game, Pilot& pilot, ScriptedInput& keys, long frame) {
        if (*stage < 2 && startGame(game, pilot, *stage)) return true;
        if (*stage == 2 && game.gameState == GameState::Playing && frame % 6 == 0) {
            const Key taps[] = {sf::Keyboard::D, sf::Keyboard::A, sf::Keyboard::Space, sf::Keyboard::H,
                                       sf::Keyboard::Num2, sf::Keyboard::Num4, sf::Keyboard::Num6, sf::Keyboard::Num8};
            const unsigned choice = (*pick)() % 20;
            if (choice < 12) pilot.hold({sf::Keyboard::W});
            else if (choice < 18) pilot.tap(taps[(choice - 12) % 4]);
            else pilot.tap(taps[4 + (*pick)() % 4]);
        } else if (*stage == 2 && game.gameState == GameState::ScoreCardWait) {
            pilot.tap(sf::Keyboard::Return);
        } else {
            closeAfterTimeUp(game, pilot, keys, *stage, *waited);
        }
        return true;
    };
    s.reachedGoal = [](const TestGame& game) { return game.gameState == GameState::Intro && game.missionTimer == 0; };
    return s;
}

// Played with a gamepad alone: the question, the story, walking, turning,
// jumping, a long throw, the options (damage 2) and back to play.
Scenario pad() {
    Scenario s{"pad", 100000, 2000, [](unsigned from) { return from; }, nullptr, nullptr};
    using J = sf::Joystick;
    struct Move {
        int frame;  // frames after play began
        std::function<void(ScriptedInput&)> send;
    };
    auto button = [](unsigned b, bool down) { return [=](ScriptedInput& keys) { keys.padButton(b, down); }; };
    auto axis = [](J::Axis a, float at) { return [=](ScriptedInput& keys) { keys.padMove(a, at); }; };
    const std::vector<Move> moves = {
        {3, axis(J::Y, -100)},  {13, axis(J::Y, -20)},  {15, axis(J::PovX, 100)}, {16, axis(J::PovX, 0)},
        {18, axis(J::Y, -90)},  {24, axis(J::Y, 0)},    {26, button(0, true)},    {27, button(0, false)},
        {32, button(3, true)},  {33, button(3, false)}, {42, button(7, true)},    {43, button(7, false)},
        {45, axis(J::PovY, 100)}, {46, axis(J::PovY, 0)}, {48, axis(J::X, 100)},  {49, axis(J::X, 0)},
        {51, axis(J::PovY, 100)}, {52, axis(J::PovY, 0)}, {54, axis(J::PovY, 100)}, {55, axis(J::PovY, 0)},
        {57, axis(J::PovY, 100)}, {58, axis(J::PovY, 0)}, {60, axis(J::PovY, 100)}, {61, axis(J::PovY, 0)},
        {63, button(0, true)},  {64, button(0, false)}, {70, axis(J::Y, -100)},   {76, axis(J::Y, 0)},
    };
    auto stage = std::make_shared<int>(0);
    auto since = std::make_shared<long>(0);
    s.act = [stage, since, moves](TestGame& game, Pilot&, ScriptedInput& keys, long) {
        if (*stage == 0 && game.gameState == GameState::ChooseHero) {
            keys.padButton(2, true);  // X: the girl
            keys.padButton(2, false);
            *stage = 1;
        } else if (*stage == 1 && game.gameState == GameState::StoryWait) {
            keys.padButton(0, true);
            keys.padButton(0, false);
            *stage = 2;
        } else if (*stage == 2) {
            ++*since;
            for (const Move& move : moves)
                if (move.frame == *since) move.send(keys);
            if (*since > 90) {
                keys.close();
                *stage = 3;
            }
        }
        return true;
    };
    s.reachedGoal = [](const TestGame& game) {
        return game.gameState == GameState::Playing && game.heroIsGirl && game.player.ammo == 19 &&
               game.ants[0].biteDamage == 2 && game.player.y < 137;
    };
    return s;
}

// Played with FORWARD moved to Up: taps shorter than a frame (a step, a turn
// each way), the pause key and a key to go on, then Up held while the window
// loses the focus and let go elsewhere, the focus back and a key to go on.
Scenario fairPlay() {
    Scenario s{"fairplay", 100000, 2000, [](unsigned from) { return from; }, nullptr, nullptr};
    s.ownKeys = [](KeyBindings& keys) {
        keys.keyOf(Action::Forward) = sf::Keyboard::Up;
    };
    auto focus = [](bool gained) {
        return [=](ScriptedInput& keys) {
            sf::Event event;
            event.type = gained ? sf::Event::GainedFocus : sf::Event::LostFocus;
            keys.events.push_back(event);
        };
    };
    auto tapBetweenFrames = [](Key key) {
        return [=](ScriptedInput& keys) {
            keys.press(key);
            keys.release(key);
        };
    };
    struct Move {
        int frame;  // frames after play began
        std::function<void(ScriptedInput&)> send;
    };
    const std::vector<Move> moves = {
        {3, tapBetweenFrames(sf::Keyboard::Up)},
        {8, tapBetweenFrames(sf::Keyboard::D)},
        {14, tapBetweenFrames(sf::Keyboard::A)},
        {20, tapBetweenFrames(sf::Keyboard::P)},      // paused for five seconds
        {70, tapBetweenFrames(sf::Keyboard::Space)},  // goes on, and does nothing else
        {75, [](ScriptedInput& keys) { keys.press(sf::Keyboard::Up); }},
        {80, focus(false)},
        {81, [](ScriptedInput& keys) { keys.held.erase(sf::Keyboard::Up); }},  // let go in another window
        {100, tapBetweenFrames(sf::Keyboard::Return)},  // away: no effect
        {130, focus(true)},
        {135, tapBetweenFrames(sf::Keyboard::Return)},
    };
    auto stage = std::make_shared<int>(0);
    auto since = std::make_shared<long>(0);
    auto pausedFrames = std::make_shared<long>(0);
    s.act = [stage, since, moves, pausedFrames](TestGame& game, Pilot& pilot, ScriptedInput& keys, long) {
        if (*stage < 2 && startGame(game, pilot, *stage)) return true;
        if (*stage != 2) return true;
        ++*since;
        if (game.gameState == GameState::Paused) ++*pausedFrames;
        for (const Move& move : moves)
            if (move.frame == *since) move.send(keys);
        if (*since > 150) {
            keys.close();
            *stage = 3;
        }
        return true;
    };
    s.reachedGoal = [pausedFrames](const TestGame& game) {
        // About eleven seconds of play; the ten paused never count.
        return game.gameState == GameState::Playing && *pausedFrames >= 100 && game.missionTimer >= 985 &&
               !game.player.forwardHeld;
    };
    return s;
}

// The girl walks from the gate to (58, 136), where a stack of blocks hides her
// in the third view, and the city is turned to that view: she shows through.
Scenario hidden() {
    Scenario s{"hidden", 100000, 1000, [](unsigned from) { return from + 1; }, nullptr, nullptr};
    auto stage = std::make_shared<int>(0);
    auto waited = std::make_shared<long>(0);
    s.act = [stage, waited](TestGame& game, Pilot& pilot, ScriptedInput& keys, long) {
        if (*stage < 2 && startGame(game, pilot, *stage)) return true;
        if (*stage == 2 && game.gameState == GameState::Playing && pilot.walkTowards({58, 136})) {
            pilot.tap(sf::Keyboard::Num6);
            *stage = 3;
        } else if (*stage == 3 && ++*waited > 10) {
            keys.close();
            *stage = 4;
        }
        return true;
    };
    s.reachedGoal = [](const TestGame& game) {
        return game.gameState == GameState::Playing && game.city.currentView == 2 &&
               game.player.state == PlayerState::Standing && game.player.health == 20;
    };
    return s;
}

// With the guide on (as every new game has it), the hero follows only its
// marks from the gate to a hostage on a roof near it, jumping where they say
// so, and leads the hostage out: the score card shows.
Scenario guide() {
    constexpr int kRoofSpot = 8;  // (87, 131, 4): four levels up, near the gate
    Scenario s{"guide", 100000, 3000,
               [](unsigned from) {
                   for (unsigned seed = from;; ++seed) {
                       std::srand(seed);
                       if (std::rand() % 22 == kRoofSpot) return seed;
                   }
               },
               nullptr, nullptr};
    auto stage = std::make_shared<int>(0);
    auto waited = std::make_shared<long>(0);
    s.act = [stage, waited](TestGame& game, Pilot& pilot, ScriptedInput& keys, long) {
        if (*stage < 2 && startGame(game, pilot, *stage)) return true;
        GuideFollower follower(keys);
        if (*stage == 2) {
            if (game.gameState == GameState::Playing) follower.chooseKeys(game.guide->marks().marks, game.player, game.bindings);
            else follower.letGoOfAll();
            if (game.gameState == GameState::ScoreCardWait) *stage = 3;
        } else if (*stage == 3 && ++*waited > 3) {
            keys.close();
            *stage = 4;
        }
        return true;
    };
    s.reachedGoal = [](const TestGame& game) {
        return game.gameState == GameState::ScoreCardWait && game.rescuedCount == 1 && game.settings.guide &&
               game.inputRule == InputRule::Guided;
    };
    return s;
}

// One run of the scenario with a seed; true when it reached its goal.
bool play(const Scenario& scenario, unsigned seed, const std::string& path) {
    SessionHeader header;
    header.gameVersion = ZORB_GAME_VERSION;
    header.randSeed = seed;
    header.unitSeed = seed;
    if (scenario.ownKeys) scenario.ownKeys(header.keys);
    sf::Int64 now = 0;
    SessionRecorder recorder;
    std::string error;
    if (!recorder.open(path, header, error)) {
        std::cerr << path << ": " << error << std::endl;
        std::exit(2);
    }
    std::srand(header.randSeed);

    ScriptedInput keys;
    AssetStore assets;
    GameSeams seams;
    seams.clock = recorder.clock([&now] { return sf::microseconds(now); });
    seams.unitSeed = header.unitSeed;
    TestGame game(assets, recorder.input(keys.input()), seams);
    game.setDrawing(!scenario.unseen);
    if (!game.start()) std::exit(2);
    game.useSettings(header.settings, header.keys);
    game.window.setVisible(false);
    recorder.endFrame();
    Pilot pilot(game, keys);
    long frame = 0;
    while (game.isOpen() && frame < scenario.frameLimit) {
        ++frame;
        now += scenario.frameMicros ? scenario.frameMicros(game) : scenario.microsPerFrame;
        pilot.beginFrame();
        if (!scenario.act(game, pilot, keys, frame)) break;
        game.window.setFramerateLimit(0);
        game.step();
        recorder.endFrame();
    }
    recorder.finish();
    const bool reached = !game.isOpen() && scenario.reachedGoal(game);
    if (reached) std::cout << "frames " << frame << "\n" << describeGameState(game) << std::flush;
    else std::cerr << scenario.name << " with seed " << seed << ": goal not reached after " << frame << " frames:\n"
                   << describeGameState(game) << "grenade " << game.grenade.x << "," << game.grenade.y << ","
                   << game.grenade.level << " phase " << game.grenade.phase << std::endl;
    return reached;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: zorb_session_driver rescue|eaten|options|timeup|pad|newmission|fairplay|hidden|guide|wholegame|nearend FILE [SEED]" << std::endl;
        return 2;
    }
    const std::string name = argv[1];
    Scenario scenario;
    if (name == "rescue") scenario = rescue();
    else if (name == "eaten") scenario = eaten();
    else if (name == "options") scenario = options();
    else if (name == "timeup") scenario = timeUp();
    else if (name == "pad") scenario = pad();
    else if (name == "newmission") scenario = rescue(true);
    else if (name == "fairplay") scenario = fairPlay();
    else if (name == "hidden") scenario = hidden();
    else if (name == "guide") scenario = guide();
    else if (name == "wholegame") scenario = wholeGame();
    else if (name == "nearend") scenario = nearEnd();
    else {
        std::cerr << "unknown scenario " << name << std::endl;
        return 2;
    }
    const unsigned seed = scenario.pickSeed(argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 1u);
    std::cerr << scenario.name << ": seed " << seed << std::endl;
    return play(scenario, seed, argv[2]) ? 0 : 1;
}
