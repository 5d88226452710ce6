#pragma once
// 64 rendered LCD cells as four lines of text, so a test compares a whole
// screen at a glance. Characters read through GlyphToChar; the glyphs
// without a character show marks: '#' placeholder, '=' equals, ':' colon,
// '^' and 'v' the upper and lower limit marks, '[' ']' a built-in 16 x 16
// glyph and its number cell, '{' '}' a user one, '?' any other glyph that
// is not the blank.
#include <string>

std::string DumpHmiCells(const int* cells);
