#include "screens/MenuScreens.h"

#include <algorithm>
#include <cstdlib>

#include "base/AssetStore.h"
#include "base/ShapeSetup.h"

namespace {

const sf::Color black(0, 0, 0, 255);
const sf::Color grey(192, 192, 192, 255);
const sf::Color darkBlue(48, 48, 144, 255);

const char* const introFiles[] = {"images/intro_white.png", "images/intro_cyan.png", "images/intro_green.png",
                                  "images/intro_pink.png",  "images/intro_red.png",  "images/intro_blue.png",
                                  "images/intro_black.png"};

const char* const storyFile = "images/story.png";

// The best games' rows on the time-up screen: their type size and pitch, and
// the columns' headings above them, each heading as wide as its column.
constexpr int kBestGameSize = 12;
constexpr float kBestGamePitch = 13.f;
constexpr float kBestGamesTop = 136.f;
const char* const kBestGamesColumns = "   #   SCORE  RESCUED  HERO DATE";

// `text` right-aligned in `width` letters.
std::string rightAligned(const std::string& text, std::size_t width) {
    return std::string(width - std::min(width, text.size()), ' ') + text;
}
const sf::Color newBestRed(192, 0, 0, 255);
const sf::Color chosenYellow(255, 255, 0, 255);
// The row chosen for watching stands out as the question does: yellow on black.
constexpr float kChosenBarLeft = 93.f, kChosenBarWidth = 466.f;
const char* const kWatchKeys = "UP/DOWN CHOOSE  RETURN WATCH";
const char* const kWatchKeysAlone = "UP/DOWN CHOOSE  RETURN WATCH  ESC BACK";
constexpr float kWatchKeysTop = 346.f, kWatchProblemTop = 362.f;

// The gamepad's controls, as the controls screen lists them.
const char* const kPadHelp[2] = {"PAD: STICK WALKS  A JUMPS", "X/Y THROW  START OPTIONS"};
// The controls screen has room for this many rows above the pad's two lines,
// all of them inside the panel's inner frame.
constexpr int kControlsRowRoom = 15;
// Where a row's key name starts, after the action's label.
constexpr std::size_t kControlsKeyColumn = 18;

const char* const kHelpHint = "F1 HELP";
// The yellow panel inside the frame, where the option rows stand.
constexpr int kOptionsPanelTop = 65;
constexpr int kOptionsPanelHeight = 320;
// Where the BEST GAMES line starts, on RETURN's row.
constexpr float kBesideReturn = 321.f;

// A screen's picture may still be decoding when the screen first shows: wait
// for its pixels, then show the whole picture.
void showWhole(AssetStore& assets, sf::Sprite& sprite, const char* file) { sprite.setTexture(assets.ready(file), true); }

const char* const storyTexts[9] = {"\n WELCOME TO ....",
                                   " After a long journey you see",
                                   " your destination. The high",
                                   " walled city of Quirindal.",
                                   " As you stand at the gate you",
                                   " hear a call of distress",
                                   " irresistable to a HERO like",
                                   " you. You must answer it ..",
                                   " Good luck !"};


} // namespace

