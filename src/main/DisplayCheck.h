#pragma once

// The game draws in an X window; without a display SFML would abort inside
// the first texture it makes. True when the display in DISPLAY answers;
// otherwise one line on standard error says which display could not be opened.
bool displayReachable();
