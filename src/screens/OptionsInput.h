#pragma once

#include "base/GameInput.h"
#include "base/PadInput.h"
#include "screens/MenuScreens.h"

// What one event on the options screen asks the game flow to do.
enum class OptionsOutcome { Stay, OpenControls, ApplyAndPlay, Exit, OpenBestGames };

// Tests the keyboard (Up, Down, Left, Right, Return, first one down wins) for
// one event taken on the options screen; an event that pressed a pad control
// acts as that control's menu key instead. Close events are the caller's.
OptionsOutcome handleOptionsEvent(MenuScreens& screens, GameInput& input, PadControl padPress = PadControl::None);
