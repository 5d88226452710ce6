// An HMI line as an older relay keeps it: 12 characters, with the inline
// fields' numbers of one digit.
#include "frames/OldElementFrames.h"
#include "frames/OldElementFieldLists.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kLineBytes = 16;
constexpr int kOldLineChars = 12;
// The copy an inline field is shortened on: a field at the last position
// scanned may blank five bytes past it, which stay inside the copy.
constexpr int kLineCopyBytes = 18;
constexpr int kLastFieldPos = 12;
constexpr BYTE kInlineField = 0xF2;
constexpr BYTE kWholeLineField = 0xF0;
constexpr BYTE kWholeLineFieldAlt = 0xF1;
constexpr BYTE kUserGlyphEscape = 0xFF;
constexpr BYTE kUserGlyphEscapeAlt = 0xFE;

void Blank(BYTE* copy, int from, int count)
{
    std::fill(copy + from, copy + from + count, BYTE(' '));
}

// The bytes from `from` to the line's end one place left.
void MoveLeft(BYTE* copy, int from)
{
    std::memmove(copy + from - 1, copy + from, size_t(kLineBytes - from));
}

// One inline field at i of the copy, by its letter.
void ShortenField(BYTE* copy, int i)
{
    switch (copy[i + 1]) {
    case 'T':
        if (i > 7)
            return Blank(copy, i, 5);
        copy[i + 2] = copy[i + 3];
        copy[i + 3] = '#';
        copy[i + 4] = '#';
        return;
    case 'C':
        if (i > 6)
            return Blank(copy, i, 5);
        copy[i + 2] = copy[i + 3];
        copy[i + 3] = '#';
        return;
    case 'A':
        if (i > 8)
            return Blank(copy, i, 5);
        copy[i + 2] = copy[i + 3];
        copy[i + 3] = '#';
        MoveLeft(copy, i + 5);
        return;
    case 'I':
    case 'Z':
    case 'M':
    case 'X':
        if (i > 8)
            return Blank(copy, i, 4);
        copy[i + 2] = copy[i + 3];
        MoveLeft(copy, i + 4);
        return;
    case 'N':
        return Blank(copy, i, 4);
    case 'O':
    case 'W':
        return Blank(copy, i, 6);
    }
}

void ConvertInlineFields(const BYTE* line, BYTE* out)
{
    BYTE copy[kLineCopyBytes] = {};
    std::memcpy(copy, line, kLineBytes);
    for (int i = 0; i <= kLastFieldPos; ++i)
        if (copy[i] == kInlineField)
            ShortenField(copy, i);
    std::memcpy(out, copy, kOldLineChars);
}

// The line without its third byte; an "O" or "W" field the older relay
// does not show is blanked.
void ConvertWholeLineField(const BYTE* line, BYTE* out)
{
    out[0] = line[0];
    out[1] = line[1];
    std::memcpy(out + 2, line + 3, kOldLineChars - 2);
    if (line[0] == kWholeLineField && line[1] == 'O')
        std::fill(out, out + 6, BYTE(' '));
    if (line[0] == kWholeLineFieldAlt && (line[1] == 'O' || line[1] == 'W'))
        std::fill(out, out + 4, BYTE(' '));
}

bool HasInlineField(const BYTE* line)
{
    return std::find(line, line + kLastFieldPos + 1, kInlineField) != line + kLastFieldPos + 1;
}

bool IsWholeLineField(const BYTE* line)
{
    return line[0] == kWholeLineField || line[0] == kWholeLineFieldAlt;
}

// A 0 goes out as ' ', except the index of a user glyph.
void BlankZeros(BYTE* chars)
{
    for (int i = 0; i < kOldLineChars; ++i)
        if (chars[i] == 0 && (i == 0 || chars[i - 1] != kUserGlyphEscape))
            chars[i] = ' ';
}

} // namespace

void ConvertHmiLineForOldRelay(const BYTE* line, BYTE* out)
{
    if (HasInlineField(line)) {
        ConvertInlineFields(line, out);
    } else if (IsWholeLineField(line)) {
        ConvertWholeLineField(line, out);
    } else {
        std::memcpy(out, line, kOldLineChars);
        // A glyph escape whose index would be cut off.
        if (out[kOldLineChars - 1] == kUserGlyphEscape || out[kOldLineChars - 1] == kUserGlyphEscapeAlt)
            out[kOldLineChars - 1] = ' ';
    }
    BlankZeros(out);
}

void BlankOldHmiPlainZeros(BYTE* screen)
{
    for (int line = 0; line < 4; ++line) {
        BYTE* text = screen + kLineBytes * line;
        if (!HasInlineField(text) && !IsWholeLineField(text))
            BlankZeros(text);
    }
}
