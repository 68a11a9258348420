#pragma once

#include <cstdint>

// How play reads the player's keys and pad. Sessions recorded before the game
// paused and counted taps replay by the classic rule, so that they play as
// they were recorded; each later rule keeps every rule before it.
enum class InputRule : uint8_t {
    // A key press refreshes what is held from the keyboard as it is at that
    // moment; nothing pauses play, F1 and the full-screen keys do nothing in play.
    Classic = 0,
    // Also: a key pressed and let go between two frames counts as held for one
    // frame; the window losing the focus, the pause key or the pad's Back pause play;
    // F1 shows the help card; Alt+Enter and F11 switch full screen.
    Fair = 1,
    // Also: a tap counts on every screen that waits for a key; play never
    // starts or resumes without the focus; the game's own keys cannot be
    // bound; the options screen offers the guide and the best games.
    Guided = 2,
};
// The rule every game played now uses, and new recordings hold.
constexpr InputRule kNewestInputRule = InputRule::Guided;
