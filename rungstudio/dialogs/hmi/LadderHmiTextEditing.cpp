// Editing the shown screen at the cursor: a palette entry written there,
// with the fields and 16 x 16 glyph pairs it would break removed first, and
// the keys typed while the character palette is chosen.
#include "dialogs/hmi/CLadderHmiTextDlg.h"

#include "grid/HmiScreenFields.h"
#include "view/CQM5LADDERView.h"

#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphCodes.h"

#include "ui/KeyState.h"

#include <algorithm>

namespace {

const int kLastColumn = CLadderHmiTextDlg::kColumns - 1;
const int kNarrowCounterField = 4;
const int kWideCounterField = 6;
const int kUserGlyphByteBase = 5;   // a user glyph k is stored as the byte k + 5
const int kFarthestFieldStart = 5;  // an inline field covers at most this many cells after its marker
const UINT kNumPad0 = 0x60;
const UINT kNumPad9 = 0x69;
const int kFirstTyped = 32;
const int kLastTyped = 126;

bool IsWideLead(BYTE text)
{
    return text == CHmiScreenReader::kBuiltInWide || text == CHmiScreenReader::kUserWide;
}

bool IsTypingKey(UINT key)
{
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= kNumPad0 && key <= kNumPad9)
           || key == VK_SPACE;
}

} // namespace

void CLadderHmiTextDlg::BlankCells(int first, int count)
{
    for (int cell = first; cell < first + count && cell < kCells; ++cell) {
        m_abText[m_nScreen][cell] = ' ';
        m_anCellGlyph[m_nScreen][cell] = LcdGlyph::Blank;
    }
}

void CLadderHmiTextDlg::RemoveLineField(int line)
{
    const BYTE* text = m_abText[m_nScreen];
    const int first = line * kColumns;
    const bool clockValue = text[first] == CHmiScreenReader::kParameterRow && text[first + 1] == 'R';
    if (!clockValue) {
        BlankCells(first, kColumns);
        return;
    }
    for (int other = 0; other < CHmiScreenReader::kRows; ++other) {
        const int start = other * kColumns;
        if (text[start] == CHmiScreenReader::kParameterRow && text[start + 1] == 'R')
            BlankCells(start, kColumns);
    }
}

// The cells an inline field starting at the cell takes; 0 for a counter the
// program has no record of.
int CLadderHmiTextDlg::InlineFieldWidthAt(int start) const
{
    if (start % kColumns == kLastColumn)
        return 0;
    const BYTE* text = m_abText[m_nScreen];
    const char letter = char(text[start + 1]);
    if (letter != 'C')
        return CHmiScreenReader::InlineFieldWidth(letter);
    if (!m_pView || start % kColumns > kColumns - 4)
        return 0;
    const int number = CharDigitValue(char(text[start + 2])) * 16 + CharDigitValue(char(text[start + 3]));
    const BYTE* record = m_pView->m_CounterTable.Record(number);
    if (!record)
        return 0;
    return record[1] >> 4 == kHmiGateTimeCounterMode ? kNarrowCounterField : kWideCounterField;
}

void CLadderHmiTextDlg::RemoveInlineFieldsAt(int width)
{
    const BYTE* text = m_abText[m_nScreen];
    const int lineStart = m_nCursor / kColumns * kColumns;
    const int lineEnd = lineStart + kColumns;
    auto removeField = [&](int start) {
        const int extent = InlineFieldWidthAt(start);
        BlankCells(start, std::min(extent, lineEnd - start));
    };
    for (int back = 1; back <= kFarthestFieldStart && m_nCursor - back >= lineStart; ++back) {
        const int start = m_nCursor - back;
        if (text[start] != CHmiScreenReader::kInlineField)
            continue;
        if (back < InlineFieldWidthAt(start))
            removeField(start);
        break;
    }
    for (int d = 0; d < width && m_nCursor + d < lineEnd; ++d) {
        if (text[m_nCursor + d] == CHmiScreenReader::kInlineField)
            removeField(m_nCursor + d);
    }
}

void CLadderHmiTextDlg::RemoveSplitGlyphs(int width)
{
    const BYTE* text = m_abText[m_nScreen];
    const int column = m_nCursor % kColumns;
    if (IsWideLead(text[m_nCursor]))
        BlankCells(m_nCursor, column == kLastColumn ? 1 : 2);
    if (column > 0 && IsWideLead(text[m_nCursor - 1]))
        BlankCells(m_nCursor - 1, 2);
    if (width == 2 && column != kLastColumn && IsWideLead(text[m_nCursor + 1]))
        BlankCells(m_nCursor + 1, column + 1 == kLastColumn ? 1 : 2);
}

void CLadderHmiTextDlg::StoreEntry(int entry)
{
    BYTE* text = m_abText[m_nScreen];
    int* glyphs = m_anCellGlyph[m_nScreen];
    const int p = m_nCursor;
    if (m_nPaletteMode == kCharacters) {
        text[p] = m_abCharCode[entry];
        glyphs[p] = m_anCharGlyph[entry];
        return;
    }
    // A 16 x 16 glyph never leaves its line.
    if (p % kColumns == kLastColumn)
        return;
    if (m_nPaletteMode == kFixedGlyphs) {
        text[p] = CHmiScreenReader::kBuiltInWide;
        text[p + 1] = m_abFixedCode[entry];
        glyphs[p] = LcdGlyph::BuiltInWide;
        glyphs[p + 1] = HmiPalettes::BuiltInPicture(entry);
    } else {
        text[p] = CHmiScreenReader::kUserWide;
        text[p + 1] = BYTE(entry + kUserGlyphByteBase);
        glyphs[p] = LcdGlyph::UserWide;
        glyphs[p + 1] = entry;
    }
    ++m_nCursor;
}

void CLadderHmiTextDlg::WriteEntry(int entry, int width)
{
    const int line = m_nCursor / kColumns;
    const BYTE marker = m_abText[m_nScreen][line * kColumns];
    if (marker == CHmiScreenReader::kParameterRow || marker == CHmiScreenReader::kCurrentRow) {
        RemoveLineField(line);
    } else {
        if (marker == CHmiScreenReader::kShortText)
            BlankCells(0, kColumns);
        RemoveInlineFieldsAt(width);
    }
    RemoveSplitGlyphs(width);
    StoreEntry(entry);
    m_nCursor = (m_nCursor + 1) % kCells;
    m_bModified = 1;
    RepaintLcd();
}

BOOL CLadderHmiTextDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && m_nPaletteMode == kCharacters && IsTypingKey(UINT(pMsg->wParam))) {
        TypeKey(UINT(pMsg->wParam));
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CLadderHmiTextDlg::TypeKey(UINT key)
{
    const int character = key >= kNumPad0 ? '0' + int(key - kNumPad0) : CharacterOfKey(key);
    // Only the printable characters index the palette.
    if (character < kFirstTyped || character > kLastTyped)
        return;
    WriteEntry(character - kFirstTyped, 1);
}
