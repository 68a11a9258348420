#pragma once

#include <string>

// The display name of a key ("Unknow" for codes SFML does not name): what the
// controls screen shows and what the settings file keeps.
std::string keyName(int key);

// The key a name stands for, as keyName gives it; -1 for a name of no key
// ("Unknow", "KeyCount" and anything else keyName never gives).
int keyNamed(const std::string& name);

// A key as the player reads it on the keyboard, for the help card: the digits
// above the letters as "2", the keypad's as "KEYPAD 2", the rest by plain
// names ("SPACE", "LEFT", "[", "F1"). Never written to a file: keyName is
// what the settings file keeps.
std::string keyShownName(int key);
