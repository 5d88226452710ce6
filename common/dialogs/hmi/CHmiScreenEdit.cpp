#include "dialogs/hmi/CHmiScreenEdit.h"

#include "dialogs/hmi/HmiPalettes.h"
#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphCodes.h"
#include "protocol/CRelayProtocol.h"

#include "ui/KeyState.h"

#include <algorithm>

namespace {

const int kLastColumn = CHmiScreenEdit::kColumns - 1;
// No inline field fits after column 13: its marker, letter and number take three cells.
const int kLastInlineStart = CHmiScreenEdit::kColumns - 3;
const int kCounterDigitsEnd = 4;   // a counter field's letter and number take three cells after its marker
const UINT kFirstTyped = 32;
const UINT kLastTyped = 126;

bool IsWideLead(BYTE text)
{
    return text == CHmiScreenReader::kBuiltInWide || text == CHmiScreenReader::kUserWide;
}

} // namespace

CHmiScreenEdit::CHmiScreenEdit(BYTE* text, int* glyphs, CounterFieldWidth counterWidth)
    : m_text(text), m_glyphs(glyphs), m_counterWidth(std::move(counterWidth))
{
}

void CHmiScreenEdit::BlankCells(int first, int count)
{
    for (int cell = first; cell < first + count && cell < kCells; ++cell) {
        m_text[cell] = ' ';
        m_glyphs[cell] = LcdGlyph::Blank;
    }
}

int CHmiScreenEdit::InlineFieldWidthAt(const BYTE* text, int start, const CounterFieldWidth& counterWidth)
{
    // The letter and the number lie in the field's own line.
    const int column = start % kColumns;
    if (column == kLastColumn)
        return 0;
    const char letter = char(text[start + 1]);
    if (letter != 'C')
        return CHmiScreenReader::InlineFieldWidth(letter);
    if (column > kColumns - kCounterDigitsEnd)
        return 0;
    return std::max(counterWidth(char(text[start + 2]), char(text[start + 3])), 0);
}

void CHmiScreenEdit::RemoveFieldAt(int start)
{
    const int lineEnd = (start / kColumns + 1) * kColumns;
    BlankCells(start, std::min(InlineFieldWidthAt(start), lineEnd - start));
}

void CHmiScreenEdit::RemoveInlineFieldsAt(int cursor, int width)
{
    const int lineStart = cursor / kColumns * kColumns;
    const int lineEnd = lineStart + kColumns;
    // The nearest marker before the cursor starts the only field that may
    // reach it.
    for (int back = 1; back < CHmiScreenReader::kWidestInlineField && cursor - back >= lineStart; ++back) {
        const int start = cursor - back;
        if (m_text[start] != CHmiScreenReader::kInlineField)
            continue;
        if (back < InlineFieldWidthAt(start))
            RemoveFieldAt(start);
        break;
    }
    for (int d = 0; d < width && cursor + d < lineEnd; ++d) {
        if (m_text[cursor + d] == CHmiScreenReader::kInlineField)
            RemoveFieldAt(cursor + d);
    }
}

// A pair never leaves its line, so a lead byte in the last column blanks
// only its own cell.
void CHmiScreenEdit::RemoveSplitGlyphs(int cursor, int width)
{
    const int column = cursor % kColumns;
    auto blankPair = [this](int first) { BlankCells(first, first % kColumns == kLastColumn ? 1 : 2); };
    if (IsWideLead(m_text[cursor]))
        blankPair(cursor);
    if (column > 0 && IsWideLead(m_text[cursor - 1]))
        blankPair(cursor - 1);
    if (width == 2 && column != kLastColumn && IsWideLead(m_text[cursor + 1]))
        blankPair(cursor + 1);
}

void CHmiScreenEdit::RemoveGlyphsSplitByField(int cursor, int width)
{
    const int column = cursor % kColumns;
    if (column != 0 && IsWideLead(m_text[cursor - 1]))
        BlankCells(cursor - 1, 2);
    // The field's last cell may hold a pair's first half.
    const int last = cursor + width - 1;
    if (column + width - 1 < kLastColumn && IsWideLead(m_text[last]))
        BlankCells(last, 2);
}

void CHmiScreenEdit::RemoveInlineFieldsOfLine(int line)
{
    const int lineStart = line * kColumns;
    for (int column = 0; column <= kLastInlineStart; ++column) {
        if (m_text[lineStart + column] == CHmiScreenReader::kInlineField)
            RemoveFieldAt(lineStart + column);
    }
}

void CHmiScreenEdit::WriteLineField(int line, BYTE marker, char letter, int number, char type)
{
    BYTE* text = m_text + line * kColumns;
    text[0] = marker;
    text[1] = BYTE(letter);
    text[2] = BYTE(CRelayProtocol::NibbleToHex(number / 16 % 16));
    text[3] = BYTE(CRelayProtocol::NibbleToHex(number % 16));
    text[4] = ' ';
    text[5] = BYTE(type);
}

void CHmiScreenEdit::PutCharacter(int cursor, BYTE code, int glyph)
{
    m_text[cursor] = code;
    m_glyphs[cursor] = glyph;
}

bool CHmiScreenEdit::PutBuiltInGlyph(int cursor, int entry, BYTE code)
{
    return PutPair(cursor, CHmiScreenReader::kBuiltInWide, code, LcdGlyph::BuiltInWide,
                   HmiPalettes::BuiltInPicture(entry));
}

bool CHmiScreenEdit::PutUserGlyph(int cursor, int entry)
{
    return PutPair(cursor, CHmiScreenReader::kUserWide, BYTE(entry + kUserGlyphByteBase), LcdGlyph::UserWide, entry);
}

bool CHmiScreenEdit::PutPair(int cursor, BYTE lead, BYTE code, int leadGlyph, int glyph)
{
    if (cursor % kColumns == kLastColumn)
        return false;
    m_text[cursor] = lead;
    m_text[cursor + 1] = code;
    m_glyphs[cursor] = leadGlyph;
    m_glyphs[cursor + 1] = glyph;
    return true;
}

std::vector<int> CHmiScreenEdit::TypedEntries(UINT key)
{
    std::vector<int> entries;
    const CString typed = TypedCharactersOfKey(key);
    for (const char ch : typed.str()) {
        const UINT character = static_cast<unsigned char>(ch);
        if (character >= kFirstTyped && character <= kLastTyped)
            entries.push_back(int(character - kFirstTyped));
    }
    return entries;
}

bool CHmiScreenEdit::IsTypingKey(UINT key)
{
    return IsEditorKey(key) || !TypedEntries(key).empty();
}

// The keys that stay the editor's whatever the layout makes of them: one
// whose character the display cannot hold (a dead key's accent before the
// space bar, a letter of another script) writes nothing, and reaches no
// control of the dialog either.
bool CHmiScreenEdit::IsEditorKey(UINT key)
{
    const bool digit = key >= '0' && key <= '9';
    const bool letter = key >= 'A' && key <= 'Z';
    const bool padDigit = key >= VK_NUMPAD0 && key <= VK_NUMPAD9;
    return (digit || letter || padDigit || key == VK_SPACE) && !IsCommandChordHeld();
}
