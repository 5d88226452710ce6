// The HMI text screen editor's pictures and mouse: the shown screen on the
// LCD with its blinking cursor bar, the chosen palette, the hit areas of
// both in the normal and the large layout.
#include "dialogs/hmi/CLadderHmiTextDlg.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelGlyphs.h"

#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphCodes.h"

#include "gdi/CDC.h"
#include "gdi/SysColors.h"
#include "ui/Afx.h"
#include "ui/CPaintDC.h"
#include "ui/MouseCapture.h"

#include "common_hmi_dialog_ids.h"
#include "rungstudio_edit_ids.h"

#include <algorithm>

namespace {

// Where the pieces lie, in the dialog's client area, for one layout.
struct EditorLayout {
    CPoint lcdOrigin;
    CSize lcdStep;
    CSize cellSize;
    CSize wideSize;
    int wideInset;
    int cursorDrop;
    CSize cursorSize;
    CPoint charOrigin;
    CSize charStep;
    CSize charSize;      // as drawn and as hit
    CPoint glyphOrigin;
    CSize glyphStep;
    CSize glyphSize;     // as drawn
    CSize glyphHit;
    int glyphInset;
    CRect lcdArea;
    CRect paletteArea;
};

const EditorLayout kNormalLayout = {
    {25, 55}, {12, 20}, {10, 18}, {20, 18}, 2, 16, {8, 2},
    {30, 310}, {12, 19}, {11, 16},
    {30, 310}, {22, 22}, {20, 18}, {25, 18}, 2,
    {12, 53, 207, 140}, {10, 305, 475, 425},
};
const EditorLayout kLargeLayout = {
    {30, 55}, {16, 27}, {13, 23}, {29, 23}, 3, 21, {13, 2},
    {30, 345}, {16, 23}, {13, 20},
    {50, 355}, {24, 24}, {20, 20}, {20, 20}, 2,
    {20, 50, 276, 178}, {20, 345, 700, 493},
};

const int kLcdBottom = 200;          // presses above this line aim at the LCD
const int kCharsPerRow = 36;
const int kGlyphsPerRow = 20;
const int kGlyphPlaces = 100;
const CRect kCharGlyphTop(0, 0, 10, 16);   // the palette shows a glyph's top
const COLORREF kCellWhite = RGB(255, 255, 255);
const int kLcdMargin = 5;

const EditorLayout& LayoutOf(int large)
{
    return large ? kLargeLayout : kNormalLayout;
}

int HitTest(const std::deque<CRect>& rects, int count, CPoint point)
{
    for (int k = 0; k < count && k < int(rects.size()); ++k) {
        if (rects[size_t(k)].PtInRect(point))
            return k;
    }
    return -1;
}

CRect Place(CPoint origin, CSize step, CSize size, int index, int perRow)
{
    const int left = origin.x + step.cx * (index % perRow);
    const int top = origin.y + step.cy * (index / perRow);
    return CRect(left, top, left + size.cx, top + size.cy);
}

} // namespace

void CLadderHmiTextDlg::BuildHitRects()
{
    const EditorLayout& layout = LayoutOf(m_bLargeFonts);
    m_LcdRects.clear();
    m_CharRects.clear();
    m_GlyphRects.clear();
    for (int cell = 0; cell < kCells; ++cell)
        m_LcdRects.push_back(Place(layout.lcdOrigin, layout.lcdStep, layout.cellSize, cell, kColumns));
    for (int entry = 0; entry < HmiPalettes::kCharacterEntries; ++entry)
        m_CharRects.push_back(Place(layout.charOrigin, layout.charStep, layout.charSize, entry, kCharsPerRow));
    for (int place = 0; place < kGlyphPlaces; ++place)
        m_GlyphRects.push_back(Place(layout.glyphOrigin, layout.glyphStep, layout.glyphHit, place, kGlyphsPerRow));
    // The LCD's repaint area reaches past the last column, whose cells and
    // glyph halves would otherwise keep what another screen showed there.
    m_rcLcd = layout.lcdArea;
    m_rcLcd.right = std::max(m_rcLcd.right, m_LcdRects.back().right + kLcdMargin);
    m_rcPalette = layout.paletteArea;
}

void CLadderHmiTextDlg::OnPaint()
{
    CPaintDC dc(this);
    if (!dc.GetSafeHdc())
        return;
    PaintLcd(dc);
    PaintPalette(dc);
    PaintCursorBar(dc);
}

