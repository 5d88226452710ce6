// One cell of the LCD as printing and the panel draw it: a glyph picture of
// the resource library laid over the target, or a 16 x 16 glyph dark on
// white.
#include "view/CQM5LADDERView.h"

#include "view/panel/PanelGlyphs.h"

#include "hmi/LcdGlyphCodes.h"

namespace {

const int kGlyphWidth = 8;
const int kGlyphHeight = 18;
// A 16 x 16 glyph is drawn with two white dots around it.
const int kWideInset = 2;
const int kWideSize = 16 + 2 * kWideInset;
const COLORREF kWhite = RGB(255, 255, 255);

} // namespace

void CQM5LADDERView::DrawLcdGlyph(CDC* pDC, int x, int y, int glyph, int number, float scale)
{
    if (glyph == LcdGlyph::BuiltInWide || glyph == LcdGlyph::UserWide) {
        const int size = static_cast<int>(kWideSize * scale);
        const CRect target(x, y, x + size, y + size);
        const BYTE* dots = nullptr;
        if (glyph == LcdGlyph::BuiltInWide && number >= 0 && number < kPanelGlyphCount)
            dots = g_PanelGlyphs + number * kPanelGlyphBytes;
        else if (glyph == LcdGlyph::UserWide && number >= 0 && number < kUserGlyphCount)
            dots = m_UserGlyphs[number];
        if (dots)
            CLcdPicturePainter::DrawDots(*pDC, dots, target, kWideInset);
        else
            pDC->FillSolidRect(&target, kWhite);
        return;
    }
    const CRect target(x, y, x + static_cast<int>(kGlyphWidth * scale), y + static_cast<int>(kGlyphHeight * scale));
    if (glyph <= 0 || !m_LcdPictures.DrawBitmap(*pDC, static_cast<UINT>(glyph), target, SRCAND))
        pDC->FillSolidRect(&target, kWhite);
}
