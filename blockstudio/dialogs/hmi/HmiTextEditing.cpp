// Editing the current screen at the cursor: writing a palette entry, and
// keeping 16 x 16 glyph pairs and value fields whole around the write.
#include "dialogs/hmi/CHmiTextDlg.h"

#include "hmi/CHmiScreenReader.h"
#include "blocks/hmi/HmiFieldBlocks.h"
#include "view/CTamblePCView.h"

#include <algorithm>

namespace {

const int kColumns = HmiScreenRecord::kColumns;
const int kCells = HmiScreenRecord::kCells;
const int kLastColumn = kColumns - 1;
const BYTE kBuiltInWideByte = CHmiScreenReader::kBuiltInWide;
const BYTE kUserWideByte = CHmiScreenReader::kUserWide;
const BYTE kInlineField = CHmiScreenReader::kInlineField;
const int kUserGlyphByteBase = 5;   // a user glyph k is stored as k + 5

bool IsWideLead(BYTE text)
{
    return text == kBuiltInWideByte || text == kUserWideByte;
}

bool IsRowField(BYTE marker)
{
    return marker == CHmiScreenReader::kParameterRow || marker == CHmiScreenReader::kCurrentRow;
}

bool IsClockPresetRow(const HmiScreenRecord& record, int row)
{
    return record.RowMarker(row) == CHmiScreenReader::kParameterRow && record.m_achText[row * kColumns + 1] == 'R';
}

} // namespace

void CHmiTextDlg::PutPaletteEntry(int entry)
{
    HmiScreenRecord& record = Current();
    const int p = m_nCursor;
    if (m_nPalette == kCharacters) {
        if (m_bShortText && p < kColumns) {
            if (p == 0)
                m_nCursor = 1;
            if (entry < HmiPalettes::kFirstDigitEntry || entry > HmiPalettes::kLastDigitEntry)
                return;
        }
        record.m_anGlyph[m_nCursor] = m_anPaletteGlyph[entry];
        record.m_achText[m_nCursor] = m_abCharCode[entry];
        return;
    }
    if (p % kColumns == kLastColumn)
        return;
    if (m_nPalette == kBuiltInGlyphs) {
        record.m_anGlyph[p] = LcdGlyph::BuiltInWide;
        record.m_anGlyph[p + 1] = HmiPalettes::BuiltInPicture(entry);
        record.m_achText[p] = kBuiltInWideByte;
        record.m_achText[p + 1] = m_abWideCode[entry];
    } else {
        record.m_anGlyph[p] = LcdGlyph::UserWide;
        record.m_anGlyph[p + 1] = entry;
        record.m_achText[p] = kUserWideByte;
        record.m_achText[p + 1] = BYTE(entry + kUserGlyphByteBase);
    }
    ++m_nCursor;
}

void CHmiTextDlg::BreakWideGlyphAtCursor()
{
    HmiScreenRecord& record = Current();
    const int p = m_nCursor;
    const int column = p % kColumns;
    // A pair never leaves its row, so a lead byte in the last column
    // blanks only its own cell.
    auto blankPair = [&record](int first) {
        record.BlankCell(first);
        if (first % kColumns != kLastColumn)
            record.BlankCell(first + 1);
    };
    if (IsWideLead(record.m_achText[p]))
        blankPair(p);
    if (column != 0 && IsWideLead(record.m_achText[p - 1]))
        blankPair(p - 1);
    if (m_nPalette != kCharacters && column != kLastColumn && IsWideLead(record.m_achText[p + 1]))
        blankPair(p + 1);
}

int CHmiTextDlg::InlineFieldWidthAt(int start) const
{
    const HmiScreenRecord& record = m_Screens[size_t(m_nScreen)];
    // The letter and the number lie in the field's own row.
    const int column = start % kColumns;
    if (column == kLastColumn)
        return 0;
    const char letter = char(record.m_achText[start + 1]);
    if (letter != 'C')
        return CHmiScreenReader::InlineFieldWidth(letter);
    if (!m_pView || column > kColumns - 4)
        return 0;
    const int number = 16 * HexCharToValue(char(record.m_achText[start + 2]))
                       + HexCharToValue(char(record.m_achText[start + 3]));
    return std::max(HmiFieldBlocks::CounterFieldWidthOf(m_pView->m_Items.m_items, number), 0);
}

void CHmiTextDlg::EraseField(int start)
{
    const int width = InlineFieldWidthAt(start);
    const int rowEnd = (start / kColumns + 1) * kColumns;
    for (int c = start; c < start + width && c < rowEnd; ++c)
        Current().BlankCell(c);
}

void CHmiTextDlg::EraseOverlappedFields(int count)
{
    const HmiScreenRecord& record = Current();
    const int p = m_nCursor;
    const int row = p / kColumns;
    for (int i = 0; i < CHmiScreenReader::kWidestInlineField && p - i >= row * kColumns; ++i) {
        if (record.m_achText[p - i] != kInlineField)
            continue;
        if (i < InlineFieldWidthAt(p - i))
            EraseField(p - i);
        break;
    }
    for (int d = 0; d < count && p + d < (row + 1) * kColumns; ++d) {
        if (record.m_achText[p + d] == kInlineField)
            EraseField(p + d);
    }
}

void CHmiTextDlg::ClearFieldRow(int /*first*/, int mode)
{
    HmiScreenRecord& record = Current();
    const int row = m_nCursor / kColumns;
    auto clearClockPresets = [&record]() {
        for (int r = 0; r < HmiScreenRecord::kRows; ++r) {
            if (IsClockPresetRow(record, r))
                record.BlankRow(r);
            record.m_anRowFlag[r] = 0;
        }
    };
    if (IsRowField(record.RowMarker(row))) {
        if (IsClockPresetRow(record, row)) {
            clearClockPresets();
        } else {
            record.BlankRow(row);
            record.m_anRowFlag[row] = 0;
        }
    } else if (record.RowMarker(row) == CHmiScreenReader::kShortText) {
        record.BlankRow(row);
        m_bShortText = 0;
    }
    if (mode == 3)
        clearClockPresets();
}

void CHmiTextDlg::WritePaletteEntry(int entry, int cells, bool clearsShortTextRow)
{
    const BYTE marker = Current().RowMarker(m_nCursor / kColumns);
    if (IsRowField(marker)) {
        ClearFieldRow(5, cells);
    } else {
        if (clearsShortTextRow && marker == CHmiScreenReader::kShortText)
            ClearFieldRow(5, cells);
        EraseOverlappedFields(cells);
    }
    BreakWideGlyphAtCursor();
    PutPaletteEntry(entry);
    AdvanceCursor();
    RepaintLcd();
    m_bModified = 1;
}

void CHmiTextDlg::AdvanceCursor()
{
    m_nCursor = (m_nCursor + 1) % kCells;
}
