#pragma once

// What the options screen sets; applied by the game flow on RETURN. The game
// owns them and hands them to the screens; the settings file keeps them.
struct GameSettings {
    int volume = 50;
    int damage = 1;
    int radius = 2;
    bool fullscreen = false;
    // Movers hidden by blocks drawn as outlines over the city.
    bool outlines = true;
    // The 640 x 480 picture shown at the largest whole multiple that fits,
    // rather than as large as fits.
    bool wholeScale = false;
    // The guide: the next cells of the way to the hostage, or out of the city.
    bool guide = true;
};
