/*
 * Opens the inner parts of the menu screens to tests and supplies the settings object their
 * constructor needs. The settings live in a base class listed ahead of MenuScreens, so they exist
 * before the screens are built and outlive them. The using lines only change access: tests read
 * and alter the very members the screens work with, not copies.
 */
#pragma once

#include "screens/MenuScreens.h"

// The seam through which tests look at the screens' own parts: where each
// text, bar and picture stands and what it shows.
// The settings the screens show, owned here as the game owns them in play.
struct TestScreenSettings {
    // Starts with whatever defaults GameSettings gives itself; nothing is loaded here.
    GameSettings ownSettings;
};

// The order of the bases matters: C++ builds them left to right and destroys them in reverse. A
// plain member would be built only after MenuScreens. Private inheritance keeps ownSettings out of
// reach of code that holds a TestMenuScreens.
class TestMenuScreens : private TestScreenSettings, public MenuScreens {
public:
    // Each object has its own settings, so two tests with separate screens do not share values.
    TestMenuScreens(const sf::Font& font, AssetStore& assets) : MenuScreens(font, assets, ownSettings) {}

    using MenuScreens::drawPanel;
    using MenuScreens::refreshValueLines;
    using MenuScreens::refreshOptionLines;

    using MenuScreens::assets;
    using MenuScreens::font;
    using MenuScreens::characterSize;
    using MenuScreens::panelBackground;
    using MenuScreens::panelOuterFrame;
    using MenuScreens::panelInnerFrame;
    using MenuScreens::titleBar;
    using MenuScreens::titleText;
    using MenuScreens::scoreCardHeading;
    using MenuScreens::livesLine;
    using MenuScreens::timeLine;
    using MenuScreens::scoreLine;
    using MenuScreens::successLine1;
    using MenuScreens::successLine2;
    using MenuScreens::successLine3;
    using MenuScreens::timeUpHeading;
    using MenuScreens::timeUpLine1;
    using MenuScreens::timeUpLine2;
    using MenuScreens::promptBar;
    using MenuScreens::promptText;
    using MenuScreens::introTextures;
    using MenuScreens::introSprites;
    using MenuScreens::introIndex;
    using MenuScreens::questionBar;
    using MenuScreens::questionText;
    using MenuScreens::storyTexture;
    using MenuScreens::storySprite;
    using MenuScreens::storyLines;
    using MenuScreens::volumeLine;
    using MenuScreens::damageLine;
    using MenuScreens::radiusLine;
    using MenuScreens::fullscreenLine;
    using MenuScreens::scaleLine;
    using MenuScreens::outlinesLine;
    using MenuScreens::guideLine;
    using MenuScreens::bestGamesHeading;
    using MenuScreens::bestGamesColumns;
    using MenuScreens::bestGameRow;
    using MenuScreens::controlLine;
    using MenuScreens::returnLine;
    using MenuScreens::exitLine;
    using MenuScreens::bestGamesLine;
    using MenuScreens::optionLines;
    using MenuScreens::optionsMarker;
    using MenuScreens::controlsRowText;
    using MenuScreens::controlsMarker;
    using MenuScreens::padHelp;
    using MenuScreens::storyHelpBar;
    using MenuScreens::storyHelpHint;
    using MenuScreens::optionsHelpHint;
};
