#pragma once
// The emulated relay's analog read-outs: each input's value as four
// characters, one in each of its digit cells. The cells are smaller than an
// LCD glyph, so the characters are drawn in a font of the cells' height (an
// LCD glyph squeezed into them loses its rows), white as the LCD's.
#include "core/CString.h"
#include "core/Types.h"

class CDC;

// Draws the characters of `text` into `cells` (one cell a character, as
// many as `count`); the device context's font, colour and mode come back
// as they were.
void DrawAnalogReadoutText(CDC& dc, const CString& text, const RECT* cells, int count);
