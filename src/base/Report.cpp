#include "base/Report.h"

#include <iostream>

// One write per line: the picture decoder's thread reports too.
void reportProblem(const std::string& message) { std::cerr << ("zorbelline: " + message + "\n") << std::flush; }

void reportFontMissing() { std::cerr << "Couldn't load font" << std::endl; }
