#pragma once
// A line of the sixteen-character screen with nothing on it.
#include <string>

inline const std::string kBlankLine(16, ' ');
