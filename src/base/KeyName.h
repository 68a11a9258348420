#pragma once

#include <string>

// The display name of a key ("Unknow" for codes SFML does not name): what the
// controls screen shows and what the settings file keeps.
std::string keyName(int key);

// The key a name stands for, as keyName gives it; -1 for a name of no key
// ("Unknow", "KeyCount" and anything else keyName never gives).
int keyNamed(const std::string& name);
