// The HMI/Text editor's mouse and keyboard: a click on the LCD moves the
// cursor, a click on the palette writes its entry at the cursor, and keys
// typed while the character palette is chosen write their characters.
#include "dialogs/hmi/CHmiTextDlg.h"

#include "hmi/CHmiScreenReader.h"

#include "ui/Afx.h"
#include "ui/MouseCapture.h"

#include "fbd_hmi_dialog_ids.h"

namespace {

// The line separates the two areas in both layouts: the LCD ends at 178 or 140, and the palette
// starts at 355 or 305.
const int kLcdBottom = 200;          // clicks above this line aim at the LCD

// The count must not exceed the number of cells. PtInRect leaves out the right and bottom edges,
// so a point there or in a gap between cells gives -1.
int HitTest(const std::deque<CRect>& cells, int count, CPoint point)
{
    for (int k = 0; k < count; ++k) {
        if (cells[size_t(k)].PtInRect(point))
            return k;
    }
    return -1;
}

} // namespace

int CHmiTextDlg::LcdCellAt(CPoint point) const
{
    return HitTest(m_LcdCells, HmiScreenRecord::kCells, point);
}

int CHmiTextDlg::PaletteEntryAt(CPoint point) const
{
    return HitTest(m_nPalette == kCharacters ? m_PaletteCells : m_WideCells, m_nPaletteSize, point);
}

// A click above the line moves the cursor or does nothing, and one below it writes a palette
// entry.
void CHmiTextDlg::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    if (point.y < kLcdBottom) {
        const int cell = LcdCellAt(point);
        if (cell >= 0) {
            m_nCursor = cell;
            // Starting in the lit phase shows the mark at its new place at once instead of at the
            // next timer tick.
            m_bBlinkPhase = 1;
            ShowFieldSource();
            RepaintLcd();
        }
        ShowHandOver(point);
        return;
    }
    const int entry = PaletteEntryAt(point);
    if (entry < 0) {
        ShowHandOver(point);
        return;
    }
    const bool shortTextScreen = Current().m_achText[0] == CHmiScreenReader::kShortText;
    // On a short-text screen the restriction holds for all four rows, whichever one the cursor is
    // in: wide glyphs and characters after the last short-text entry are ignored.
    if (shortTextScreen && (m_nPalette != kCharacters || entry > HmiPalettes::kLastShortTextEntry))
        return;
    const BYTE marker = Current().RowMarker(m_nCursor / HmiScreenRecord::kColumns);
    // The write below clears the whole field row, so the selection that belongs to the field is
    // dropped first.
    if (marker == CHmiScreenReader::kParameterRow || marker == CHmiScreenReader::kCurrentRow)
        DropFieldSelection();
    WritePaletteEntry(entry, m_nPalette == kCharacters ? 1 : 2, true);
    ShowHandOver(point);
}

void CHmiTextDlg::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    ShowHandOver(point);
}

void CHmiTextDlg::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    ShowHandOver(point);
}

void CHmiTextDlg::ShowHandOver(CPoint point)
{
    const bool overCell = LcdCellAt(point) >= 0 || PaletteEntryAt(point) >= 0;
    ::SetCursor(overCell ? ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDCUR_HMI_HAND))
                         : ::LoadCursor(nullptr, IDC_ARROW));
}

// Keys are taken here before the focused control or the dialog's own key handling sees them, and
// TRUE stops their further dispatch. WM_KEYDOWN carries a virtual key code, not a character.
BOOL CHmiTextDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && m_nPalette == kCharacters && CHmiScreenEdit::IsTypingKey(UINT(pMsg->wParam))) {
        TypeKey(UINT(pMsg->wParam));
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// One key can stand for several entries, each written where the previous one left the cursor.
// Passing false keeps a short-text row in place, so PutPaletteEntry decides what may be typed
// there.
void CHmiTextDlg::TypeKey(UINT key)
{
    for (const int entry : CHmiScreenEdit::TypedEntries(key))
        WritePaletteEntry(entry, 1, false);
}