MenuScreens::MenuScreens(const sf::Font& gameFont, AssetStore& assets, GameSettings& settings)
    : livesSaved(0),
      timeLeft(0),
      totalScore(0),
      settings(settings),
      optionsSelection(0),
      controlsSelection(0),
      assets(&assets),
      font(&gameFont),
      characterSize(16),
      introIndex(0) {
    const int cs = characterSize;
    const float csf = static_cast<float>(cs);

    // Panel of the score card, time-up, options and controls screens.
    setRect(panelBackground, 640, 480, sf::Color(0, 192, 192, 255), 0, 0);
    setRect(panelOuterFrame, 510, 350, sf::Color(192, 0, 192, 255), 65, 50);
    setRect(panelInnerFrame, 480, kOptionsPanelHeight, sf::Color(192, 192, 0, 255), 80, kOptionsPanelTop);
    setRect(titleBar, 320, 35, black, 160, 80);
    setText(titleText, gameFont, "**** ZORBELLINE ****", cs, grey, 161, 80);
    setText(scoreCardHeading, gameFont, "**** SCORE CARD ****", cs, grey, 161, 98);

    setText(livesLine, gameFont, "", cs, darkBlue, 97, 145);
    setText(timeLine, gameFont, "", cs, darkBlue, 97, 195);
    setText(scoreLine, gameFont, "", cs, black, 97, 260);
    refreshValueLines();

    setText(successLine1, gameFont, "Well done,but that was easy.", cs, black, 97, 305);
    setText(successLine2, gameFont, "Now there's someone else to", cs, black, 97, 322);
    setText(successLine3, gameFont, "save !", cs, black, 97, 340);
    setText(timeUpHeading, gameFont, " TIME UP!", 3 * cs, black, 97, 82);
    setText(timeUpLine1, gameFont, "TOO BAD SLOWCOACH ! YOU RAN", cs, black, 97, 305);
    setText(timeUpLine2, gameFont, "OUT OF TIME !", cs, black, 97, 322);
    // With best games kept, they fill the time-up screen between the heading
    // and the last two lines, in smaller type.
    setText(bestGamesHeading, gameFont, "", kBestGameSize, black, 97, kBestGamesTop);
    setText(bestGamesColumns, gameFont, kBestGamesColumns, kBestGameSize, black, 97, kBestGamesTop + kBestGamePitch + 2);
    setText(bestGameRow, gameFont, "", kBestGameSize, darkBlue, 97, 0);
    // Two thirds the size of TIME UP!: ten letters fit the frame, centred.
    setText(bestGamesTitle, gameFont, "BEST GAMES", 2 * cs, black, 160, 90);
    setRect(chosenBar, static_cast<int>(kChosenBarWidth), static_cast<int>(kBestGamePitch), black, kChosenBarLeft, 0);
    setText(watchKeys, gameFont, kWatchKeys, kBestGameSize, black, 97, kWatchKeysTop);
    setText(watchProblemLine, gameFont, "", kBestGameSize, newBestRed, 97, kWatchProblemTop);

    setRect(promptBar, 240, 15, black, 6 * csf + 97, 385);
    setText(promptText, gameFont, "PRESS ANY KEY", cs, grey, 7 * csf + 97, 384);

    // The pictures decode in the background; each screen waits for its own
    // picture when it first shows it (see showWhole).
    for (const char* file : introFiles) {
        introTextures.push_back(this->assets->picture(file));
        introSprites.emplace_back();
        if (introTextures.back() != nullptr) introSprites.back().setTexture(*introTextures.back());
        introSprites.back().setPosition(0, 0);
    }

    setRect(questionBar, 320, 15, black, 160, 385);
    setText(questionText, gameFont, " Girl or Boy (g/b)? ", cs, sf::Color(255, 255, 0, 255), 160, 385);
    setRect(continueBar, 416, 15, black, 112, 410);
    setText(continueText, gameFont, " C CONTINUE THE LAST GAME ", cs, sf::Color(255, 255, 0, 255), 112, 410);

    storyTexture = this->assets->picture(storyFile);
    if (storyTexture != nullptr) storySprite.setTexture(*storyTexture);
    storySprite.setPosition(0, 0);
    setText(storyLines[0], gameFont, storyTexts[0], cs, black, 80, 65);
    for (int line = 1; line < 9; ++line)
        setText(storyLines[line], gameFont, storyTexts[line], cs, black, 80, 218.f + 17.f * (line - 1));

    // Options: line k stands two text heights below line k-1.
    for (sf::Text* line : {&volumeLine, &damageLine, &radiusLine, &fullscreenLine, &scaleLine, &outlinesLine,
                           &guideLine, &controlLine, &returnLine, &exitLine, &bestGamesLine})
        setText(*line, gameFont, "", cs, darkBlue, 97, 0);
    refreshOptionLines();
    controlLine.setString("  CONTROL");
    returnLine.setString("  RETURN");
    exitLine.setString("  EXIT");
    bestGamesLine.setString("  BEST GAMES");
    setText(optionsMarker, gameFont, "O", cs, darkBlue, 97, 2 * csf + 65);

    setText(controlsRowText, gameFont, "", cs, darkBlue, 0, 0);
    setText(controlsMarker, gameFont, "O", cs, darkBlue, 97, controlsRowTop(0));
    // Below the room for the rows, set off by half a row: what a gamepad's controls do.
    for (int line = 0; line < 2; ++line)
        setText(padHelp[line], gameFont, kPadHelp[line], cs, darkBlue, 97, controlsRowTop(kControlsRowRoom + line) + 6);

    // Below the story's frame, clear of its prompt; below the options' panel.
    setRect(storyHelpBar, 128, 15, black, 256, 440);
    setText(storyHelpHint, gameFont, kHelpHint, cs, grey, 264, 439);
    setText(optionsHelpHint, gameFont, kHelpHint, cs, darkBlue, 264, 424);
}

float MenuScreens::controlsRowTop(int row) { return static_cast<float>(17 * row + 82); }

void MenuScreens::refreshValueLines() {
    livesLine.setString("LIVES SAVED :         " + std::to_string(livesSaved));
    timeLine.setString("TIME LEFT   :         " + std::to_string(timeLeft));
    scoreLine.setString("TOTAL SCORE :         " + std::to_string(totalScore));
}

