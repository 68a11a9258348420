#include <gtest/gtest.h>

#include <string>

#include "base/KeyName.h"
#include "screens/ScreenTestHelpers.h"
#include "support/TestHelpCard.h"
#include "support/TestSupport.h"

namespace {

class HelpCardTest : public ::testing::Test {
protected:
    TestHelpCard card{gameFont()};
    KeyBindings bindings;

    void SetUp() override { bindings.resetToDefaults(); }
};

// Whatever the keys, every word of the card lies inside the panel's inner
// frame: here each action has one of the longest key names there are.
TEST_F(HelpCardTest, EveryLineInsideTheFrameWithTheLongestKeyNames) {
    for (int action = 0; action < Action::Count; ++action) bindings.keyOf(action) = sf::Keyboard::RShift;
    card.writeKeyLines(bindings);
    const sf::FloatRect frame = card.innerFrame.getGlobalBounds();
    auto inside = [&](const sf::Text& text) {
        const sf::FloatRect box = text.getGlobalBounds();
        SCOPED_TRACE(text.getString().toAnsiString());
        EXPECT_GE(box.left, frame.left);
        EXPECT_GE(box.top, frame.top);
        EXPECT_LE(box.left + box.width, frame.left + frame.width);
        EXPECT_LE(box.top + box.height, frame.top + frame.height);
    };
    for (const sf::Text& text : card.headings) inside(text);
    for (const sf::Text& text : card.lines) inside(text);
    inside(card.title);
    inside(card.footer);
    // No line runs into the next one.
    for (std::size_t i = 1; i < card.lines.size(); ++i) {
        const sf::FloatRect a = card.lines[i - 1].getGlobalBounds(), b = card.lines[i].getGlobalBounds();
        EXPECT_FALSE(a.intersects(b)) << card.lines[i - 1].getString().toAnsiString() << " / "
                                      << card.lines[i].getString().toAnsiString();
    }
}

// Each bindable action shows the key it is bound to now.
TEST_F(HelpCardTest, ShowsTheKeyOfEveryAction) {
    for (int action = 0; action < Action::Count; ++action)
        bindings.keyOf(action) = static_cast<sf::Keyboard::Key>(sf::Keyboard::F2 + action);
    Canvas canvas;
    card.draw(canvas.texture, bindings);
    const std::string text = card.text();
    for (int action = 0; action < Action::Count; ++action)
        EXPECT_NE(text.find(' ' + keyShownName(sf::Keyboard::F2 + action) + '\n'), std::string::npos)
            << "action " << action << " on\n" << text;
    // The line on stopping the clock names the pause key as it is now.
    EXPECT_NE(text.find(keyShownName(sf::Keyboard::F2 + Action::Pause) + " and ESCAPE stop the clock"),
              std::string::npos)
        << text;
}

// What a new player needs to know, in the card's words.
TEST_F(HelpCardTest, SaysWhatANewPlayerNeeds) {
    Canvas canvas;
    card.draw(canvas.texture, bindings);
    const std::string text = card.text();
    for (const char* words :
         {"ground or up on a roof", "gate in the south wall", "climbs one block at a time", "walking and jumping",
          "one level up", "higher roof needs a step of blocks", "guide marks the way", "GUIDE", "wraps round",
          "SCAN bar flashes green", "nothing of", "waits somewhere else", "seconds left plus 10 for each ant",
          "P and ESCAPE stop the clock", "FORWARD (WALK) W\n", "RIGHT (TURN)   D\n", "JUMP           SPACE\n",
          "CAM0 (VIEW 1)  2\n", "GRA0 (THROW 1) H\n", "HELP           F1\n", "A jumps", "Start: options",
          "ANY KEY GOES BACK"})
        EXPECT_NE(text.find(words), std::string::npos) << words << " missing from\n" << text;
    // The card is drawn: its heading's blue and its body's black show in the frame.
    const sf::Image image = canvas.image();
    EXPECT_TRUE(anyPixelOf(image, sf::IntRect(40, 56, 64, 16), sf::Color(48, 48, 144)));
    EXPECT_TRUE(anyPixelOf(image, sf::IntRect(40, 76, 400, 8), sf::Color::Black));
}

// The keys are named as the player reads them: the digit row's 2 as "2", the
// keypad's as "KEYPAD 2" (the settings file's names are Num2 and Numpad2).
TEST_F(HelpCardTest, NamesTheDigitRowAndTheKeypadApart) {
    Canvas canvas;
    card.draw(canvas.texture, bindings);
    EXPECT_NE(card.text().find("CAM0 (VIEW 1)  2\n"), std::string::npos) << card.text();
    bindings.keyOf(Action::ShowView1) = sf::Keyboard::Numpad2;
    card.draw(canvas.texture, bindings);
    EXPECT_NE(card.text().find("CAM0 (VIEW 1)  KEYPAD 2\n"), std::string::npos) << card.text();
    EXPECT_EQ(card.text().find("Num"), std::string::npos) << card.text();
}

}  // namespace
