#pragma once
// Characters, hexadecimal digits and values as the relay's LCD glyph codes
// and back, as both editors' emulated panels, the HMI screens and the
// panel pages write them into their cells.

// '0'-'9', letters, '-', '.' and ':' as their LCD glyphs; every other
// character, bytes of 128 and above included, the blank.
int CharToGlyph(char c);
// Any byte by the character rule (code + 247), for hexadecimal fields.
int HexCharToGlyph(char c);
// The character a glyph shows: digits, letters, '.' and '-' (the ladder
// editor's wire glyph reads as '-' too); every other glyph, the colon
// included, a blank.
char GlyphToChar(int glyph);
// 10-15 as 'A'-'F'; any other value v as the character (v + 48) mod 256, so
// 0-9 give the digits.
int HexDigitToGlyph(int value);
// The digit of a digit glyph; any other glyph counts from 'A' = 10 onwards,
// so 'A'-'F' give 10-15. Other glyphs are not checked.
int GlyphToHexValue(int glyph);
