#pragma once
// The colours the drawing tests paint with and read back.
#include "core/Types.h"

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(250, 0, 0);
