#pragma once

// What the options screen sets; applied by the game flow on RETURN.
struct GameSettings {
    int volume = 50;
    int damage = 1;
    int radius = 2;
    bool fullscreen = false;
};
