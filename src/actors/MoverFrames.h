#pragma once

#include <SFML/Graphics/Rect.hpp>

class Ant;
class Grenade;

// Which 512 x 512 frame of its sheet a mover shows.

// Hero and hostage: the column by facing, the row by pose.
sf::IntRect heroFrame(int facing, int state);
sf::IntRect hostageFrame(int facing, int state);
// Advances the ant's walk frame and picks its frame.
sf::IntRect nextAntFrame(Ant& ant);
// Picks the grenade's frame; in flight it arms the explosion counter, while
// exploding it counts it down.
sf::IntRect nextGrenadeFrame(Grenade& grenade);
