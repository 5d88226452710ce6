// The captions of the hovered block and pin, drawn in a green box.
#include "blocks/PinCaptions.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CDiagramMapping.h"
#include "view/CTamblePCView.h"

#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"

namespace {

// ---- The caption box --------------------------------------------------------

const COLORREF kCaptionBoxColour = RGB(0, 200, 0);

// The text in the block font, in a green box whose top-left corner is at
// the diagram point; the box is as large as the text.
void DrawCaptionBox(CDC* dc, const CDiagramMapping& map, int x, int y, const CString& text)
{
    CFont font;
    font.CreatePointFont(int(map.m_fZoom * 100.0f), "Courier New", dc);
    CBrush brush;
    brush.CreateSolidBrush(kCaptionBoxColour);
    CFont* oldFont = dc->SelectObject(&font);
    CBrush* oldBrush = dc->SelectObject(&brush);
    const int oldMode = dc->SetBkMode(TRANSPARENT);

    CRect box(map.X(x), map.Y(y), map.X(x), map.Y(y));
    dc->DrawText(text, &box, DT_CALCRECT | DT_LEFT | DT_TOP);
    dc->Rectangle(&box);
    dc->DrawText(text, &box, DT_LEFT | DT_TOP);

    dc->SetBkMode(oldMode);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldFont);
    brush.DeleteObject();
    font.DeleteObject();
}

// Pin captions sit below and left of an input, right of an output; kind
// names below the symbol, which is twice as tall for PID, MX and AR.
const CPoint kInputCaptionOffset(-40, 20);
const CPoint kOutputCaptionOffset(20, 10);
const int kKindNameOffset = 50;
const int kTallKindNameOffset = 110;

bool IsTallBlock(int type)
{
    return type == BlockType::Pid || type == BlockType::Multiplexer || type == BlockType::Ramp;
}

} // namespace

// ---- Drawing ----------------------------------------------------------------

// A pin whose block is missing still gets its (empty) box.
void CTamblePCView::DrawPinCaptions(CDC* dc, int pinIndex, int x, int y, int scrollX,
                                    int scrollY, int originX, int originY, float zoom)
{
    const CPin& pin = m_Pins.m_pins[pinIndex];
    const CItemBase* block = m_Items.FindByName(pin.m_strOwner);
    const CString caption =
        block ? GetInputPinCaption(block->m_nType, GetCaptionMode(*block),
                                   PinOrdinal(pin.m_strLabel), pin.m_strLabel)
              : CString();
    const CDiagramMapping map(originX, originY, scrollX, scrollY, zoom);
    DrawCaptionBox(dc, map, x + kInputCaptionOffset.x, y + kInputCaptionOffset.y, caption);
}

void CTamblePCView::DrawPWMCaptions(CDC* dc, int pinIndex, int x, int y, int scrollX,
                                    int scrollY, int originX, int originY, float zoom)
{
    const CPin& pin = m_Pins.m_pins[pinIndex];
    const CItemBase* block = m_Items.FindByName(pin.m_strOwner);
    if (!block)
        return;
    const CString caption =
        GetOutputPinCaption(block->m_nType, GetCaptionMode(*block), PinOrdinal(pin.m_strLabel));
    if (caption.IsEmpty())
        return;
    const CDiagramMapping map(originX, originY, scrollX, scrollY, zoom);
    DrawCaptionBox(dc, map, x + kOutputCaptionOffset.x, y + kOutputCaptionOffset.y, caption);
}

void CTamblePCView::DrawTypeCaption(CDC* dc, int itemIndex, int scrollX, int scrollY,
                                    int originX, int originY, float zoom)
{
    const CItemBase& block = *m_Items.m_items[itemIndex];
    if (block.m_nType == BlockType::SplitPoint)
        return;
    const int below = IsTallBlock(block.m_nType) ? kTallKindNameOffset : kKindNameOffset;
    const CDiagramMapping map(originX, originY, scrollX, scrollY, zoom);
    DrawCaptionBox(dc, map, block.m_nX, block.m_nY + below, GetKindName(block.m_nType));
}
