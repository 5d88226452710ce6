#include "blocks/CItemBase.h"

#include "blocks/BlockTypes.h"
#include "diagram/CProgramDiagram.h"
#include "diagram/SheetPages.h"

#include <algorithm>

IMPLEMENT_SERIAL(CItemBase, CObject, 1)

namespace {

// Blocks whose symbol is twice as tall as the others: PID, MX and AR.
bool IsTallBlock(int type)
{
    return type >= BlockType::Pid && type <= BlockType::Ramp;
}

} // namespace

CItemBase::CItemBase()
    : m_fScale(1.0f), m_bSelected(0), m_nType(BlockType::None), m_nX(0), m_nY(20), m_nPrevValue(0),
      m_nValue(0), m_bEvaluated(0), m_bEvaluating(0), m_nPinCount(0), m_nPage(0),
      m_nPageBelow(0), m_nPrintPage(0), m_nPageRight(0), m_nPageBelowRight(0), m_bPrinting(0),
      m_nPageWidth(0), m_nPageHeight(0), m_bSimShow(0), m_bMonitorShow(0)
{
}

CItemBase* CItemBase::Clone() const
{
    return nullptr;
}

// Undo and paste copy blocks by cloning: everything the program file keeps
// of a block must survive it, pages aside (every drawing works them out).
void CItemBase::CopyCommonFields(const CItemBase& original)
{
    m_fScale = original.m_fScale;
    m_nPinCount = original.m_nPinCount;
    m_nType = original.m_nType;
    m_nX = original.m_nX;
    m_nY = original.m_nY;
    m_strLabel = original.m_strLabel;
    m_strName = original.m_strName;
    m_strExtra = original.m_strExtra;
}

void CItemBase::SetName(CString name)
{
    m_strName = name;
}

void CItemBase::SetLabel(CString label)
{
    m_strLabel = label;
}

void CItemBase::SetExtraText(CString text)
{
    m_strExtra = text;
}

SymbolState CItemBase::GetScreenSymbolState() const
{
    if (m_nValue == 0)
        return SymbolState::Normal;
    if (m_bSimShow)
        return SymbolState::Simulation;
    return m_bMonitorShow ? SymbolState::Monitoring : SymbolState::Normal;
}

SymbolState CItemBase::GetPrintSymbolState() const
{
    if (m_nValue == 0)
        return SymbolState::Normal;
    return m_bSimShow ? SymbolState::Simulation : SymbolState::Monitoring;
}

// Pages are numbered from 1 down the first column of the sheet, then down the
// next. Besides its own page a symbol is recorded on the page below when it
// crosses its page's lower edge, on the page to the right when it crosses
// the right edge, and on the diagonal one when it crosses both, so that
// printing those pages shows the part of it that reaches them. The test is
// made in diagram units on the symbol's box: the zoom and the window do not
// change which pages a block lies on. All four are worked out afresh on
// every call: a moved block must not keep the pages of its old place.
void CItemBase::UpdatePages(int originX, int originY, float zoom, const CProgramDiagram& diagram)
{
    m_ptScreen = CPoint(int(float(m_nX) * zoom + float(originX)),
                        int(float(m_nY) * zoom + float(originY)));

    const int pagesDown = SheetPagesDown(diagram);
    const int column = m_nX / diagram.m_nPageCellWidth;
    const int row = m_nY / diagram.m_nPageCellHeight;
    m_nPage = row + column * pagesDown + 1;
    m_nPageBelow = 0;
    m_nPageRight = 0;
    m_nPageBelowRight = 0;

    const CRect box = OutlineBox();
    const bool reachesBelow = box.bottom > diagram.m_nPageCellHeight * (row + 1) &&
                              row + 1 < pagesDown;
    const bool reachesRight = box.right > diagram.m_nPageCellWidth * (column + 1) &&
                              column + 1 < std::max(diagram.m_nPagesAcross, 1);
    if (reachesBelow)
        m_nPageBelow = m_nPage + 1;
    if (reachesRight)
        m_nPageRight = m_nPage + pagesDown;
    if (reachesBelow && reachesRight)
        m_nPageBelowRight = m_nPageRight + 1;
}

// While a page is printed the block is drawn relative to the corner of the
// page cell being printed, which is its own cell or one of the three it
// reaches.
CDiagramMapping CItemBase::MappingForPrintedPage(int originX, int originY, int scrollX,
                                                 int scrollY, float zoom,
                                                 const CProgramDiagram& diagram) const
{
    CDiagramMapping map(originX, originY, scrollX, scrollY, zoom);
    if (!m_bPrinting || m_nPrintPage <= 0)
        return map;

    struct Cell {
        int page;
        int rowStep;
        int columnStep;
    };
    const Cell cells[] = {
        {m_nPage, 0, 0},
        {m_nPageBelow, 1, 0},
        {m_nPageRight, 0, 1},
        {m_nPageBelowRight, 1, 1},
    };
    for (const Cell& cell : cells) {
        if (cell.page != m_nPrintPage)
            continue;
        const int cellRow = m_nY / diagram.m_nPageCellHeight + cell.rowStep;
        const int cellColumn = m_nX / diagram.m_nPageCellWidth + cell.columnStep;
        map.m_nScrollY =
            int(float(scrollY) + zoom * float(cellRow) * float(diagram.m_nPageCellHeight));
        map.m_nScrollX =
            int(float(scrollX) + zoom * float(cellColumn) * float(diagram.m_nPageCellWidth));
        break;
    }
    return map;
}

CDiagramMapping CItemBase::BeginDrawing(int originX, int originY, int scrollX, int scrollY,
                                        float zoom, const CProgramDiagram& diagram)
{
    UpdatePages(originX, originY, zoom, diagram);
    return MappingForPrintedPage(originX, originY, scrollX, scrollY, zoom, diagram);
}

// A click must land on the symbol itself: ordinary blocks leave out a strip of
// 6 units at each side, where the pins are.
CRect CItemBase::HitBox() const
{
    if (m_nType == BlockType::SplitPoint)
        return CRect(m_nX, m_nY, m_nX + 48, m_nY + 24);
    if (IsTallBlock(m_nType))
        return CRect(m_nX + 6, m_nY, m_nX + 54, m_nY + 120);
    return CRect(m_nX + 6, m_nY, m_nX + 54, m_nY + 60);
}

CRect CItemBase::OutlineBox() const
{
    if (m_nType == BlockType::SplitPoint || IsTallBlock(m_nType))
        return HitBox();
    return CRect(m_nX, m_nY, m_nX + 60, m_nY + 60);
}

BOOL CItemBase::HitTest(int x, int y) const
{
    return HitBox().PtInRect(CPoint(x, y));
}

BOOL CItemBase::IntersectsRect(RECT rc) const
{
    CRect band(rc);
    band.NormalizeRect();
    CRect overlap;
    return overlap.IntersectRect(band, OutlineBox());
}
