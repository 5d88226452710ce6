#pragma once
// A rectangle in a failed check's message as its corners, so that a place
// on the screen reads as one.
#include "core/CRect.h"

#include <ostream>

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ")";
}
