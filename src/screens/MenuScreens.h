#pragma once

#include <SFML/Graphics.hpp>

#include <array>
#include <string>
#include <vector>

#include "base/BestGames.h"
#include "base/GameSettings.h"
#include "base/KeyBindings.h"
#include "base/KeyName.h"

class AssetStore;

// Every front-end screen: intro, question, story, score card, time-up,
// options and controls. The game flow writes the values they show.
class MenuScreens {
public:
    // The screens' pictures come from `assets`, which outlives them; the
    // options screen shows and changes the game's `settings`.
    MenuScreens(const sf::Font& font, AssetStore& assets, GameSettings& settings);

    // What the screens show, written by the game flow.
    int livesSaved;
    int timeLeft;
    int totalScore;
    GameSettings& settings;
    // The best games, shown on the time-up screen when there are any, and
    // the place the game just ended took among them (-1: none).
    std::vector<BestGame> bestGames;
    int newBestPlace = -1;
    // Watching the best games again: the row chosen (-1: none), whether the
    // table offers to watch (its keys then shown under it) and the one line
    // saying why a chosen game could not be played back.
    int watchChoice = -1;
    bool watchOffered = false;
    std::string watchProblem;
    // The options screen lists SCALE and OUTLINES; off for a session recorded
    // before they were there, which moved through seven lines.
    bool scaleAndOutlinesLines = true;
    // Below them the GUIDE line, offered under the guided input rule only.
    bool guideOption = false;
    // Between RETURN and EXIT, the BEST GAMES line (guided input rule only),
    // drawn beside RETURN on its row, and EXIT is still above the top line.
    bool bestGamesOption = false;
    int optionLineCount() const {
        return 7 + (scaleAndOutlinesLines ? 2 : 0) + (guideOption ? 1 : 0) + (bestGamesOption ? 1 : 0);
    }
    // The question screen offers to continue the last game, closed before its time-up.
    bool continueOffered = false;
    // The marked line of the options screen and row of the controls screen,
    // moved by the options and controls input steps.
    int optionsSelection;
    int controlsSelection;
    // How many actions the controls screen lists before its RESET and RETURN
    // rows: all of them, or, replaying an older session, all but the pause.
    int controlsActionRows = Action::Count;
    int controlsRowCount() const { return controlsActionRows + 2; }

    // Intro: draws intro sprite introIndex, then advances introIndex.
    void drawIntroFrame(sf::RenderTarget& target);
    // Question: last intro picture, bar and text, then swaps their colours.
    void drawQuestion(sf::RenderTarget& target);
    // Story picture and its nine lines.
    void drawStory(sf::RenderTarget& target);
    // The "PRESS ANY KEY" bar and text.
    void drawPrompt(sf::RenderTarget& target);
    void drawScoreCard(sf::RenderTarget& target);
    void drawTimeUp(sf::RenderTarget& target);
    // The best games alone (opened from the options screen): no new score.
    void drawBestGamesScreen(sf::RenderTarget& target);
    void drawOptions(sf::RenderTarget& target);
    // The row waiting for its key in red; `refused`: it says RESERVED (a key
    // the game keeps for itself was pressed).
    void drawControls(sf::RenderTarget& target, KeyBindings bindings, bool waiting, bool refused = false);

    // The top of row `row` of the controls screen (its marker's too).
    static float controlsRowTop(int row);
    // A row of the controls screen: the label, and for actions the key name.
    std::string controlsRowString(int row, KeyBindings& bindings) const;

    void moveOptionsMarker(int line);
    // Where line `line` of the options screen (and its marker) stands.
    sf::Vector2f optionLinePlace(int line) const;
    void moveControlsMarker(int row);

protected:
    // The screens' own parts; tests look at them through TestMenuScreens.

    // The panel (background, outer and inner frame) the later screens start with.
    void drawPanel(sf::RenderTarget& target);
    // Rebuild the value texts from the current numbers and settings.
    void refreshValueLines();
    void refreshOptionLines();
    // The options screen's lines as shown, top to bottom.
    std::vector<sf::Text*> optionLines();
    // The table of the best games on the time-up screen, the new one marked.
    // `withScore`: the game that just ended heads it, its row marked.
    void drawBestGames(sf::RenderTarget& target, bool withScore = true);
    // Under the table: how to watch a game (`alone`: and how to go back), and
    // why one could not be played back.
    void drawWatchLines(sf::RenderTarget& target, bool alone);

    AssetStore* assets;

    const sf::Font* font;
    int characterSize;

    // Panel shared by the score card, time-up, options and controls screens.
    sf::RectangleShape panelBackground, panelOuterFrame, panelInnerFrame;
    sf::RectangleShape titleBar;
    sf::Text titleText, scoreCardHeading;
    sf::Text livesLine;
    sf::Text timeLine;
    sf::Text scoreLine;
    sf::Text successLine1, successLine2, successLine3;
    sf::Text timeUpHeading, timeUpLine1, timeUpLine2;
    sf::Text bestGamesHeading, bestGamesColumns, bestGameRow;
    sf::Text bestGamesTitle;
    sf::RectangleShape chosenBar;  // behind the row chosen for watching
    sf::Text watchKeys, watchProblemLine;

    sf::RectangleShape promptBar;
    sf::Text promptText;

    std::vector<const sf::Texture*> introTextures;  // shared pictures
    std::vector<sf::Sprite> introSprites;
    int introIndex;

    sf::RectangleShape questionBar;
    sf::Text questionText;
    sf::RectangleShape continueBar;
    sf::Text continueText;

    const sf::Texture* storyTexture;
    sf::Sprite storySprite;
    std::array<sf::Text, 9> storyLines;

    sf::Text volumeLine, damageLine, radiusLine, fullscreenLine, scaleLine, outlinesLine, guideLine, controlLine, returnLine,
        exitLine, bestGamesLine;
    sf::Text optionsMarker;

    sf::Text controlsRowText;
    sf::Text controlsMarker;
    std::array<sf::Text, 2> padHelp;  // the gamepad's controls, under the rows

    // "F1 HELP" under the story's frame and under the options' panel.
    sf::RectangleShape storyHelpBar;
    sf::Text storyHelpHint, optionsHelpHint;
};
