#pragma once

#include <vector>

class Player;
class Hostage;
class Ant;

// Process-wide pointers to the movers of the present mission, filled by the
// mission set-up; the occupancy queries read it.
struct MoverRoster {
    Player* hero = nullptr;
    Hostage* hostage = nullptr;
    std::vector<Ant>* ants = nullptr;
    int antCount = 0;
};

extern MoverRoster moverRoster;
