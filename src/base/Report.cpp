#include "base/Report.h"

#include <iostream>

void reportProblem(const std::string& message) { std::cerr << "zorbelline: " << message << std::endl; }

void reportFontMissing() { std::cerr << "Couldn't load font" << std::endl; }