void MenuScreens::refreshOptionLines() {
    volumeLine.setString("  VOLUMEN              " + std::to_string(settings.volume));
    damageLine.setString("  DAMAGE               " + std::to_string(settings.damage));
    radiusLine.setString("  RADIUS               " + std::to_string(settings.radius));
    fullscreenLine.setString(std::string("  FULLSCREEN           ") + (settings.fullscreen ? "ON" : "OFF"));
    scaleLine.setString(std::string("  SCALE                ") + (settings.wholeScale ? "WHOLE" : "FIT"));
    outlinesLine.setString(std::string("  OUTLINES             ") + (settings.outlines ? "ON" : "OFF"));
    guideLine.setString(std::string("  GUIDE                ") + (settings.guide ? "ON" : "OFF"));
    const std::vector<sf::Text*> lines = optionLines();
    for (std::size_t k = 0; k < lines.size(); ++k) lines[k]->setPosition(optionLinePlace(static_cast<int>(k)));
}

std::vector<sf::Text*> MenuScreens::optionLines() {
    std::vector<sf::Text*> lines = {&volumeLine, &damageLine, &radiusLine, &fullscreenLine};
    if (scaleAndOutlinesLines) lines.insert(lines.end(), {&scaleLine, &outlinesLine});
    if (guideOption) lines.push_back(&guideLine);
    lines.insert(lines.end(), {&controlLine, &returnLine});
    if (bestGamesOption) lines.push_back(&bestGamesLine);
    lines.push_back(&exitLine);
    return lines;
}

void MenuScreens::drawIntroFrame(sf::RenderTarget& target) {
    const std::size_t index = static_cast<std::size_t>(introIndex);
    showWhole(*assets, introSprites[index], introFiles[index]);
    target.draw(introSprites[index]);
    introIndex = (introIndex + 1) % static_cast<int>(introSprites.size());
}

namespace {
// Black turns yellow and yellow black, so the question blinks yet stays readable.
sf::Color questionBlink(const sf::Color& c) {
    return sf::Color(static_cast<sf::Uint8>(std::abs(c.r - 255)), static_cast<sf::Uint8>(std::abs(c.g - 255)), 0, 255);
}
} // namespace

void MenuScreens::drawQuestion(sf::RenderTarget& target) {
    showWhole(*assets, introSprites.back(), introFiles[introSprites.size() - 1]);
    target.draw(introSprites.back());
    target.draw(questionBar);
    target.draw(questionText);
    if (continueOffered) {
        target.draw(continueBar);
        target.draw(continueText);
    }
    questionBar.setFillColor(questionBlink(questionBar.getFillColor()));
    questionText.setFillColor(questionBlink(questionText.getFillColor()));
}

void MenuScreens::drawStory(sf::RenderTarget& target) {
    showWhole(*assets, storySprite, storyFile);
    target.draw(storySprite);
    for (const sf::Text& line : storyLines) target.draw(line);
    target.draw(storyHelpBar);
    target.draw(storyHelpHint);
}

void MenuScreens::drawPrompt(sf::RenderTarget& target) {
    target.draw(promptBar);
    target.draw(promptText);
}

void MenuScreens::drawPanel(sf::RenderTarget& target) {
    target.draw(panelBackground);
    target.draw(panelOuterFrame);
    target.draw(panelInnerFrame);
}

void MenuScreens::drawScoreCard(sf::RenderTarget& target) {
    drawPanel(target);
    target.draw(titleBar);
    target.draw(titleText);
    target.draw(scoreCardHeading);
    refreshValueLines();
    target.draw(livesLine);
    target.draw(timeLine);
    target.draw(scoreLine);
    target.draw(successLine1);
    target.draw(successLine2);
    target.draw(successLine3);
}

void MenuScreens::drawTimeUp(sf::RenderTarget& target) {
    drawPanel(target);
    target.draw(timeUpHeading);
    if (bestGames.empty()) {
        refreshValueLines();
        target.draw(livesLine);
        target.draw(timeLine);
        target.draw(scoreLine);
    } else {
        drawBestGames(target);
    }
    target.draw(timeUpLine1);
    target.draw(timeUpLine2);
    drawWatchLines(target, false);
}

void MenuScreens::drawBestGamesScreen(sf::RenderTarget& target) {
    drawPanel(target);
    target.draw(bestGamesTitle);
    drawBestGames(target, false);
    if (bestGames.empty()) {
        bestGameRow.setString("   NO GAME IN THE TABLE YET");
        bestGameRow.setPosition(97, kBestGamesTop + kBestGamePitch * 2 + 4);
        bestGameRow.setFillColor(darkBlue);
        target.draw(bestGameRow);
    }
    drawWatchLines(target, true);
}

void MenuScreens::drawWatchLines(sf::RenderTarget& target, bool alone) {
    if (alone || (watchOffered && nextRecordedGame(bestGames, -1, 1) >= 0)) {
        watchKeys.setString(alone ? kWatchKeysAlone : kWatchKeys);
        target.draw(watchKeys);
    }
    if (!watchProblem.empty()) {
        watchProblemLine.setString(watchProblem);
        target.draw(watchProblemLine);
    }
}

