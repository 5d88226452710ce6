#pragma once
// The colours the ladder view tests find in what the view paints.
#include "core/Types.h"

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kMagenta = RGB(255, 0, 255);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
