#pragma once

#include <string>

// The display name of a key ("Unknow" for codes SFML does not name): what the
// controls screen shows and what the settings file keeps.
std::string keyName(int key);
