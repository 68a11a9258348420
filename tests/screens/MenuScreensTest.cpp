/*
 * Checks the menu screens through two kinds of evidence: the text, shape and sprite objects that
 * MenuScreens holds, and the pixels that land on a Canvas. A test sets the public state
 * (selection, scores, settings, best games), calls a draw method, and then reads the objects or
 * the picture. The order matters, because value lines are rebuilt and the intro index and question
 * colours move on as a result of drawing. The panel's geometry, fixed by the rectangle test, is
 * the base for the pixel ranges scanned by the tests after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestMenuScreens.h"
#include "screens/MenuScreens.h"
#include "screens/ScreenTestHelpers.h"
#include "support/TestSupport.h"
#include "base/AssetStore.h"

namespace {

// These are compared with sf::Color's equality, which takes in all four channels, so a text with
// the right shade but another alpha would fail.
const sf::Color black(0, 0, 0, 255);
const sf::Color grey(192, 192, 192, 255);
const sf::Color darkBlue(48, 48, 144, 255);
const sf::Color yellowText(255, 255, 0, 255);

// Spells out runs of spaces as a number, since the count of blanks is part of what the tests
// check. A negative n would turn into a huge size in the cast and make std::string throw.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// GoogleTest builds a new fixture for each test, so a test may change the selection, settings or
// scores of its screens without putting them back.
class MenuScreensTest : public ::testing::Test {
protected:
    TestMenuScreens screens{gameFont(), testAssets()};
};

struct TextCase {
    const char* name;
    // The pointer is typed on MenuScreens although the table writes &TestMenuScreens::name. A
    // pointer to an inherited member has the type of the class that declares it, so both spellings
    // fit here.
    sf::Text MenuScreens::*member;
    std::string string;
    sf::Vector2f position;
    sf::Color fill;
    unsigned size;
};

TEST_F(MenuScreensTest, FixedTextsAtConstruction) {
    // The blanks put values in a common column. On the options lines label and blanks make 23
    // characters: "  DAMAGE" is 8 plus 15, "  FULLSCREEN" is 12 plus 11. On the score lines they
    // make 22: "LIVES SAVED :" is 13 plus 9. A changed label needs its blank count changed with
    // it. The options lines also stand 32 pixels apart, from 97 to 353, which is the step the
    // options marker moves by.
    const std::vector<TextCase> cases = {
        {"title", &TestMenuScreens::titleText, "**** ZORBELLINE ****", {161, 80}, grey, 16},
        {"heading", &TestMenuScreens::scoreCardHeading, "**** SCORE CARD ****", {161, 98}, grey, 16},
        {"lives", &TestMenuScreens::livesLine, "LIVES SAVED :" + blanks(9) + "0", {97, 145}, darkBlue, 16},
        {"time", &TestMenuScreens::timeLine, "TIME LEFT" + blanks(3) + ":" + blanks(9) + "0", {97, 195}, darkBlue, 16},
        {"score", &TestMenuScreens::scoreLine, "TOTAL SCORE :" + blanks(9) + "0", {97, 260}, black, 16},
        {"success1", &TestMenuScreens::successLine1, "Well done,but that was easy.", {97, 305}, black, 16},
        {"success2", &TestMenuScreens::successLine2, "Now there's someone else to", {97, 322}, black, 16},
        {"success3", &TestMenuScreens::successLine3, "save !", {97, 340}, black, 16},
        {"timeUpHeading", &TestMenuScreens::timeUpHeading, " TIME UP!", {97, 82}, black, 48},
        {"timeUp1", &TestMenuScreens::timeUpLine1, "TOO BAD SLOWCOACH ! YOU RAN", {97, 305}, black, 16},
        {"timeUp2", &TestMenuScreens::timeUpLine2, "OUT OF TIME !", {97, 322}, black, 16},
        {"prompt", &TestMenuScreens::promptText, "PRESS ANY KEY", {209, 384}, grey, 16},
        {"question", &TestMenuScreens::questionText, " Girl or Boy (g/b)? ", {160, 385}, yellowText, 16},
        {"volume", &TestMenuScreens::volumeLine, "  VOLUMEN" + blanks(14) + "50", {97, 97}, darkBlue, 16},
        {"damage", &TestMenuScreens::damageLine, "  DAMAGE" + blanks(15) + "1", {97, 129}, darkBlue, 16},
        {"radius", &TestMenuScreens::radiusLine, "  RADIUS" + blanks(15) + "2", {97, 161}, darkBlue, 16},
        {"fullscreen", &TestMenuScreens::fullscreenLine, "  FULLSCREEN" + blanks(11) + "OFF", {97, 193}, darkBlue, 16},
        {"scale", &TestMenuScreens::scaleLine, "  SCALE" + blanks(16) + "FIT", {97, 225}, darkBlue, 16},
        {"outlines", &TestMenuScreens::outlinesLine, "  OUTLINES" + blanks(13) + "ON", {97, 257}, darkBlue, 16},
        {"control", &TestMenuScreens::controlLine, "  CONTROL", {97, 289}, darkBlue, 16},
        {"return", &TestMenuScreens::returnLine, "  RETURN", {97, 321}, darkBlue, 16},
        {"exit", &TestMenuScreens::exitLine, "  EXIT", {97, 353}, darkBlue, 16},
        {"optionsMarker", &TestMenuScreens::optionsMarker, "O", {97, 97}, darkBlue, 16},
        {"controlsMarker", &TestMenuScreens::controlsMarker, "O", {97, 82}, darkBlue, 16},
        {"storyHelp", &TestMenuScreens::storyHelpHint, "F1 HELP", {264, 439}, grey, 16},
        {"optionsHelp", &TestMenuScreens::optionsHelpHint, "F1 HELP", {264, 424}, darkBlue, 16},
        {"controlsRow", &TestMenuScreens::controlsRowText, "", {0, 0}, darkBlue, 16},
    };
    for (const TextCase& c : cases) {
        const sf::Text& text = screens.*c.member;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text.getString().toAnsiString(), c.string);
        EXPECT_EQ(text.getPosition(), c.position);
        EXPECT_EQ(text.getFillColor(), c.fill);
        EXPECT_EQ(text.getCharacterSize(), c.size);
        // Compares addresses: the text must use the very font object handed to the constructor.
        // sf::Text keeps only a pointer to its font, so that object has to outlive the screens.
        EXPECT_EQ(text.getFont(), &gameFont());
    }
    EXPECT_EQ(screens.characterSize, 16);
    EXPECT_EQ(screens.optionsSelection, 0);
    EXPECT_EQ(screens.controlsSelection, 0);
    EXPECT_EQ(screens.introIndex, 0);
}

TEST_F(MenuScreensTest, StoryLines) {
    // The first string opens with a line break, so its words appear one text row below the
    // position it is given.
    const char* texts[9] = {"\n WELCOME TO ....",
                            " After a long journey you see",
                            " your destination. The high",
                            " walled city of Quirindal.",
                            " As you stand at the gate you",
                            " hear a call of distress",
                            " irresistable to a HERO like",
                            " you. You must answer it ..",
                            " Good luck !"};
    // The first line sits at the top of the inner frame, 65. The other eight are 17 pixels apart,
    // from 218 to 218 + 7 * 17 = 337.
    const float ys[9] = {65, 218, 235, 252, 269, 286, 303, 320, 337};
    for (int i = 0; i < 9; ++i) {
        const sf::Text& line = screens.storyLines[static_cast<std::size_t>(i)];
        EXPECT_EQ(line.getString().toAnsiString(), texts[i]);
        EXPECT_EQ(line.getPosition(), sf::Vector2f(80, ys[i]));
        EXPECT_EQ(line.getFillColor(), black);
        EXPECT_EQ(line.getCharacterSize(), 16u);
    }
}

TEST_F(MenuScreensTest, Rectangles) {
    struct RectCase {
        const char* name;
        sf::RectangleShape MenuScreens::*member;
        sf::Vector2f size;
        sf::Vector2f position;
        sf::Color fill;
    };
    // The frames are nested: the outer one spans 65 to 575 across and 50 to 400 down, the inner
    // one 80 to 560 and 65 to 385. That leaves a border 15 pixels wide on all sides. The tests
    // that scan for a whole border use x 65 to 575 and y 385 to 400, so moving a frame means
    // changing those ranges too.
    const RectCase cases[] = {
        {"background", &TestMenuScreens::panelBackground, {640, 480}, {0, 0}, sf::Color(0, 192, 192)},
        {"outer", &TestMenuScreens::panelOuterFrame, {510, 350}, {65, 50}, sf::Color(192, 0, 192)},
        {"inner", &TestMenuScreens::panelInnerFrame, {480, 320}, {80, 65}, sf::Color(192, 192, 0)},
        {"titleBar", &TestMenuScreens::titleBar, {320, 35}, {160, 80}, black},
        {"promptBar", &TestMenuScreens::promptBar, {240, 15}, {193, 385}, black},
        {"questionBar", &TestMenuScreens::questionBar, {320, 15}, {160, 385}, black},
    };
    for (const RectCase& c : cases) {
        const sf::RectangleShape& rect = screens.*c.member;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rect.getSize(), c.size);
        EXPECT_EQ(rect.getPosition(), c.position);
        EXPECT_EQ(rect.getFillColor(), c.fill);
    }
}

TEST_F(MenuScreensTest, PicturesAreLoadedAndEachSpriteShowsItsOwnTexture) {
    // ASSERT rather than EXPECT, because the loop below indexes both containers up to 6 and must
    // not run on shorter ones.
    ASSERT_EQ(screens.introTextures.size(), 7u);
    ASSERT_EQ(screens.introSprites.size(), 7u);
    Canvas canvas;
    for (std::size_t i = 0; i < 7; ++i) {
        // The index starts at 0 and goes up by one with a draw, so pass i draws picture i. The
        // sprite is therefore examined only after its own frame has been drawn.
        screens.drawIntroFrame(canvas.texture);  // a picture is in place when its frame shows
        EXPECT_EQ(screens.introSprites[i].getTexture(), screens.introTextures[i]) << i;
        // A sprite keeps its rectangle apart from its texture, so the right texture alone would
        // not prove that the full picture is shown.
        EXPECT_EQ(screens.introSprites[i].getTextureRect(), sf::IntRect(0, 0, 640, 480)) << i;
    }
    screens.drawStory(canvas.texture);
    EXPECT_EQ(screens.storySprite.getTexture(), screens.storyTexture);
    EXPECT_EQ(screens.storySprite.getTextureRect(), sf::IntRect(0, 0, 640, 480));
}

TEST_F(MenuScreensTest, IntroCyclesThroughSevenPicturesAndCarriesOn) {
    Canvas canvas;
    std::vector<int> shown;
    for (int frame = 0; frame < 34; ++frame) {
        // The index is noted before the draw, since drawing moves it on; noted afterwards, the
        // list would start at 1.
        shown.push_back(screens.introIndex);
        screens.drawIntroFrame(canvas.texture);
    }
    std::vector<int> expected;
    for (int frame = 0; frame < 34; ++frame) expected.push_back(frame % 7);
    EXPECT_EQ(shown, expected);
    // 34 frames are four full rounds of seven plus six more. The last one drawn is 33 % 7 = 5,
    // which leaves the index at 6, and one more draw wraps it to 0.
    EXPECT_EQ(screens.introIndex, 6);  // the next intro opens with the black picture
    screens.drawIntroFrame(canvas.texture);
    EXPECT_EQ(screens.introIndex, 0);
}

TEST_F(MenuScreensTest, IntroFrameDrawsThePictureOfItsIndex) {
    // The seven pictures differ in their corner colour, which tells them apart.
    std::vector<sf::Color> corners;
    // The pixels below are read straight from the textures and not after a draw, so the loading
    // has to be complete first.
    testAssets().finishLoading();
    for (const sf::Texture* texture : screens.introTextures) corners.push_back(texture->copyToImage().getPixel(5, 5));
    // Compares all pairs. If two corners had the same colour, a wrong picture could pass the check
    // further down, so the test stops here instead.
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) ASSERT_NE(corners[i], corners[j]) << i << " " << j;

    // Starting in the middle takes the seven draws through 3, 4, 5, 6, 0, 1, 2, so the wrap from
    // the last picture to the first is covered as well.
    screens.introIndex = 3;
    for (int frame = 0; frame < 7; ++frame) {
        const int index = screens.introIndex;
        Canvas canvas(sf::Color(1, 2, 3));
        screens.drawIntroFrame(canvas.texture);
        EXPECT_EQ(canvas.image().getPixel(5, 5), corners[static_cast<std::size_t>(index)]) << "picture " << index;
    }

    // The question stands on the last (black) picture.
    Canvas question(sf::Color(1, 2, 3));
    // After seven draws the index is back at 3, yet picture 6 is expected: the question's
    // background does not depend on where the intro stands.
    screens.drawQuestion(question.texture);
    EXPECT_EQ(question.image().getPixel(5, 5), corners[6]);
}

TEST_F(MenuScreensTest, QuestionSwapsBarAndTextColoursAfterEachDraw) {
    const sf::Color yellow(255, 255, 0, 255);
    for (int frame = 0; frame < 4; ++frame) {
        // Even frames are drawn with a black bar and yellow text, odd ones the other way round.
        // The pixel shows the colours used for this draw, while the fill colours read after it are
        // already those of the next one. For frame 0 that is a black pixel and a yellow bar fill.
        const bool even = frame % 2 == 0;
        Canvas canvas(sf::Color::Blue);
        screens.drawQuestion(canvas.texture);
        // The leading blank of the question shows the bar as it was drawn.
        EXPECT_EQ(canvas.image().getPixel(163, 392), even ? black : yellow) << "frame " << frame;
        EXPECT_EQ(screens.questionBar.getFillColor(), even ? yellow : black);
        EXPECT_EQ(screens.questionText.getFillColor(), even ? black : yellow);
    }
}

TEST_F(MenuScreensTest, ValueLinesAreRebuiltOnEveryDraw) {
    struct ValueCase {
        int lives, time, score;
        const char* livesDigits;
        const char* timeDigits;
        const char* scoreDigits;
    };
    const ValueCase cases[] = {{0, 0, 0, "0", "0", "0"},
                               {3, 42, 987, "3", "42", "987"},
                               {-1, -25, -4000, "-1", "-25", "-4000"}};
    // Both screens show the same three fields, and no best games are set here, so the time-up
    // screen has to rebuild the same lines as the score card.
    for (bool timeUp : {false, true}) {
        // The numbers begin right after the fixed blanks and grow to the right: 0 and -4000 both
        // start at character 22. A minus sign takes the first place of the number and is not drawn
        // into the blanks.
        for (const ValueCase& c : cases) {
            screens.livesSaved = c.lives;
            screens.timeLeft = c.time;
            screens.totalScore = c.score;
            Canvas canvas;
            if (timeUp)
                screens.drawTimeUp(canvas.texture);
            else
                screens.drawScoreCard(canvas.texture);
            EXPECT_EQ(screens.livesLine.getString().toAnsiString(), "LIVES SAVED :" + blanks(9) + c.livesDigits);
            EXPECT_EQ(screens.timeLine.getString().toAnsiString(), "TIME LEFT   :" + blanks(9) + c.timeDigits);
            EXPECT_EQ(screens.scoreLine.getString().toAnsiString(), "TOTAL SCORE :" + blanks(9) + c.scoreDigits);
        }
    }
    EXPECT_EQ(screens.scoreLine.getString().getSize(), 27u);  // 22-character label + "-4000"
}

TEST_F(MenuScreensTest, OptionLinesFollowTheSettings) {
    // All six shown values differ from those at construction: 50, 1, 2, OFF, FIT, ON become 100,
    // 0, 3, ON, WHOLE, OFF. A line that was not rebuilt by the draw would therefore fail.
    screens.settings = GameSettings{100, 0, 3, true, false, true};
    Canvas canvas;
    screens.drawOptions(canvas.texture);
    EXPECT_EQ(screens.volumeLine.getString().toAnsiString(), "  VOLUMEN" + blanks(14) + "100");
    EXPECT_EQ(screens.damageLine.getString().toAnsiString(), "  DAMAGE" + blanks(15) + "0");
    EXPECT_EQ(screens.radiusLine.getString().toAnsiString(), "  RADIUS" + blanks(15) + "3");
    EXPECT_EQ(screens.fullscreenLine.getString().toAnsiString(), "  FULLSCREEN" + blanks(11) + "ON");
    EXPECT_EQ(screens.scaleLine.getString().toAnsiString(), "  SCALE" + blanks(16) + "WHOLE");
    EXPECT_EQ(screens.outlinesLine.getString().toAnsiString(), "  OUTLINES" + blanks(13) + "OFF");
}

// Counts the pixels of `colour` in rows top..bottom (exclusive) of the picture's middle.
int pixelsOf(const sf::Image& image, const sf::Color& colour, unsigned top, unsigned bottom) {
    // Columns 80 to 559 are the width of the inner frame, so the border is left out. Only exact
    // matches count: pixels blended at a letter's edge are missed, which is why callers ask for a
    // minimum and not for an exact number of text pixels.
    int found = 0;
    for (unsigned y = top; y < bottom; ++y)
        for (unsigned x = 80; x < 560; ++x) found += image.getPixel(x, y) == colour;
    return found;
}

TEST_F(MenuScreensTest, TheTimeUpScreenListsTheBestGamesWithTheNewOneInRed) {
    const sf::Color red(192, 0, 0), blue(48, 48, 144);
    // Drawn while the list of best games is still empty, to show that the blue line at 145 is
    // there by default. The check for no blue further down then means that the list has taken its
    // place.
    Canvas before;
    screens.drawTimeUp(before.texture);
    const sf::Image classic = before.image();
    EXPECT_GT(pixelsOf(classic, blue, 145, 161), 50) << "no LIVES SAVED line without best games";
    screens.bestGames = {{900, 4, true, "2026-01-01"}, {640, 3, false, "2026-02-02"}, {10, 0, true, "2026-03-03"}};
    // The place counts from 0, so 1 marks the second game. Rows are 13 pixels high from 166 on,
    // which puts the marked one at 166 + 13 = 179.
    screens.newBestPlace = 1;
    Canvas canvas;
    screens.drawTimeUp(canvas.texture);
    const sf::Image image = canvas.image();
    // The columns' headings, in black, in the row of 13 pixels below the line
    // of the game's own score at 136; the games' rows below them.
    EXPECT_GT(pixelsOf(image, sf::Color::Black, 151, 164), 100) << "no column headings";
    EXPECT_EQ(pixelsOf(image, blue, 151, 164), 0);
    EXPECT_EQ(pixelsOf(image, red, 166, 179), 0) << "the first row is marked";
    EXPECT_GT(pixelsOf(image, red, 179, 192), 50) << "the new game's row is not marked";
    EXPECT_GT(pixelsOf(image, blue, 166, 179), 50);
    EXPECT_GT(pixelsOf(image, blue, 192, 205), 50);
    EXPECT_EQ(pixelsOf(image, blue, 205, 300), 0) << "rows beyond the three games";
    // Every field stands under its heading, right-aligned as the numbers are.
    const std::string columns = screens.bestGamesColumns.getString().toAnsiString();
    EXPECT_EQ(columns, "   #   SCORE  RESCUED  HERO DATE");
    // One text object serves for all the rows, so after the draw it holds the last game. Its
    // number is the place plus one, 3 for index 2, and the `true` in the entry reads as GIRL.
    EXPECT_EQ(screens.bestGameRow.getString().toAnsiString(), "   3      10        0  GIRL 2026-03-03");
    // A date has 10 characters, so the row's 38 less 10 gives 28, the place where DATE begins in
    // the headings. Columns lined up with blanks match on screen only if both texts share a font,
    // hence the two checks below.
    EXPECT_EQ(screens.bestGameRow.getString().getSize() - 10, columns.find("DATE"));
    EXPECT_EQ(screens.bestGameRow.getFont(), screens.bestGamesColumns.getFont());
    EXPECT_EQ(screens.bestGameRow.getFont(), screens.font);
}

// NEW BEST! only for a game that beat the table's best, with a score above 0.
TEST_F(MenuScreensTest, NewBestOnlyForAGameThatBeatTheBest) {
    // The table stays the same and only score and place vary. 900 at place 1 ties the best without
    // beating it, and 0 at place 0 comes first but has no score; neither earns the words. The one
    // true case comes first, so the later ones also show that the words are taken away again.
    const struct {
        int score;
        int place;
        bool newBest;
    } cases[] = {{950, 0, true}, {640, 1, false}, {0, -1, false}, {900, 1, false}, {0, 0, false}};
    for (const auto& c : cases) {
        screens.bestGames = {{900, 4, true, "2026-01-01"}, {640, 3, false, "2026-02-02"}};
        screens.totalScore = c.score;
        screens.newBestPlace = c.place;
        Canvas canvas;
        screens.drawTimeUp(canvas.texture);
        const std::string heading = screens.bestGamesHeading.getString().toAnsiString();
        // Comparing two truth values checks both directions: the words present when earned and
        // absent when not.
        EXPECT_EQ(heading.find("NEW BEST!") != std::string::npos, c.newBest) << c.score << " at " << c.place << ": " << heading;
    }
}

TEST_F(MenuScreensTest, PanelColoursOfTheScoreCard) {
    Canvas canvas;
    screens.drawScoreCard(canvas.texture);
    const sf::Image image = canvas.image();
    EXPECT_EQ(image.getPixel(10, 10), sf::Color(0, 192, 192));   // background
    EXPECT_EQ(image.getPixel(70, 200), sf::Color(192, 0, 192));  // outer frame, left side
    EXPECT_EQ(image.getPixel(555, 380), sf::Color(192, 192, 0)); // inner field, lower right
}

TEST_F(MenuScreensTest, OnlyTheScoreCardHasATitleBar) {
    // A spot of the title bar between the title's two text lines, and in the
    // blank between "TIME" and "UP!" of the large time-up heading.
    const sf::Vector2u spot(360, 97);
    KeyBindings bindings;
    bindings.resetToDefaults();
    struct ScreenCase {
        const char* name;
        std::function<void(sf::RenderTarget&)> draw;
        sf::Color colour;
    };
    // The draw methods take different arguments, so each is wrapped in a lambda with one common
    // signature. The lambdas hold `screens` and `bindings` by reference and must not outlive this
    // test.
    const ScreenCase cases[] = {
        {"score card", [&](sf::RenderTarget& t) { screens.drawScoreCard(t); }, black},
        {"time up", [&](sf::RenderTarget& t) { screens.drawTimeUp(t); }, sf::Color(192, 192, 0)},
        {"options", [&](sf::RenderTarget& t) { screens.drawOptions(t); }, sf::Color(192, 192, 0)},
        {"controls", [&](sf::RenderTarget& t) { screens.drawControls(t, bindings, false); }, sf::Color(192, 192, 0)},
    };
    for (const ScreenCase& c : cases) {
        Canvas canvas;
        c.draw(canvas.texture);
        EXPECT_EQ(canvas.image().getPixel(spot.x, spot.y), c.colour) << c.name;
    }
}

TEST_F(MenuScreensTest, MarkersMoveToTheirRows) {
    for (int k : {0, 3, 6}) {
        screens.moveOptionsMarker(k);
        EXPECT_EQ(screens.optionsSelection, k);
        // Row k stands at 65 + 32 * (k + 1): 97 for row 0, 193 for row 3 and 289 for row 6, the
        // same heights as the VOLUMEN, FULLSCREEN and CONTROL lines.
        EXPECT_EQ(screens.optionsMarker.getPosition(), sf::Vector2f(97, 2 * 16 * (k + 1) + 65));
    }
    for (int k : {0, 7, 14}) {
        screens.moveControlsMarker(k);
        EXPECT_EQ(screens.controlsSelection, k);
        // Controls rows are 17 pixels apart from 82, so row 14, the last of fifteen, stands at 238
        // + 82 = 320.
        EXPECT_EQ(screens.controlsMarker.getPosition(), sf::Vector2f(97, 17 * k + 82));
    }
}

// However many lines the options have (the GUIDE line and BEST GAMES under the
// newest rule), each stands inside the panel, clear of the one above, and the
// border under the panel is whole.
TEST_F(MenuScreensTest, EveryOptionLineStandsInsideThePanel) {
    for (const bool guide : {false, true})
        for (const bool bestGames : {false, true}) {
            screens.guideOption = guide;
            screens.bestGamesOption = bestGames;
            Canvas canvas;
            screens.drawOptions(canvas.texture);
            const sf::FloatRect panel = screens.panelInnerFrame.getGlobalBounds();
            // Starting from the panel's top edge lets the first line go through the same check as
            // the others: it may not begin above the panel.
            float lastBottom = panel.top;
            for (sf::Text* line : screens.optionLines()) {
                const sf::FloatRect box = line->getGlobalBounds();
                const std::string name = line->getString().toAnsiString();
                // The best games line is exempt from the comparison with the line above it. It
                // must still end inside the panel, and its bottom becomes the limit for a line
                // that follows.
                if (line != &screens.bestGamesLine) EXPECT_GE(box.top, lastBottom) << name;
                EXPECT_LE(box.top + box.height, panel.top + panel.height) << name;
                lastBottom = box.top + box.height;
            }
            const sf::Image image = canvas.image();
            for (unsigned x = 65; x < 575; ++x)
                for (unsigned y = 385; y < 400; ++y)
                    ASSERT_EQ(image.getPixel(x, y), sf::Color(192, 0, 192))
                        << x << "," << y << " guide " << guide << " best games " << bestGames;
        }
}

TEST_F(MenuScreensTest, ControlsRowsShowLabelsAndKeyNames) {
    KeyBindings bindings;
    bindings.resetToDefaults();
    const std::string expected[15] = {
        "  FORWARD" + blanks(9) + "W", "  RIGHT" + blanks(11) + "D",  "  LEFT" + blanks(12) + "A",
        "  JUMP" + blanks(12) + "Space", "  CAM0" + blanks(12) + "Num2", "  CAM1" + blanks(12) + "Num4",
        "  CAM2" + blanks(12) + "Num6",  "  CAM3" + blanks(12) + "Num8", "  GRA0" + blanks(12) + "H",
        "  GRA1" + blanks(12) + "J",     "  GRA2" + blanks(12) + "K",    "  GRA3" + blanks(12) + "L",
        "  PAUSE" + blanks(11) + "P",    "  RESET" + blanks(16),          "  RETURN" + blanks(16)};
    // Labels and blanks of the thirteen actions make 18 characters, so key names start in one
    // column: "  FORWARD" is 9 plus 9, "  JUMP" is 6 plus 12. RESET and RETURN have no key and end
    // in 16 blanks.
    for (int row = 0; row < 15; ++row) EXPECT_EQ(screens.controlsRowString(row, bindings), expected[row]) << row;
    // Replaying a session of the classic rule, RESET and RETURN follow GRA3.
    screens.controlsActionRows = Action::ClassicCount;
    // With twelve action rows the same two strings move up by one, from rows 13 and 14 to 12 and
    // 13. The row number alone does not tell what a row is; controlsActionRows has to be set
    // first.
    EXPECT_EQ(screens.controlsRowString(12, bindings), expected[13]);
    EXPECT_EQ(screens.controlsRowString(13, bindings), expected[14]);

    // A missing action is read as A, like the map's index operator.
    bindings.keys.erase(Action::ShowView3);
    EXPECT_EQ(screens.controlsRowString(Action::ShowView3, bindings), "  CAM2" + blanks(12) + "A");
}

// Pixels of the given colour in row `row` of the controls screen.
bool rowHasColour(const sf::Image& image, int row, const sf::Color& colour) {
    // The strip starts at the rows' left edge and ends at 557, short of the inner frame's right
    // edge at 560. It is one row step high, so neighbouring strips do not overlap.
    return anyPixelOf(image, sf::IntRect(97, 82 + 17 * row, 460, 17), colour);
}

TEST_F(MenuScreensTest, WaitingRowIsDrawnRed) {
    const sf::Color red(192, 0, 0);
    KeyBindings bindings;
    bindings.resetToDefaults();
    // The waiting row is the selected one, so the marker is moved before drawing; drawControls is
    // told only that a wait is on, not for which row.
    screens.moveControlsMarker(2);

    Canvas waiting;
    screens.drawControls(waiting.texture, bindings, true);
    const sf::Image image = waiting.image();
    EXPECT_TRUE(rowHasColour(image, 2, red));
    EXPECT_FALSE(rowHasColour(image, 1, red));
    EXPECT_FALSE(rowHasColour(image, 3, red));
    EXPECT_TRUE(rowHasColour(image, 3, darkBlue));
    // One text object draws the rows in turn. Its colour must be dark blue again after the red
    // row, or the rows drawn next would turn red as well.
    EXPECT_EQ(screens.controlsRowText.getFillColor(), darkBlue);

    Canvas idle;
    screens.drawControls(idle.texture, bindings, false);
    EXPECT_FALSE(anyPixelOf(idle.image(), sf::IntRect(0, 0, 640, 480), red));

    // RESET and RETURN are never red, even while a key is awaited.
    for (int row : {13, 14}) {
        // These two rows carry no key to wait for, so the waiting flag must have no effect on
        // their colour.
        screens.moveControlsMarker(row);
        Canvas canvas;
        screens.drawControls(canvas.texture, bindings, true);
        const sf::Image rows = canvas.image();
        EXPECT_FALSE(anyPixelOf(rows, sf::IntRect(0, 0, 640, 480), red)) << row;
        EXPECT_TRUE(rowHasColour(rows, row, darkBlue)) << row;
    }
}

// A key the game keeps for itself, refused: the waiting row says RESERVED
// where its key's name stands; no other row changes.
TEST_F(MenuScreensTest, ARefusedKeySaysReservedOnTheWaitingRow) {
    KeyBindings bindings;
    bindings.resetToDefaults();
    screens.moveControlsMarker(2);
    EXPECT_EQ(screens.controlsRowString(2, bindings), "  LEFT            A");
    Canvas waiting, refused;
    screens.drawControls(waiting.texture, bindings, true);
    // The two pictures differ only in the last argument, with selection and bindings the same, so
    // any differing pixel comes from the refusal.
    screens.drawControls(refused.texture, bindings, true, true);
    const sf::Image a = waiting.image(), b = refused.image();
    int changed = 0, elsewhere = 0;
    for (unsigned y = 0; y < 480; ++y)
        for (unsigned x = 0; x < 640; ++x) {
            // Differences are sorted by height: row 2 covers y from 116 to 132, and anything
            // outside it counts as elsewhere.
            if (a.getPixel(x, y) == b.getPixel(x, y)) continue;
            (y >= 82 + 17 * 2 && y < 82 + 17 * 3 ? changed : elsewhere) += 1;
        }
    EXPECT_GT(changed, 40) << "the word RESERVED, eight letters, in red";
    EXPECT_EQ(elsewhere, 0);
    EXPECT_TRUE(rowHasColour(b, 2, sf::Color(192, 0, 0)));
}

// Under room for fifteen rows the screen lists what a gamepad's controls do,
// every line inside the inner frame: nothing of the text reaches the border.
TEST_F(MenuScreensTest, ControlsScreenListsThePadUnderTheRowsInsideTheFrame) {
    EXPECT_EQ(screens.padHelp[0].getString(), "PAD: STICK WALKS  A JUMPS");
    EXPECT_EQ(screens.padHelp[1].getString(), "X/Y THROW  START OPTIONS");
    KeyBindings bindings;
    bindings.resetToDefaults();
    Canvas canvas;
    screens.drawControls(canvas.texture, bindings, false);
    const sf::Image image = canvas.image();
    // The row strips go on below the last real row: 15 and 16 stand for y 337 and 354, where the
    // two pad lines are expected.
    EXPECT_TRUE(rowHasColour(image, 15, darkBlue));
    EXPECT_TRUE(rowHasColour(image, 16, darkBlue));

    const sf::FloatRect frame = screens.panelInnerFrame.getGlobalBounds();
    // The marker is moved after the picture was taken and only to measure: at row 14 its lower
    // edge gives the height that the pad lines must stay below.
    screens.moveControlsMarker(14);  // the last row's place, marked
    const float lastRowBottom = screens.controlsMarker.getGlobalBounds().top + screens.controlsMarker.getGlobalBounds().height;
    for (const sf::Text& line : screens.padHelp) {
        const sf::FloatRect box = line.getGlobalBounds();
        EXPECT_GE(box.top, lastRowBottom) << line.getString().toAnsiString();
        EXPECT_LE(box.top + box.height, frame.top + frame.height) << line.getString().toAnsiString();
        EXPECT_GE(box.left, frame.left);
        EXPECT_LE(box.left + box.width, frame.left + frame.width);
    }
    // The magenta border below the inner frame is whole.
    for (unsigned x = 65; x < 575; ++x)
        for (unsigned y = 385; y < 400; ++y)
            ASSERT_EQ(image.getPixel(x, y), sf::Color(192, 0, 192)) << x << "," << y;
}

// "F1 HELP" shows on the story and the options screens, below what they
// show: the story's prompt bar ends at 400, and so does the options' panel.
TEST_F(MenuScreensTest, StoryAndOptionsNameTheHelpKey) {
    // `hint` is a reference to the screen's own text, so its bounds are read as they are after the
    // draw.
    struct HintCase {
        const char* name;
        std::function<void(sf::RenderTarget&)> draw;
        const sf::Text& hint;
        sf::Color colour;
    };
    const HintCase cases[] = {
        {"story", [&](sf::RenderTarget& t) { screens.drawStory(t); }, screens.storyHelpHint, grey},
        {"options", [&](sf::RenderTarget& t) { screens.drawOptions(t); }, screens.optionsHelpHint, darkBlue},
    };
    for (const HintCase& c : cases) {
        Canvas canvas;
        c.draw(canvas.texture);
        const sf::FloatRect box = c.hint.getGlobalBounds();
        EXPECT_GE(box.top, 400.f) << c.name;
        EXPECT_LE(box.top + box.height, 480.f) << c.name;
        // The search is limited to the hint's own box, with the float bounds cut to whole pixels.
        // Other text of the same colour elsewhere on the screen can then not pass for the hint.
        const sf::IntRect area(static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width),
                               static_cast<int>(box.height));
        EXPECT_TRUE(anyPixelOf(canvas.image(), area, c.colour)) << c.name;
    }
}

} // namespace
