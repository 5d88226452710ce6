// Drawing a block on screen and on paper: the label and name texts, the
// symbol bitmap of the block's state, the text below the symbol and the
// selection marks.
#include "blocks/CItemBase.h"

#include "blocks/SymbolBitmapCache.h"

#include "core/CResourceLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"

namespace {

const int kCharUnits = 8;         // block texts count 8 units a character
const int kMarkHalf = 4;          // selection marks are 8 x 8 units
const COLORREF kMarkColour = RGB(250, 0, 0);
const COLORREF kTextBelowColour = RGB(0, 0, 250);

// The block font, "Courier New" scaled with the zoom, selected for as long
// as the object lives. Its size follows diagram units times the zoom at the
// screen's resolution: on paper the print scale already holds the printer's
// resolution, so the device's own would count it twice.
class BlockFont {
public:
    BlockFont(CDC* dc, float zoom) : m_dc(dc)
    {
        m_font.CreatePointFont(int(zoom * 100.0f), "Courier New");
        m_oldFont = dc->SelectObject(&m_font);
    }
    ~BlockFont()
    {
        m_dc->SelectObject(m_oldFont);
        m_font.DeleteObject();
    }
    BlockFont(const BlockFont&) = delete;
    BlockFont& operator=(const BlockFont&) = delete;

private:
    CDC* m_dc;
    CFont m_font;
    CFont* m_oldFont;
};

} // namespace

void CItemBase::DrawCentredText(CDC* dc, const CDiagramMapping& map, const CString& text,
                                int width, int yOffset) const
{
    dc->SetBkMode(TRANSPARENT);
    const BlockFont font(dc, map.m_fZoom);
    const int x = m_nX + (width - kCharUnits * text.GetLength()) / 2;
    dc->TextOut(map.X(x), map.Y(m_nY + yOffset), text);
}

void CItemBase::DrawTexts(CDC* dc, const CDiagramMapping& map) const
{
    if (!m_strLabel.IsEmpty())
        DrawCentredText(dc, map, m_strLabel, kSquareFrame.width, -32);
    DrawCentredText(dc, map, m_strName, kSquareFrame.width, -16);
}

// The text is measured first and then drawn into the measured rectangle, so
// each "\n" starts a new line under the first.
void CItemBase::DrawTextBelow(CDC* dc, const CDiagramMapping& map, const CString& text,
                              const SymbolFrame& frame, bool inBlue) const
{
    if (text.IsEmpty())
        return;
    dc->SetBkMode(TRANSPARENT);
    const BlockFont font(dc, map.m_fZoom);
    const COLORREF oldColour = dc->SetTextColor(inBlue ? kTextBelowColour : dc->GetTextColor());
    const int left = map.X(m_nX);
    const int top = map.Y(m_nY + frame.height);
    CRect rect(left, top, left, top);
    dc->DrawText(text, &rect, DT_CALCRECT | DT_LEFT | DT_TOP);
    dc->DrawText(text, &rect, DT_LEFT | DT_TOP);
    dc->SetTextColor(oldColour);
}

// White pixels of the symbol leave the page as it is: the bitmap is combined
// with AND.
void CItemBase::DrawSymbolBitmap(CDC* dc, const CDiagramMapping& map, UINT bitmapId,
                                 const SymbolFrame& frame) const
{
    CDC* symbol = FindSymbolPicture(bitmapId);
    if (!symbol)
        return;
    dc->StretchBlt(map.X(m_nX), map.Y(m_nY), map.Length(frame.width), map.Length(frame.height),
                   symbol, 0, 0, frame.bitmapWidth, frame.bitmapHeight, SRCAND);
}

void CItemBase::PrintSymbolBitmap(CDC* dc, const CDiagramMapping& map, UINT bitmapId,
                                  const SymbolFrame& frame)
{
    const CResourceLibrary* library = CResourceLibrary::GetCurrent();
    const std::vector<BYTE>* resource = library ? library->FindBitmap(bitmapId) : nullptr;
    if (!resource || !m_Dib.AttachMemory(resource->data(), resource->size()))
        return;
    m_Dib.UsePalette(dc);
    m_Dib.m_nDestX = map.X(m_nX);
    m_Dib.m_nDestY = map.Y(m_nY);
    m_Dib.m_nDestWidth = map.Length(frame.width);
    m_Dib.m_nDestHeight = map.Length(frame.height);
    m_Dib.m_nSrcX = 0;
    m_Dib.m_nSrcY = 0;
    m_Dib.m_nSrcWidth = frame.bitmapWidth;
    m_Dib.m_nSrcHeight = frame.bitmapHeight;
    m_Dib.Draw(dc);
}

// Four squares centred on the symbol's corners, filled red and outlined with
// the current pen.
void CItemBase::DrawSelectionMarks(CDC* dc, const CDiagramMapping& map,
                                   const SymbolFrame& frame) const
{
    if (!m_bSelected)
        return;
    CBrush brush;
    brush.CreateSolidBrush(kMarkColour);
    CBrush* oldBrush = dc->SelectObject(&brush);
    for (const int cornerX : {m_nX, m_nX + frame.width}) {
        for (const int cornerY : {m_nY, m_nY + frame.height}) {
            dc->Rectangle(map.X(cornerX - kMarkHalf), map.Y(cornerY - kMarkHalf),
                          map.X(cornerX + kMarkHalf), map.Y(cornerY + kMarkHalf));
        }
    }
    dc->SelectObject(oldBrush);
    brush.DeleteObject();
}

void CItemBase::DrawLook(CDC* dc, int originX, int originY, int scrollX, int scrollY,
                         float zoom, const BlockLook& look, const CProgramDiagram& diagram)
{
    RenderLook(dc, originX, originY, scrollX, scrollY, zoom, look, false, diagram);
}

void CItemBase::PrintLook(CDC* dc, int originX, int originY, int scrollX, int scrollY,
                          float zoom, const BlockLook& look, const CProgramDiagram& diagram)
{
    RenderLook(dc, originX, originY, scrollX, scrollY, zoom, look, true, diagram);
}

// On paper the symbol goes through the block's DIB, on screen through a
// memory device context; all else is drawn alike.
void CItemBase::RenderLook(CDC* dc, int originX, int originY, int scrollX, int scrollY,
                           float zoom, const BlockLook& look, bool onPaper,
                           const CProgramDiagram& diagram)
{
    const CDiagramMapping map = BeginDrawing(originX, originY, scrollX, scrollY, zoom, diagram);
    DrawTexts(dc, map);
    if (onPaper)
        PrintSymbolBitmap(dc, map, look.symbolId, look.frame);
    else
        DrawSymbolBitmap(dc, map, look.symbolId, look.frame);
    DrawTextBelow(dc, map, look.textBelow, look.frame, look.textInBlue);
    DrawSelectionMarks(dc, map, look.frame);
}

void CItemBase::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                     const CProgramDiagram& diagram)
{
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom,
             {GetSymbolBitmapId(m_nType, GetScreenSymbolState()), CString()}, diagram);
}

void CItemBase::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                      const CProgramDiagram& diagram)
{
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom,
              {GetSymbolBitmapId(m_nType, GetPrintSymbolState()), CString()}, diagram);
}