void MenuScreens::drawBestGames(sf::RenderTarget& target, bool withScore) {
    // NEW BEST! only for a game that beat every game before it, with a score.
    const bool newBest = withScore && newBestPlace == 0 && totalScore > 0;
    bestGamesHeading.setString("SCORE " + std::to_string(totalScore) + "  RESCUED " + std::to_string(livesSaved) +
                               (newBest ? "  NEW BEST!" : ""));
    if (withScore) target.draw(bestGamesHeading);
    target.draw(bestGamesColumns);
    for (std::size_t row = 0; row < bestGames.size(); ++row) {
        const BestGame& game = bestGames[row];
        const bool isNew = withScore && static_cast<int>(row) == newBestPlace;
        // Each field right-aligned under its heading: #, SCORE, RESCUED; then HERO and DATE.
        const std::string text = (isNew ? ">" : " ") + rightAligned(std::to_string(row + 1), 3) +
                                 rightAligned(std::to_string(game.score), 8) +
                                 rightAligned(std::to_string(game.rescued), 9) + (game.girl ? "  GIRL " : "  BOY  ") +
                                 game.date;
        bestGameRow.setString(text);
        const float top = kBestGamesTop + kBestGamePitch * static_cast<float>(row + 2) + 4;
        bestGameRow.setPosition(97, top);
        bestGameRow.setFillColor(isNew ? newBestRed : darkBlue);
        if (static_cast<int>(row) == watchChoice) {
            chosenBar.setPosition(kChosenBarLeft, top);
            target.draw(chosenBar);
            bestGameRow.setFillColor(chosenYellow);
        }
        target.draw(bestGameRow);
    }
}

void MenuScreens::drawOptions(sf::RenderTarget& target) {
    drawPanel(target);
    refreshOptionLines();
    for (const sf::Text* line : optionLines()) target.draw(*line);
    target.draw(optionsMarker);
    target.draw(optionsHelpHint);
}

std::string MenuScreens::controlsRowString(int row, KeyBindings& bindings) const {
    // Labels of the action rows are 18 wide so the key names line up.
    static const char* const labels[Action::Count] = {
        "  FORWARD         ", "  RIGHT           ", "  LEFT            ", "  JUMP            ",
        "  CAM0            ", "  CAM1            ", "  CAM2            ", "  CAM3            ",
        "  GRA0            ", "  GRA1            ", "  GRA2            ", "  GRA3            ",
        "  PAUSE           "};
    if (row == controlsActionRows) return "  RESET                ";
    if (row == controlsActionRows + 1) return "  RETURN                ";
    return labels[row] + keyName(bindings.keyOf(row));
}

void MenuScreens::drawControls(sf::RenderTarget& target, KeyBindings bindings, bool waiting, bool refused) {
    drawPanel(target);
    for (int row = 0; row < controlsRowCount(); ++row) {
        const bool waitingRow = waiting && row == controlsSelection && row < controlsActionRows;
        std::string text = controlsRowString(row, bindings);
        if (waitingRow && refused) text = text.substr(0, kControlsKeyColumn) + "RESERVED";
        controlsRowText.setString(text);
        controlsRowText.setPosition(97, controlsRowTop(row));
        // The action waiting for its new key is drawn red.
        if (waitingRow) {
            controlsRowText.setFillColor(sf::Color(192, 0, 0, 255));
            target.draw(controlsRowText);
            controlsRowText.setFillColor(darkBlue);
        } else {
            target.draw(controlsRowText);
        }
    }
    target.draw(controlsMarker);
    for (const sf::Text& line : padHelp) target.draw(line);
}

sf::Vector2f MenuScreens::optionLinePlace(int line) const {
    const int count = optionLineCount();
    const int rows = bestGamesOption ? count - 1 : count;
    // Two text heights apart, closer where the last row would reach the
    // panel's foot (ten rows, with the GUIDE line).
    const int step = std::min(2 * characterSize, kOptionsPanelHeight / (rows + 1));
    const auto row = [step](int k) { return static_cast<float>(step * (k + 1) + kOptionsPanelTop); };
    // BEST GAMES stands beside RETURN, EXIT below it.
    if (bestGamesOption && line == count - 2) return {kBesideReturn, row(count - 3)};
    if (bestGamesOption && line == count - 1) return {97.f, row(count - 2)};
    return {97.f, row(line)};
}

void MenuScreens::moveOptionsMarker(int line) {
    optionsSelection = line;
    optionsMarker.setPosition(optionLinePlace(line));
}

void MenuScreens::moveControlsMarker(int row) {
    controlsSelection = row;
    controlsMarker.setPosition(97, controlsRowTop(row));
}
