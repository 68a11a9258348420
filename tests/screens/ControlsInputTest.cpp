#include <gtest/gtest.h>

#include "support/TestMenuScreens.h"
#include "screens/ControlsInput.h"
#include "screens/ScreenTestHelpers.h"
#include "support/TestSupport.h"

namespace {

// The rows under the actions.
constexpr int kResetRow = Action::Count;
constexpr int kReturnRow = Action::Count + 1;

using Key = sf::Keyboard::Key;

KeyBindings defaults() {
    KeyBindings bindings;
    bindings.resetToDefaults();
    return bindings;
}

class ControlsInputTest : public ::testing::Test {
protected:
    TestMenuScreens screens{gameFont(), testAssets()};
    KeyBindings bindings = defaults();
    ControlsInputState state;
    HeldKeys keys;
    GameInput input = keys.input();

    ControlsOutcome handle(const sf::Event& event, std::initializer_list<Key> held = {}) {
        keys.held = held;
        return handleControlsEvent(screens, bindings, state, event, input);
    }
    // Selects the row and presses Return on it, which starts the wait for a new key.
    void startWaitOn(int row) {
        screens.moveControlsMarker(row);
        handle(otherEvent(sf::Event::KeyPressed), {Key::Return});
        ASSERT_TRUE(state.waiting);
        ASSERT_EQ(state.pendingAction, row);
    }
    void expectSelected(int row) {
        EXPECT_EQ(screens.controlsSelection, row);
        EXPECT_EQ(screens.controlsMarker.getPosition(), sf::Vector2f(97, 82 + 17 * row));
    }
};

TEST_F(ControlsInputTest, NewKeyHeldByAnotherActionSwapsTheTwo) {
    startWaitOn(Action::Forward);
    handle(keyPressEvent(Key::D));
    EXPECT_FALSE(state.waiting);
    EXPECT_EQ(bindings.keyOf(Action::Forward), Key::D);
    EXPECT_EQ(bindings.keyOf(Action::Right), Key::W);
    EXPECT_EQ(bindings.keys.size(), static_cast<std::size_t>(Action::Count));
}

TEST_F(ControlsInputTest, FreeKeyIsSimplyBound) {
    startWaitOn(Action::ThrowLongest);
    handle(keyPressEvent(Key::F5));
    KeyBindings expected = defaults();
    expected.keyOf(Action::ThrowLongest) = Key::F5;
    EXPECT_EQ(bindings.keys, expected.keys);
}

TEST_F(ControlsInputTest, ItsOwnKeyChangesNothing) {
    startWaitOn(Action::Forward);
    handle(keyPressEvent(Key::W));
    EXPECT_FALSE(state.waiting);
    EXPECT_EQ(bindings.keys, defaults().keys);
}

TEST_F(ControlsInputTest, EscapeGivesUpTheWait) {
    startWaitOn(Action::Jump);
    handle(keyPressEvent(Key::Escape));
    EXPECT_FALSE(state.waiting);
    EXPECT_EQ(bindings.keys, defaults().keys);
}

TEST_F(ControlsInputTest, WhileWaitingTheEventKeyIsBoundNotTheHeldKeys) {
    // Up is taken as the key to bind, not as a marker move.
    startWaitOn(Action::Jump);
    handle(keyPressEvent(Key::Up), {Key::Up});
    EXPECT_EQ(bindings.keyOf(Action::Jump), Key::Up);
    expectSelected(Action::Jump);
    // Return as the awaited key is bound too, and starts no new wait.
    startWaitOn(Action::ShowView1);
    handle(keyPressEvent(Key::Return), {Key::Return});
    EXPECT_EQ(bindings.keyOf(Action::ShowView1), Key::Return);
    EXPECT_FALSE(state.waiting);
}

TEST_F(ControlsInputTest, UnidentifiedKeyIsBoundAndShownAsUnknow) {
    startWaitOn(Action::Left);
    handle(keyPressEvent(Key::Unknown));
    EXPECT_EQ(bindings.keyOf(Action::Left), Key::Unknown);
    EXPECT_EQ(screens.controlsRowString(Action::Left, bindings), "  LEFT            Unknow");
}

TEST_F(ControlsInputTest, OnlyKeyPressesAnswerTheWait) {
    startWaitOn(Action::Right);
    for (auto type : {sf::Event::KeyReleased, sf::Event::MouseMoved, sf::Event::TextEntered,
                      sf::Event::MouseButtonPressed, sf::Event::LostFocus}) {
        handle(otherEvent(type), {Key::Down});
        EXPECT_TRUE(state.waiting) << "event type " << type;
    }
    EXPECT_EQ(bindings.keys, defaults().keys);
    expectSelected(Action::Right);
}

TEST_F(ControlsInputTest, UpAndDownMoveTheMarkerAndWrap) {
    struct Move {
        int from;
        Key key;
        int to;
    };
    // Fourteen rows replaying a session of the classic rule (no PAUSE), fifteen now.
    for (int actionRows : {Action::ClassicCount, Action::Count}) {
        screens.controlsActionRows = actionRows;
        const int last = actionRows + 1;
        for (Move m : {Move{0, Key::Up, last}, Move{last, Key::Down, 0}, Move{5, Key::Up, 4}, Move{5, Key::Down, 6}}) {
            screens.moveControlsMarker(m.from);
            EXPECT_EQ(handle(otherEvent(sf::Event::KeyPressed), {m.key, Key::Return}), ControlsOutcome::Stay);
            expectSelected(m.to);
            EXPECT_FALSE(state.waiting);
        }
    }
}

TEST_F(ControlsInputTest, LeftRightAndOtherKeysDoNothing) {
    screens.moveControlsMarker(4);
    handle(keyPressEvent(Key::Left), {Key::Left, Key::Right, Key::Escape, Key::Space});
    expectSelected(4);
    EXPECT_FALSE(state.waiting);
}

TEST_F(ControlsInputTest, ResetTwiceInOneFrameRestoresDefaultsAndStartsNoWait) {
    bindings.keyOf(Action::Forward) = Key::Z;
    bindings.keys.erase(Action::ThrowLong);
    screens.moveControlsMarker(kResetRow);
    for (int event = 0; event < 2; ++event) {
        EXPECT_EQ(handle(keyPressEvent(Key::Return), {Key::Return}), ControlsOutcome::Stay);
        EXPECT_EQ(bindings.keys, defaults().keys);
        EXPECT_FALSE(state.waiting);
        EXPECT_TRUE(state.frameGuard);
        expectSelected(kResetRow);
    }
}

TEST_F(ControlsInputTest, ReturnRowGoesBackAndGuardsTheRestOfTheFrame) {
    screens.moveControlsMarker(kReturnRow);
    EXPECT_EQ(handle(keyPressEvent(Key::Return), {Key::Return}), ControlsOutcome::BackToOptions);
    expectSelected(0);
    // A later event of the same frame with Return still down lands on row 0.
    EXPECT_EQ(handle(otherEvent(sf::Event::KeyReleased), {Key::Return}), ControlsOutcome::Stay);
    EXPECT_FALSE(state.waiting);
    // The next frame starts with the guard cleared: Return then picks row 0.
    state.frameGuard = false;
    handle(keyPressEvent(Key::Return), {Key::Return});
    EXPECT_TRUE(state.waiting);
    EXPECT_EQ(state.pendingAction, 0);
}

// By the guided rule the game's own keys are refused while a key is awaited
// (the screen says RESERVED); Escape still gives the wait up; an Alt alone is
// bound when let go, an Alt followed by Return is Alt+Enter, refused.
TEST_F(ControlsInputTest, TheGamesOwnKeysAreRefused) {
    state.refuseGameKeys = true;
    struct Press {
        Key key;
        bool alt;
    };
    for (const Press press : {Press{Key::F1, false}, Press{Key::F11, false}, Press{Key::Return, true}}) {
        SCOPED_TRACE(press.key);
        startWaitOn(Action::Forward);
        if (press.alt) handle(keyPressEvent(Key::LAlt));
        sf::Event event = keyPressEvent(press.key);
        event.key.alt = press.alt;
        handle(event);
        EXPECT_TRUE(state.waiting);
        EXPECT_TRUE(state.refused);
        EXPECT_EQ(bindings.keyOf(Action::Forward), Key::W);
        handle(keyPressEvent(Key::Escape));
        EXPECT_FALSE(state.waiting);
        EXPECT_FALSE(state.refused);
        EXPECT_EQ(bindings.keyOf(Action::Forward), Key::W);
    }
    // Alt let go alone is a key like any other.
    startWaitOn(Action::Jump);
    handle(keyPressEvent(Key::LAlt));
    EXPECT_TRUE(state.waiting);
    handle(otherEvent(sf::Event::KeyReleased));  // another key's release
    sf::Event release = keyPressEvent(Key::LAlt);
    release.type = sf::Event::KeyReleased;
    handle(release);
    EXPECT_FALSE(state.waiting);
    EXPECT_EQ(bindings.keyOf(Action::Jump), Key::LAlt);
}

// By the older rules a session binds what it bound then.
TEST_F(ControlsInputTest, OlderRulesBindAsBefore) {
    startWaitOn(Action::Forward);
    handle(keyPressEvent(Key::F11));
    EXPECT_FALSE(state.waiting);
    EXPECT_EQ(bindings.keyOf(Action::Forward), Key::F11);
}

} // namespace
