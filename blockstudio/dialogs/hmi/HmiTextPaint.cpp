// The HMI/Text editor's pictures: the current screen on the LCD with its
// blinking cursor mark, and the chosen palette.
#include "dialogs/hmi/CHmiTextDlg.h"

#include "hmi/MenuGlyphs.h"

#include "gdi/CDC.h"
#include "gdi/SysColors.h"
#include "ui/CPaintDC.h"

#include "fbd_hmi_dialog_ids.h"

namespace {
const int kLcdDotInset = 1;       // white around a 16 x 16 glyph on the LCD
const int kPaletteDotInset = 2;   // and in a palette cell
const CSize kLargeCursorMark(13, 2);
const CSize kSmallCursorMark(8, 2);
// The drop plus the mark's height equals the cell height, 21 + 2 = 23 and 16 + 2 = 18, so the mark
// stays inside its cell and within the area RepaintLcd invalidates.
const int kLargeCursorDrop = 21;  // the mark lies under the cell's glyph
const int kSmallCursorDrop = 16;
} // namespace

// The cursor mark comes after the LCD because it lies over the bottom of a cell, which drawing the
// glyph would otherwise cover.
void CHmiTextDlg::OnPaint()
{
    CPaintDC dc(this);
    if (!dc.GetSafeHdc())
        return;
    PaintLcd(dc);
    PaintPalette(dc);
    PaintCursorMark(dc);
}

void CHmiTextDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kBlinkTimer)
        return;
    m_bBlinkPhase = !m_bBlinkPhase;
    RepaintLcd();
}

void CHmiTextDlg::RepaintLcd()
{
    // The background is not erased, which spares the LCD a flicker at each blink.
    InvalidateRect(&m_rcLcd, FALSE);
}

// A wide glyph spans two cells of the record: the first holds BuiltInWide or UserWide, the second
// the picture number. With a wide code in cell 4, cell 5 supplies the picture and the loop goes on
// at cell 6.
void CHmiTextDlg::PaintLcd(CDC& dc)
{
    const HmiScreenRecord& record = Current();
    for (int p = 0; p < HmiScreenRecord::kCells; ++p) {
        const int glyph = record.m_anGlyph[p];
        const CRect& cell = m_LcdCells[size_t(p)];
        const bool wide = glyph == LcdGlyph::BuiltInWide || glyph == LcdGlyph::UserWide;
        // A wide code in the last column has no partner in its row, so it is drawn as a blank
        // rather than joined with the first cell of the next row.
        if (!wide || p % HmiScreenRecord::kColumns == HmiScreenRecord::kColumns - 1) {
            m_painter.DrawBitmap(dc, UINT(wide ? LcdGlyph::Blank : glyph), cell);
            continue;
        }
        const CRect& next = m_LcdCells[size_t(p + 1)];
        PaintWideGlyph(dc, glyph, record.m_anGlyph[p + 1], CRect(cell.left, cell.top, next.right, next.bottom));
        ++p;
    }
}

void CHmiTextDlg::PaintWideGlyph(CDC& dc, int glyph, int picture, const CRect& target)
{
    const BYTE* dots = glyph == LcdGlyph::BuiltInWide ? BuiltInPicture(picture) : UserPicture(picture);
    // Without the font file, or with a picture number out of range, the pair is painted as two
    // blanks so that no earlier picture stays visible.
    if (!m_bFontOpen || !dots) {
        const int half = target.Width() / 2;
        m_painter.DrawBitmap(dc, LcdGlyph::Blank, CRect(target.left, target.top, target.left + half, target.bottom));
        m_painter.DrawBitmap(dc, LcdGlyph::Blank, CRect(target.left + half, target.top, target.right, target.bottom));
        return;
    }
    CLcdPicturePainter::DrawDots(dc, dots, target, kLcdDotInset);
}

const BYTE* CHmiTextDlg::BuiltInPicture(int picture) const
{
    const int count = kMenuGlyphBytes / kGlyphBytes;
    // The number comes from the screen's cells, so it is checked before it indexes the table; null
    // tells the caller there is nothing to draw.
    return picture >= 0 && picture < count ? &g_MenuGlyphs[picture * kGlyphBytes] : nullptr;
}

const BYTE* CHmiTextDlg::UserPicture(int picture) const
{
    return picture >= 0 && picture < HmiPalettes::kUserEntries ? &m_abUserGlyph[picture * kGlyphBytes] : nullptr;
}

void CHmiTextDlg::PaintPalette(CDC& dc)
{
    // The fill clears the previously chosen palette, whose cells lie on a different grid and would
    // show through the gaps.
    dc.FillSolidRect(&m_rcPalette, ::GetSysColor(COLOR_BTNFACE));
    for (int e = 0; e < m_nPaletteSize; ++e) {
        if (m_nPalette == kCharacters) {
            m_painter.DrawBitmap(dc, UINT(m_anPaletteGlyph[e]), m_PaletteCells[size_t(e)]);
            continue;
        }
        // A built-in entry's place in the palette has to be translated into its picture number,
        // while a user entry is its own picture number.
        const BYTE* dots = m_nPalette == kBuiltInGlyphs ? BuiltInPicture(HmiPalettes::BuiltInPicture(e)) : UserPicture(e);
        if (dots)
            CLcdPicturePainter::DrawDots(dc, dots, m_WideCells[size_t(e)], kPaletteDotInset);
    }
}

// Both phases draw a bitmap, so the unlit one replaces the lit one.
void CHmiTextDlg::PaintCursorMark(CDC& dc)
{
    const CRect& cell = m_LcdCells[size_t(m_nCursor)];
    const CSize size = m_bLarge ? kLargeCursorMark : kSmallCursorMark;
    const int top = cell.top + (m_bLarge ? kLargeCursorDrop : kSmallCursorDrop);
    m_painter.DrawBitmap(dc, m_bBlinkPhase ? IDB_HMI_CURSOR_ON : IDB_HMI_CURSOR_OFF,
                         CRect(cell.left, top, cell.left + size.cx, top + size.cy));
}