void CLadderHmiTextDlg::PaintLcd(CDC& dc)
{
    const EditorLayout& layout = LayoutOf(m_bLargeFonts);
    const int* glyphs = m_anCellGlyph[m_nScreen];
    // The gaps between cells too: a 16 x 16 glyph of another screen covered them.
    dc.FillSolidRect(&m_rcLcd, ::GetSysColor(COLOR_BTNFACE));
    for (int cell = 0; cell < kCells; ++cell) {
        const int glyph = glyphs[cell];
        const CRect& place = m_LcdRects[size_t(cell)];
        const bool wide = glyph == LcdGlyph::BuiltInWide || glyph == LcdGlyph::UserWide;
        if (wide && cell % kColumns != kColumns - 1) {
            const CRect target(place.TopLeft(), layout.wideSize);
            PaintWideGlyph(dc, glyph, glyphs[cell + 1], target, layout.wideInset);
            ++cell;
            continue;
        }
        // A blank cell first, the glyph's dots over it; a glyph without a
        // picture leaves the cell blank.
        dc.FillSolidRect(&place, kCellWhite);
        if (!wide)
            m_painter.DrawBitmap(dc, UINT(glyph), place, SRCAND);
    }
}

const BYTE* CLadderHmiTextDlg::WideGlyphDots(int glyph, int number) const
{
    if (glyph == LcdGlyph::BuiltInWide)
        return number >= 0 && number < kPanelGlyphCount ? &g_PanelGlyphs[number * kPanelGlyphBytes] : nullptr;
    return number >= 0 && number < kUserGlyphCount ? m_UserGlyphs[number] : nullptr;
}

// Without the LCD font file a 16 x 16 glyph shows as two blanks.
void CLadderHmiTextDlg::PaintWideGlyph(CDC& dc, int glyph, int number, const CRect& target, int inset)
{
    const BYTE* dots = m_bFontOpen ? WideGlyphDots(glyph, number) : nullptr;
    if (dots)
        CLcdPicturePainter::DrawDots(dc, dots, target, inset);
    else
        dc.FillSolidRect(&target, kCellWhite);
}

void CLadderHmiTextDlg::PaintPalette(CDC& dc)
{
    const EditorLayout& layout = LayoutOf(m_bLargeFonts);
    if (m_nPaletteMode == kCharacters) {
        for (int entry = 0; entry < HmiPalettes::kCharacterEntries; ++entry)
            m_painter.DrawBitmapPart(dc, UINT(m_anCharGlyph[entry]), kCharGlyphTop, m_CharRects[size_t(entry)]);
        return;
    }
    for (int entry = 0; entry < m_nPaletteSize; ++entry) {
        const CRect target(m_GlyphRects[size_t(entry)].TopLeft(), layout.glyphSize);
        const int glyph = m_nPaletteMode == kFixedGlyphs ? LcdGlyph::BuiltInWide : LcdGlyph::UserWide;
        const int number = m_nPaletteMode == kFixedGlyphs ? HmiPalettes::BuiltInPicture(entry) : entry;
        if (const BYTE* dots = WideGlyphDots(glyph, number))
            CLcdPicturePainter::DrawDots(dc, dots, target, layout.glyphInset);
    }
}

void CLadderHmiTextDlg::PaintCursorBar(CDC& dc)
{
    const EditorLayout& layout = LayoutOf(m_bLargeFonts);
    const CRect& cell = m_LcdRects[size_t(m_nCursor)];
    const CRect bar(CPoint(cell.left, cell.top + layout.cursorDrop), layout.cursorSize);
    m_painter.DrawBitmap(dc, m_bCursorPhase ? IDB_HMI_CURSOR_ON : IDB_HMI_CURSOR_OFF, bar);
}

void CLadderHmiTextDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kBlinkTimer)
        return;
    m_bCursorPhase = !m_bCursorPhase;
    RepaintLcd();
}

void CLadderHmiTextDlg::RepaintLcd()
{
    InvalidateRect(&m_rcLcd, FALSE);
}

int CLadderHmiTextDlg::LcdCellAt(CPoint point) const
{
    return HitTest(m_LcdRects, kCells, point);
}

int CLadderHmiTextDlg::PaletteEntryAt(CPoint point) const
{
    return HitTest(m_nPaletteMode == kCharacters ? m_CharRects : m_GlyphRects, m_nPaletteSize, point);
}

void CLadderHmiTextDlg::ShowHandOver(CPoint point)
{
    const bool overCell = LcdCellAt(point) >= 0 || PaletteEntryAt(point) >= 0;
    ::SetCursor(overCell ? ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_LADDER_SELECT))
                         : ::LoadCursor(nullptr, IDC_ARROW));
}

void CLadderHmiTextDlg::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    ShowHandOver(point);
    if (point.y < kLcdBottom) {
        const int cell = LcdCellAt(point);
        if (cell >= 0) {
            m_nCursor = cell;
            m_bCursorPhase = 1;
            RepaintLcd();
        }
        return;
    }
    const int entry = PaletteEntryAt(point);
    if (entry < 0)
        return;
    // A phone screen shows only the characters up to 'z'.
    const bool phoneScreen = m_abText[m_nScreen][0] == CHmiScreenReader::kShortText;
    if (phoneScreen && (m_nPaletteMode != kCharacters || entry > HmiPalettes::kLastShortTextEntry))
        return;
    WriteEntry(entry, m_nPaletteMode == kCharacters ? 1 : 2);
}

void CLadderHmiTextDlg::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    ShowHandOver(point);
}

void CLadderHmiTextDlg::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    ShowHandOver(point);
}
