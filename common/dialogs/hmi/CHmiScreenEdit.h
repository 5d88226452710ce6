#pragma once
// The steps both HMI text editors take on the screen they show when the user
// writes a palette entry at the cursor: the inline fields and the 16 x 16
// glyph pairs the write would cut are blanked first, then the character or
// the glyph pair is stored as device codes with the glyphs that show them.
// It works on the editor's own working copy of one screen: a device code
// and a glyph per cell. What each editor does with its whole-line fields
// and short-text screens stays the editor's.
#include "core/Types.h"

#include <functional>
#include <vector>

class CHmiScreenEdit {
public:
    static constexpr int kColumns = 16;
    static constexpr int kCells = 64;
    static constexpr int kUserGlyphByteBase = 5;   // a user glyph k is stored as the byte k + 5

    // The cells a counter field takes, from the two digits of its counter's
    // number; 0 for a counter the program does not know.
    using CounterFieldWidth = std::function<int(char high, char low)>;

    CHmiScreenEdit(BYTE* text, int* glyphs, CounterFieldWidth counterWidth);

    void BlankCells(int first, int count);
    // The cells the inline field whose marker lies in the cell takes.
    int InlineFieldWidthAt(int start) const { return InlineFieldWidthAt(m_text, start, m_counterWidth); }
    static int InlineFieldWidthAt(const BYTE* text, int start, const CounterFieldWidth& counterWidth);
    // Blanks the inline field whose marker lies in the cell, within its line.
    void RemoveFieldAt(int start);
    // Blanks every inline field that one of the `width` cells from the
    // cursor on lies in, within the cursor's line.
    void RemoveInlineFieldsAt(int cursor, int width);
    // Blanks the 16 x 16 glyph pairs the write of `width` cells at the
    // cursor would split.
    void RemoveSplitGlyphs(int cursor, int width);

    // Making room for an inline field of `width` cells at the cursor takes
    // two steps around the removal of the line's whole-line field, which
    // each editor does its own way: first the 16 x 16 glyph pairs the
    // field's first or last cell would split, then every inline field that
    // starts in columns 0 to 13 of the line, so a line holds one at most.
    void RemoveGlyphsSplitByField(int cursor, int width);
    void RemoveInlineFieldsOfLine(int line);
    // A whole-line field's bytes from the line's first cell: the marker, the
    // letter, the number as two hexadecimal digits, a blank and the type (a
    // blank for the kinds that have none). The glyphs are the caller's.
    void WriteLineField(int line, BYTE marker, char letter, int number, char type);

    void PutCharacter(int cursor, BYTE code, int glyph);
    // A glyph pair never leaves its line: in the last column nothing is
    // stored and false is answered.
    bool PutBuiltInGlyph(int cursor, int entry, BYTE code);
    bool PutUserGlyph(int cursor, int entry);

    // The character palette's entries a key pressed now writes, in turn:
    // only the printable characters 32 to 126 index the palette, so of the
    // characters the key types (two after a dead key whose accent goes onto
    // neither) each one outside them writes nothing; none for a key pressed
    // with Ctrl or Alt.
    static std::vector<int> TypedEntries(UINT key);
    // The keys the editors take as typing while the character palette is
    // chosen: digits, letters, the numeric pad and the space bar, without
    // Ctrl or Alt, whatever they write; and any other key that writes an
    // entry.
    static bool IsTypingKey(UINT key);

private:
    static bool IsEditorKey(UINT key);
    bool PutPair(int cursor, BYTE lead, BYTE code, int leadGlyph, int glyph);

    BYTE* m_text;
    int* m_glyphs;
    CounterFieldWidth m_counterWidth;
};
