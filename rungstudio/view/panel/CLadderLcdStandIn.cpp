/*
 * Paints an empty LCD of 16 by 4 character cells over the relay's picture, with the picture's
 * place and the glyph taken from the view, and appends the page-builder calls to m_Calls as text.
 */
#include "view/panel/CLadderLcdStandIn.h"

#include "view/CQM5LADDERView.h"

#include "hmi/LcdGlyphCodes.h"

namespace {

const int kGlyphWidth = 10;
const int kGlyphHeight = 16;
const int kLcdColumns = 16;
const int kLcdLines = 4;
// The window's place below the top of the relay's picture, and its margin.
const int kLcdTop = 48;
const int kLcdMargin = 4;
const COLORREF kLcdBackground = RGB(176, 196, 150);

} // namespace

void CLadderLcdStandIn::DrawPanel(CDC* dc)
{
    const CRect picture = m_view.PanelPictureRect(dc);
    // Centres the 160 pixel wide window: in a picture 300 wide it starts 70 from the left edge.
    const int left = picture.left + (picture.Width() - kLcdColumns * kGlyphWidth) / 2;
    const int top = picture.top + kLcdTop;
    // Filled before the glyph is loaded, so the plain background still shows when the bitmap is
    // missing.
    dc->FillSolidRect(left - kLcdMargin, top - kLcdMargin, kLcdColumns * kGlyphWidth + 2 * kLcdMargin,
                      kLcdLines * kGlyphHeight + 2 * kLcdMargin, kLcdBackground);
    CBitmap blank;
    if (!m_view.LoadViewBitmap(blank, LcdGlyph::Blank))
        return;
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap* old = source.SelectObject(&blank);
    for (int cell = 0; cell < kLcdColumns * kLcdLines; ++cell)
        dc->BitBlt(left + kGlyphWidth * (cell % kLcdColumns), top + kGlyphHeight * (cell / kLcdColumns), kGlyphWidth,
                   kGlyphHeight, &source, 0, 0, SRCCOPY);
    // The glyph must be out of the DC before both are destroyed, as GDI does not delete a selected
    // bitmap.
    source.SelectObject(old);
}

void CLadderLcdStandIn::PanelRenderScreen(int screen)
{
    CString call;
    call.Format("PanelRenderScreen %d", screen);
    m_Calls.push_back(call);
}

void CLadderLcdStandIn::BuildBlockParamPage(char prefix, char letter, int number)
{
    CString call;
    call.Format("BuildBlockParamPage %c%c %d", prefix, letter, number);
    m_Calls.push_back(call);
}
