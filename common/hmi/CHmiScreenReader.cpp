/*
 * Splits a screen of 4 x 16 characters into elements that cover each row without gaps or overlaps.
 * A row-field marker in the first byte makes the whole row one field; otherwise the row is walked
 * by the width of each element found. At each cell an inline field is tried first, then a glyph
 * pair, then a single character, so the walk advances by at least one cell.
 */
#include "hmi/CHmiScreenReader.h"

#include "protocol/HexDigits.h"

#include <algorithm>
#include <utility>

namespace {

// A field's marker, letter and two number characters: a field with fewer
// bytes left in its row cannot be read.
const int kFieldHead = 4;
const int kCounterWide = 6;
const int kCounterNarrow = 4;

} // namespace

// Keeps the pointer, not a copy: the text must outlive the reader and hold 64 bytes for a full
// screen.
CHmiScreenReader::CHmiScreenReader(const char* text, CounterWidthOf counterWidth)
    : m_text(text), m_counterWidth(std::move(counterWidth))
{
}

int CHmiScreenReader::InlineFieldWidth(char letter)
{
    switch (letter) {
    case 'I': case 'X': case 'M': case 'N': case 'Z': return 4;
    case 'A': case 'T': return 5;
    // ReadInlineField does not use this value; it asks CounterFieldWidth instead.
    case 'C': return kCounterWide;
    case 'D': case 'O': return 6;
    case 'W': return 7;
    default: return 0;
    }
}

std::vector<HmiElement> CHmiScreenReader::ReadScreen() const
{
    std::vector<HmiElement> elements;
    for (int row = 0; row < kRows; ++row) {
        const std::vector<HmiElement> rowElements = ReadRow(row);
        elements.insert(elements.end(), rowElements.begin(), rowElements.end());
    }
    return elements;
}

std::vector<HmiElement> CHmiScreenReader::ReadRow(int row) const
{
    const int first = row * kColumns;
    const BYTE marker = At(first);
    if (marker == kParameterRow || marker == kCurrentRow)
        return {ReadRowField(first)};
    std::vector<HmiElement> elements;
    int cell = first;
    if (marker == kShortText) {
        HmiElement shortText;
        shortText.kind = HmiElement::ShortText;
        shortText.cell = first;
        shortText.byte = marker;
        elements.push_back(shortText);
        // The marker takes a cell of its own, so the text starts at column 1.
        ++cell;
    }
    const int rowEnd = first + kColumns;
    while (cell < rowEnd) {
        elements.push_back(ReadTextElement(cell, rowEnd));
        cell += elements.back().width;
    }
    return elements;
}

HmiElement CHmiScreenReader::ReadRowField(int first) const
{
    HmiElement field;
    field.kind = HmiElement::RowField;
    field.cell = first;
    field.width = kColumns;
    field.byte = At(first);
    field.letter = m_text[first + 1];
    field.digits[0] = m_text[first + 2];
    field.digits[1] = m_text[first + 3];
    // Not checked: '3' gives 3, but a character that is no digit gives a value outside 0-9.
    field.sub = m_text[first + 5] - '0';
    return field;
}

HmiElement CHmiScreenReader::ReadTextElement(int cell, int rowEnd) const
{
    HmiElement element;
    element.cell = cell;
    element.byte = At(cell);
    const bool pairFits = cell + 1 < rowEnd;
    // A failed read has changed nothing in element, so the marker stays a one-cell character.
    if (element.byte == kInlineField && ReadInlineField(cell, rowEnd, element))
        return element;
    if ((element.byte == kBuiltInWide || element.byte == kUserWide) && pairFits) {
        element.kind = element.byte == kBuiltInWide ? HmiElement::BuiltInWide : HmiElement::UserWide;
        // Replaces the marker with the index byte, so the kind must be chosen before this.
        element.byte = At(cell + 1);
        element.width = 2;
    }
    return element;
}

bool CHmiScreenReader::ReadInlineField(int cell, int rowEnd, HmiElement& field) const
{
    if (rowEnd - cell < kFieldHead)
        return false;
    const char letter = m_text[cell + 1];
    const int width = letter == 'C' ? CounterFieldWidth(cell, rowEnd) : InlineFieldWidth(letter);
    if (width == 0)
        return false;
    field.kind = HmiElement::InlineField;
    field.letter = letter;
    field.digits[0] = m_text[cell + 2];
    field.digits[1] = m_text[cell + 3];
    // A 'W' field at column 12 gets 4 cells instead of 7, as the row ends there.
    field.width = std::min(width, rowEnd - cell);
    return true;
}

// While its counter exists a counter field is as wide as the counter's mode
// makes it; a field whose counter is gone keeps the width of its own bytes.
int CHmiScreenReader::CounterFieldWidth(int cell, int rowEnd) const
{
    const int number = HexCharPairValue(m_text + cell + 2);
    // Without a callback the counter counts as gone.
    const int width = m_counterWidth ? m_counterWidth(number) : -1;
    if (width > 0)
        return width;
    // The bound is tested first, so no byte of the next row is read: a field at column 11 would
    // need 17 columns and is narrow.
    const bool placeholders = cell + kCounterWide <= rowEnd && m_text[cell + 4] == '#'
                              && m_text[cell + 5] == '#';
    return placeholders ? kCounterWide : kCounterNarrow;
}
