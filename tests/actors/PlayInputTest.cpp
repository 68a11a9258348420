/*
 * Feeds scripted events through readPlayInput and checks the request that comes back and the flags
 * it leaves on the hero. The fixture's run makes one frame: the hero's present flags go in and the
 * new ones are written back, so a hold lasts from one run to the next. Where the classic and the
 * fair rule differ, the same steps are run by both. The last tests check the table of key bindings
 * by itself, without the fixture.
 */
#include "ActorWorld.h"
#include "actors/PlayInput.h"
#include "support/ScriptedInput.h"

namespace {

using Key = sf::Keyboard::Key;

class PlayInput : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        // A new KeyBindings holds no entries and a lookup of a missing action gives A, so without
        // this call the actions would all read as bound to A.
        bindings.resetToDefaults();
    }
    // One input step by `rule`, the hero holding what it asks for.
    void run() {
        GameInput in = keyboard.input();
        // heldBy(hero) hands in the flags of the frame before, and the new PadReader has read no
        // event, so only the keyboard counts. request.letGoAfter is not applied here; the test of
        // taps calls letGo itself.
        request = readPlayInput(&window, in, bindings, heldBy(hero), PadReader(), rule);
        holdControls(hero, request.held);
        optionsAsked = request.options;
    }

    InputRule rule = InputRule::Classic;
    PlayRequest request;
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
    // D is still down, yet the release of A ends the turn: letting go of either turning key clears
    // turnHeld, and the one still held counts again only after another press.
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
    EXPECT_EQ(request.view, 3);
    keyboard.press(sf::Keyboard::Num6);
    // Num2 was not pressed here; its release event alone is enough to put -1, no view, in place of
    // the 2 that Num6 would give.
    keyboard.release(sf::Keyboard::Num2);
    run();
    EXPECT_EQ(request.view, -1) << "a camera key let go in the frame cancels the frame's view";
}

