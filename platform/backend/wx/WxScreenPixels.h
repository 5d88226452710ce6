#pragma once
// The pixels of a window's client area as the X server shows them, read
// on a connection of their own, for the smoke tests' sight of the screen.
#include <functional>

class wxWindow;

// Calls `visit` with each pixel (0xRRGGBB), row by row; FALSE when the
// window has no area on the screen or the server could not be read.
bool VisitScreenPixels(wxWindow* window, const std::function<void(unsigned long pixel)>& visit);

// Folds one pixel into a digest of a picture, started at kPixelDigestStart.
const unsigned long long kPixelDigestStart = 1469598103934665603ull;
inline unsigned long long FoldPixel(unsigned long long digest, unsigned long pixel)
{
    return (digest ^ pixel) * 1099511628211ull;
}
