#pragma once

#include <SFML/Graphics/Image.hpp>

// The movers' sprite sheets. Every frame is 512 x 512 with the feet of the
// figure at (256, 384), the centre of the cell's floor diamond when the
// sprite is drawn with origin (0, 256) at the cell's position. Facing 0
// points up-right on screen, 1 up-left, 2 down-left, 3 down-right.

struct PersonLook {
    sf::Color skin, hair, top, bottom, shoes;
    bool girl = false;
};

enum class Pose { Standing, Rising, Lying, Falling, Walking };

PersonLook boyLook();
PersonLook girlLook();

// One 512 x 512 frame of a person.
sf::Image personFrame(const PersonLook& look, Pose pose, int facing);
// One 512 x 512 frame of an ant; `step` 0 or 1 picks the leg phase (1 is
// also the squashed pose of a stomped ant).
sf::Image antFrame(int facing, int step);
// Frame 0 the grenade, 1 the full burst, 2 the first flash of the burst.
sf::Image grenadeFrame(int frame);

// The whole sheets in the layout the game cuts them by.
sf::Image personSheet(const PersonLook& look);
sf::Image antSheet();
sf::Image grenadeSheet();
