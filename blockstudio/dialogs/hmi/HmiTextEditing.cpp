// Editing the current screen at the cursor: writing a palette entry, and
// keeping 16 x 16 glyph pairs and value fields whole around the write.
#include "dialogs/hmi/CHmiTextDlg.h"

#include "hmi/CHmiScreenReader.h"
#include "blocks/hmi/HmiFieldBlocks.h"
#include "view/CTamblePCView.h"

namespace {

const int kColumns = HmiScreenRecord::kColumns;
const int kCells = HmiScreenRecord::kCells;

bool IsRowField(BYTE marker)
{
    return marker == CHmiScreenReader::kParameterRow || marker == CHmiScreenReader::kCurrentRow;
}

// A clock preset is told from other parameter rows by the letter R in the cell after the row
// marker.
bool IsClockPresetRow(const HmiScreenRecord& record, int row)
{
    return record.RowMarker(row) == CHmiScreenReader::kParameterRow && record.m_achText[row * kColumns + 1] == 'R';
}

} // namespace

// The edit object is built anew for each use, so it works on the arrays of the screen that is
// current at that moment.
CHmiScreenEdit CHmiTextDlg::ScreenEdit()
{
    HmiScreenRecord& record = Current();
    return CHmiScreenEdit(record.m_achText, record.m_anGlyph, CounterWidth());
}

// The callback receives the two hexadecimal digits of a block number, so '1' and '2' mean 18. It
// captures the dialog and must not outlive it.
CHmiScreenEdit::CounterFieldWidth CHmiTextDlg::CounterWidth() const
{
    return [this](char high, char low) {
        if (!m_pView)
            return 0;
        const int number = 16 * HexCharToValue(high) + HexCharToValue(low);
        return HmiFieldBlocks::CounterFieldWidthOf(m_pView->m_Items.m_items, number);
    };
}

// For a wide glyph that was stored, the cursor moves on one cell here and another in
// AdvanceCursor, so from cell 4 it ends on cell 6.
void CHmiTextDlg::PutPaletteEntry(int entry)
{
    CHmiScreenEdit edit = ScreenEdit();
    if (m_nPalette == kCharacters) {
        // In the top row of a short-text screen the marker in cell 0 must survive, so the write
        // moves to cell 1, and only the digit entries are accepted.
        if (m_bShortText && m_nCursor < kColumns) {
            if (m_nCursor == 0)
                m_nCursor = 1;
            if (entry < HmiPalettes::kFirstDigitEntry || entry > HmiPalettes::kLastDigitEntry)
                return;
        }
        edit.PutCharacter(m_nCursor, m_abCharCode[entry], m_anPaletteGlyph[entry]);
        return;
    }
    const bool stored = m_nPalette == kBuiltInGlyphs ? edit.PutBuiltInGlyph(m_nCursor, entry, m_abWideCode[entry])
                                                     : edit.PutUserGlyph(m_nCursor, entry);
    if (stored)
        ++m_nCursor;
}

int CHmiTextDlg::InlineFieldWidthAt(int start) const
{
    return CHmiScreenEdit::InlineFieldWidthAt(m_Screens[size_t(m_nScreen)].m_achText, start, CounterWidth());
}

void CHmiTextDlg::ClearFieldRow(int /*first*/, int mode)
{
    HmiScreenRecord& record = Current();
    const int row = m_nCursor / kColumns;
    // A clock preset takes up more than one row, so removing one row of it means removing them
    // all, together with the continuation flags of the whole screen.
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
        // With the marker blanked the screen is no longer a short-text one, and the member has to
        // follow or PutPaletteEntry would go on restricting the top row.
        m_bShortText = 0;
    }
    if (mode == 3)
        clearClockPresets();
}

// Whatever the new entry would cut into is removed before it is written. A row field owns its
// whole row, so the row is cleared; elsewhere only inline fields touched by the written cells go.
void CHmiTextDlg::WritePaletteEntry(int entry, int cells, bool clearsShortTextRow)
{
    const BYTE marker = Current().RowMarker(m_nCursor / kColumns);
    if (IsRowField(marker)) {
        ClearFieldRow(5, cells);
    } else {
        if (clearsShortTextRow && marker == CHmiScreenReader::kShortText)
            ClearFieldRow(5, cells);
        ScreenEdit().RemoveInlineFieldsAt(m_nCursor, cells);
    }
    // PaintLcd takes the cell after a wide code as a picture number, so a leftover first half
    // would make it read the new character as a picture.
    ScreenEdit().RemoveSplitGlyphs(m_nCursor, cells);
    PutPaletteEntry(entry);
    AdvanceCursor();
    RepaintLcd();
    m_bModified = 1;
}

void CHmiTextDlg::AdvanceCursor()
{
    // After the last cell, 63, the cursor returns to cell 0.
    m_nCursor = (m_nCursor + 1) % kCells;
}
