#include "blocks/CSplitBlock.h"

#include "blocks/BlockTypes.h"

IMPLEMENT_SERIAL(CSplitBlock, CItemBase, 1)

CSplitBlock::CSplitBlock() : m_nKind(0)
{
    m_nType = BlockType::SplitPoint;
    m_nPinCount = 1;
}

CItemBase* CSplitBlock::Clone() const
{
    CSplitBlock* copy = NewCopy<CSplitBlock>();
    copy->m_nKind = m_nKind;
    return copy;
}

// The name of a split point is a bare number and is not shown; the label
// stands right above the small symbol.
void CSplitBlock::DrawLabel(CDC* dc, const CDiagramMapping& map) const
{
    if (!m_strLabel.IsEmpty())
        DrawCentredText(dc, map, m_strLabel, kFrame.width, -16);
}

// Like the analog blocks, a split point that carries a value shows the
// simulation picture while simulating and the monitoring one otherwise.
void CSplitBlock::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                       const CProgramDiagram& diagram)
{
    const CDiagramMapping map = BeginDrawing(originX, originY, scrollX, scrollY, zoom, diagram);
    DrawLabel(dc, map);
    DrawSymbolBitmap(dc, map, GetSplitPointBitmapId(m_nKind, GetPrintSymbolState()), kFrame);
    DrawSelectionMarks(dc, map, kFrame);
}

void CSplitBlock::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                        const CProgramDiagram& diagram)
{
    const CDiagramMapping map = BeginDrawing(originX, originY, scrollX, scrollY, zoom, diagram);
    DrawLabel(dc, map);
    PrintSymbolBitmap(dc, map, GetSplitPointBitmapId(m_nKind, GetPrintSymbolState()), kFrame);
    DrawSelectionMarks(dc, map, kFrame);
}
