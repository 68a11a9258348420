#include "ActorWorld.h"
#include "actors/PlayInput.h"
#include "support/ScriptedInput.h"

namespace {

using Key = sf::Keyboard::Key;

class PlayInput : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        bindings.resetToDefaults();
    }
    // One input step; remembers whether it asked for the options.
    void run() {
        GameInput in = keyboard.input();
        optionsAsked = handlePlayInput(window, in, bindings, hero, *city, PadReader());
    }

    bool optionsAsked = false;

    sf::Window window{sf::VideoMode(64, 64), "input"};
    ScriptedInput keyboard;
    KeyBindings bindings;
};

TEST_F(PlayInput, HeldFlagsFollowPressAndRelease) {
    keyboard.press(sf::Keyboard::W);
    keyboard.press(sf::Keyboard::Space);
    run();
    EXPECT_TRUE(hero.forwardHeld);
    EXPECT_TRUE(hero.jumpHeld);
    keyboard.release(sf::Keyboard::W);
    run();
    EXPECT_FALSE(hero.forwardHeld);
    EXPECT_TRUE(hero.jumpHeld);
    keyboard.release(sf::Keyboard::Space);
    run();
    EXPECT_FALSE(hero.jumpHeld);
}

TEST_F(PlayInput, RightWinsOverLeftAndEitherReleaseStopsTurning) {
    keyboard.press(sf::Keyboard::A);
    run();
    EXPECT_TRUE(hero.turnHeld);
    EXPECT_EQ(hero.turnRight, 0);
    keyboard.press(sf::Keyboard::D);
    run();
    EXPECT_EQ(hero.turnRight, 1);
    keyboard.release(sf::Keyboard::A);
    run();
    EXPECT_FALSE(hero.turnHeld);
    EXPECT_EQ(hero.turnRight, 1) << "the way of the last turn is kept";
    keyboard.press(sf::Keyboard::A);
    run();
    ASSERT_TRUE(hero.turnHeld);
    keyboard.release(sf::Keyboard::D);
    run();
    EXPECT_FALSE(hero.turnHeld);
}

TEST_F(PlayInput, HighestCameraKeyWinsAndAnyCameraReleaseCancels) {
    keyboard.press(sf::Keyboard::Num4);
    keyboard.press(sf::Keyboard::Num8);
    run();
    EXPECT_TRUE(city->viewChangeRequested);
    EXPECT_EQ(city->requestedView, 3);
    keyboard.release(sf::Keyboard::Num2);
    run();
    EXPECT_FALSE(city->viewChangeRequested);
    EXPECT_EQ(city->requestedView, 3);
}

TEST_F(PlayInput, GrenadeKeysSetStrengthAndReleaseDropsTheThrow) {
    keyboard.press(sf::Keyboard::K);
    keyboard.press(sf::Keyboard::H);
    run();
    EXPECT_TRUE(hero.throwHeld);
    EXPECT_EQ(hero.throwStrength, 2);
    keyboard.release(sf::Keyboard::L);
    run();
    EXPECT_FALSE(hero.throwHeld);
    EXPECT_EQ(hero.throwStrength, 2);
}

TEST_F(PlayInput, AnyKeyPressRefreshesFlagsFromTheKeyboard) {
    keyboard.held.insert(sf::Keyboard::W);  // held, but its press went by unseen
    keyboard.press(sf::Keyboard::Z);        // bound to nothing
    run();
    EXPECT_TRUE(hero.forwardHeld);
    EXPECT_FALSE(optionsAsked);
}

TEST_F(PlayInput, EscapeOpensTheOptions) {
    keyboard.press(sf::Keyboard::Escape);
    run();
    EXPECT_TRUE(optionsAsked);
}

TEST_F(PlayInput, ReboundKeysAreTheOnesThatCount) {
    bindings.keyOf(Action::Forward) = sf::Keyboard::Up;
    bindings.keyOf(Action::Jump) = sf::Keyboard::W;
    keyboard.press(sf::Keyboard::W);
    run();
    EXPECT_FALSE(hero.forwardHeld);
    EXPECT_TRUE(hero.jumpHeld);
    keyboard.press(sf::Keyboard::Up);
    run();
    EXPECT_TRUE(hero.forwardHeld);
}

TEST_F(PlayInput, CloseEventClosesTheWindowAndOtherEventsAreIgnored) {
    sf::Event moved;
    moved.type = sf::Event::MouseMoved;
    moved.mouseMove = {1, 1};
    keyboard.events.push_back(moved);
    keyboard.held.insert(sf::Keyboard::W);
    run();
    EXPECT_FALSE(hero.forwardHeld);
    EXPECT_TRUE(window.isOpen());
    sf::Event closed;
    closed.type = sf::Event::Closed;
    keyboard.events.push_back(closed);
    run();
    EXPECT_FALSE(window.isOpen());
}

TEST(KeyBindings, DefaultsAreTheGameTable) {
    KeyBindings bindings;
    bindings.resetToDefaults();
    const std::map<int, Key> expected = {
        {Action::Forward, sf::Keyboard::W},  {Action::Right, sf::Keyboard::D},   {Action::Left, sf::Keyboard::A},
        {Action::Jump, sf::Keyboard::Space}, {Action::ShowView1, sf::Keyboard::Num2}, {Action::ShowView2, sf::Keyboard::Num4},
        {Action::ShowView3, sf::Keyboard::Num6},  {Action::ShowView4, sf::Keyboard::Num8}, {Action::ThrowShortest, sf::Keyboard::H},
        {Action::ThrowShort, sf::Keyboard::J},     {Action::ThrowLong, sf::Keyboard::K},    {Action::ThrowLongest, sf::Keyboard::L},
    };
    EXPECT_EQ(bindings.keys, expected);
    // The enumeration values the table is known by.
    EXPECT_EQ(bindings.keyOf(Action::Jump), 57);
    EXPECT_EQ(bindings.keyOf(Action::ShowView4), 34);

    KeyBindings changed = bindings;
    std::swap(changed.keyOf(Action::Forward), changed.keyOf(Action::ThrowLongest));
    changed.keyOf(Action::Jump) = sf::Keyboard::Up;
    changed.resetToDefaults();
    EXPECT_EQ(changed.keys, expected);
}

TEST(KeyBindings, LookupInsertsAMissingActionBoundToA) {
    KeyBindings bindings;
    EXPECT_EQ(bindings.keyOf(Action::ThrowShort), sf::Keyboard::A);
    EXPECT_EQ(bindings.keys.size(), 1u);
    bindings.keyOf(Action::ThrowShort) = sf::Keyboard::Q;
    EXPECT_EQ(bindings.keyOf(Action::ThrowShort), sf::Keyboard::Q);
    bindings.resetToDefaults();
    EXPECT_EQ(bindings.keys.size(), 12u);
    EXPECT_EQ(bindings.keyOf(Action::ThrowShort), sf::Keyboard::J);
}

}  // namespace