TEST_F(PlayInput, GrenadeKeysSetStrengthAndReleaseDropsTheThrow) {
    keyboard.press(sf::Keyboard::K);
    // H is the shortest throw and is pressed last, yet K's strength 2 stands: the strongest key
    // held wins, not the latest.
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
    // W is down, but a mouse event, unlike a key press, does not cause the flags to be read from
    // the keyboard, so forwardHeld stays false.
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

// The fair rule: a key pressed and let go between two frames holds its action
// for one frame and is let go after it; the classic rule never saw such a tap.
TEST_F(PlayInput, ATapHoldsItsActionForOneFrameByTheFairRuleOnly) {
    struct Case {
        Key key;
        bool HeldControls::*control;  // nullptr: a camera key
    };
    for (const Case& c : {Case{sf::Keyboard::W, &HeldControls::forward}, Case{sf::Keyboard::D, &HeldControls::turn},
                          Case{sf::Keyboard::Space, &HeldControls::jump}, Case{sf::Keyboard::K, &HeldControls::throwing},
                          Case{sf::Keyboard::Num6, nullptr}}) {
        for (InputRule r : {InputRule::Classic, InputRule::Fair}) {
            SCOPED_TRACE(testing::Message() << "key " << c.key << (r == InputRule::Fair ? " fair" : " classic"));
            rule = r;
            // run feeds the hero's flags back in, so one left set by the case before would look
            // like a hold of this case.
            hero.forwardHeld = hero.turnHeld = hero.jumpHeld = hero.throwHeld = false;
            // Both events reach the same run, and the key is up again when the step looks at the
            // keyboard. Classic therefore finds nothing, while fair holds the action for this
            // frame and marks it in letGoAfter.
            keyboard.press(c.key);
            keyboard.release(c.key);
            run();
            const bool fair = r == InputRule::Fair;
            if (c.control == nullptr) {
                EXPECT_EQ(request.view, fair ? 2 : -1);
                continue;
            }
            EXPECT_EQ(request.held.*c.control, fair);
            EXPECT_EQ(request.letGoAfter.*c.control, fair);
            letGo(hero, request.letGoAfter);
            EXPECT_FALSE(heldBy(hero).*c.control) << "let go after the frame";
        }
    }
    rule = InputRule::Fair;
    keyboard.press(sf::Keyboard::K);
    keyboard.release(sf::Keyboard::K);
    run();
    EXPECT_EQ(request.held.throwStrength, 2);
}

// Pause, help and focus are read from the events by the fair rule alone; the
// pause key as bound, the pad's Back as the pause.
TEST_F(PlayInput, PauseHelpAndFocusComeFromEventsByTheFairRule) {
    for (InputRule r : {InputRule::Classic, InputRule::Fair}) {
        rule = r;
        const bool fair = r == InputRule::Fair;
        keyboard.press(sf::Keyboard::P);
        run();
        EXPECT_EQ(request.pause, fair);
        keyboard.release(sf::Keyboard::P);
        keyboard.held.insert(sf::Keyboard::F1);  // held, its press unseen: no help
        // This press makes the flags be read from the keyboard, where F1 is down; help still stays
        // false, since it needs a press event of F1 itself.
        keyboard.press(sf::Keyboard::Z);
        run();
        EXPECT_FALSE(request.help);
        keyboard.held.clear();
        keyboard.press(sf::Keyboard::F1);
        run();
        EXPECT_EQ(request.help, fair);
        sf::Event lost;
        lost.type = sf::Event::LostFocus;
        keyboard.events.push_back(lost);
        run();
        EXPECT_EQ(request.focusLost, fair);
    }
    bindings.keyOf(Action::Pause) = sf::Keyboard::Q;
    // rule is still Fair from the last pass of the loop, so the false for P comes from the new
    // binding and not from the classic rule.
    keyboard.press(sf::Keyboard::P);
    run();
    EXPECT_FALSE(request.pause);
    keyboard.press(sf::Keyboard::Q);
    run();
    EXPECT_TRUE(request.pause);

    PadReader pad;
    sf::Event back;
    back.type = sf::Event::JoystickButtonPressed;
    back.joystickButton = {0, 6};
    pad.read(back);
    keyboard.events.push_back(back);
    GameInput in = keyboard.input();
    // Called directly, since run passes an empty PadReader; this pad has already read the Back
    // button.
    EXPECT_TRUE(readPlayInput(&window, in, bindings, HeldControls(), pad, rule).pause);
    PadReader classicPad(false);
    classicPad.read(back);
    EXPECT_EQ(classicPad.last().count, 0) << "the classic rule knows no Back button";
}

TEST(KeyBindings, DefaultsAreTheGameTable) {
    KeyBindings bindings;
    bindings.resetToDefaults();
    const std::map<int, Key> expected = {
        {Action::Forward, sf::Keyboard::W},  {Action::Right, sf::Keyboard::D},   {Action::Left, sf::Keyboard::A},
        {Action::Jump, sf::Keyboard::Space}, {Action::ShowView1, sf::Keyboard::Num2}, {Action::ShowView2, sf::Keyboard::Num4},
        {Action::ShowView3, sf::Keyboard::Num6},  {Action::ShowView4, sf::Keyboard::Num8}, {Action::ThrowShortest, sf::Keyboard::H},
        {Action::ThrowShort, sf::Keyboard::J},     {Action::ThrowLong, sf::Keyboard::K},    {Action::ThrowLongest, sf::Keyboard::L},
        {Action::Pause, sf::Keyboard::P},
    };
    EXPECT_EQ(bindings.keys, expected);
    // The enumeration values the table is known by.
    EXPECT_EQ(bindings.keyOf(Action::Jump), 57);
    EXPECT_EQ(bindings.keyOf(Action::ShowView4), 34);

    // Reset has to overwrite entries that exist, not only add missing ones, so two are swapped and
    // a third is changed before it runs.
    KeyBindings changed = bindings;
    std::swap(changed.keyOf(Action::Forward), changed.keyOf(Action::ThrowLongest));
    changed.keyOf(Action::Jump) = sf::Keyboard::Up;
    changed.resetToDefaults();
    EXPECT_EQ(changed.keys, expected);
}

TEST(KeyBindings, LookupInsertsAMissingActionBoundToA) {
    // A is the enumerator with value 0, which is what std::map gives a value it creates on lookup.
    // Asking for an action thus adds an entry, size 0 to 1, and the result can't be told from a
    // real binding to A.
    KeyBindings bindings;
    EXPECT_EQ(bindings.keyOf(Action::ThrowShort), sf::Keyboard::A);
    EXPECT_EQ(bindings.keys.size(), 1u);
    bindings.keyOf(Action::ThrowShort) = sf::Keyboard::Q;
    EXPECT_EQ(bindings.keyOf(Action::ThrowShort), sf::Keyboard::Q);
    bindings.resetToDefaults();
    EXPECT_EQ(bindings.keys.size(), 13u);
    EXPECT_EQ(bindings.keyOf(Action::ThrowShort), sf::Keyboard::J);
}

}  // namespace
