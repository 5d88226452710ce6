#pragma once
// The small steps the Up and Down keys share: a value in its ring, a digit
// glyph and one digit of a five-digit value within the value's range.

// value + 1 (up) or - 1, wrapping from one end of low..high to the other.
int StepInRing(int value, int up, int low, int high);
bool IsDigitGlyph(int glyph);

// Up raises the digit (9 wraps to 0) and takes 0 when the value would leave
// the range; Down lowers it (0 wraps to 9) and goes on lowering while the
// value lies outside the range. A Down that finds no digit in range leaves
// the digit as it was.
// `digitGlyphs`: five digit glyph cells, the ten-thousands first; `index`
// 0-4; `negative` the value's sign. False when a cell holds no digit.
bool StepDigitInRange(int* digitGlyphs, int index, int up, bool negative, int low, int high);
// The value of five digit glyph cells with the sign.
int DigitGlyphsValue(const int* digitGlyphs, bool negative);
