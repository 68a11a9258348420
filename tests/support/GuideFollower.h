#pragma once

// A player who knows only what the guide shows: the next marked cell, and
// whether it is a jump mark, and the hero as the screen shows it. Before each
// frame it chooses the keys (as bound) to hold: it turns to face the mark,
// holds FORWARD (and JUMP at a jump mark) until the hero is over the marked
// cell, then lets go. Shared by the guide's tests and the session recorder.
#include <cstdlib>
#include <set>
#include <vector>

#include "actors/GuideMarks.h"
#include "actors/Player.h"
#include "base/KeyBindings.h"
#include "base/WrapAround.h"
#include "support/ScriptedInput.h"

class GuideFollower {
public:
    explicit GuideFollower(ScriptedInput& keys) : keys(keys) {}

    // The keys for the next frame of play; every key let go when there is no mark.
    void chooseKeys(const std::vector<GuideMarks::Mark>& marks, const Player& hero, KeyBindings& bound) {
        const sf::Keyboard::Key forward = bound.keyOf(Action::Forward), jump = bound.keyOf(Action::Jump);
        const sf::Keyboard::Key left = bound.keyOf(Action::Left), right = bound.keyOf(Action::Right);
        hold(left, false);
        hold(right, false);
        if (marks.empty()) {
            letGoOfAll();
            return;
        }
        const GuideMarks::Mark& next = marks.front();
        if (hero.x == next.x && hero.y == next.y) {
            // Over the marked cell: let go, and the hero lands on it.
            hold(forward, false);
            hold(jump, false);
            return;
        }
        if (hero.state != PlayerState::Standing) return;  // a move under way keeps its keys
        const int wanted = facingTowards(hero.x, hero.y, next.x, next.y);
        if (hero.facing != wanted) {
            hold(forward, false);
            hold(jump, false);
            hold((wanted - hero.facing + 4) % 4 == 1 ? left : right, true);
            return;
        }
        hold(forward, true);
        hold(jump, next.jump);
    }

    void letGoOfAll() {
        const std::set<int> held = keys.held;
        for (int key : held) keys.release(static_cast<sf::Keyboard::Key>(key));
    }

    // The facing that steps from (x, y) towards (tx, ty) on a straight line, round the wrapping grid.
    static int facingTowards(int x, int y, int tx, int ty) {
        auto difference = [](int a, int b) {
            const int d = wrapAround(b - a, 148);
            return d > 74 ? d - 148 : d;
        };
        const int dx = difference(x, tx), dy = difference(y, ty);
        if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? 3 : 1;
        return dy > 0 ? 2 : 0;
    }

private:
    void hold(sf::Keyboard::Key key, bool down) {
        if (down == (keys.held.count(key) > 0)) return;
        if (down) keys.press(key);
        else keys.release(key);
    }

    ScriptedInput& keys;
};
