#pragma once
// Reads the 64 text bytes of an HMI screen into its elements, row by row.
// Every reader of a screen (the panel's rendering, the reference check after
// edits, the editor, printing) goes through it, so all of them agree on
// where a field starts and ends. A screen comes from a program file, so a
// field or a glyph pair never runs past its row, and a record that cannot
// be read is taken as plain characters.
#include "hmi/HmiElement.h"

#include <functional>
#include <vector>

class CHmiScreenReader {
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 16;
    static constexpr int kCells = kRows * kColumns;

    static constexpr BYTE kParameterRow = 0xF0;
    static constexpr BYTE kCurrentRow = 0xF1;
    static constexpr BYTE kInlineField = 0xF2;
    static constexpr BYTE kShortText = 0xF3;
    static constexpr BYTE kUserWide = 0xFE;
    static constexpr BYTE kBuiltInWide = 0xFF;

    // The cells an inline field of the counter with this number takes, as
    // the counter's mode makes it in each editor, or -1 when no such
    // counter exists.
    using CounterWidthOf = std::function<int(int number)>;

    CHmiScreenReader(const char* text, CounterWidthOf counterWidth);

    std::vector<HmiElement> ReadRow(int row) const;
    std::vector<HmiElement> ReadScreen() const;

    // Bytes an inline field of the kind letter takes; 0 for a letter that
    // makes no field. A counter field's width depends on its counter.
    static int InlineFieldWidth(char letter);
    // The widest inline field ('W'): a cell is inside a field that starts
    // at most this many cells minus one before it.
    static constexpr int kWidestInlineField = 7;

private:
    BYTE At(int cell) const { return BYTE(m_text[cell]); }
    HmiElement ReadRowField(int first) const;
    // The element that starts at the cell, which lies in a text row.
    HmiElement ReadTextElement(int cell, int rowEnd) const;
    bool ReadInlineField(int cell, int rowEnd, HmiElement& field) const;
    int CounterFieldWidth(int cell, int rowEnd) const;

    const char* m_text;
    CounterWidthOf m_counterWidth;
};
