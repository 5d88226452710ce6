// Automatic alignment: every block gets a slot of a grid of 8 columns so
// that signals flow from left to right. Blocks whose outputs feed nothing
// stand in the rightmost column, the blocks that feed them one column
// further left, and so on; after eight columns the layout goes on in a new
// band below. Then every wire is made again from the pins' sources and the
// sheet takes the pages the layout needs. A layout that needs more than
// eight pages either way, or more rows than the grid has, is refused and
// the diagram restored exactly, with no undo step and the modified mark as
// it was. A closed loop that no start reaches begins a column of its own,
// so every block gets a slot.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"
#include "diagram/DiagramLookup.h"
#include "fbd_align_ids.h"

#include <algorithm>

namespace {

const int kMaxColumnList = 50;    // more sources than this in one column are not laid out
const int kMaxPagesEachWay = 8;
const int kSheetMargin = 64;      // room past the last block's corner
const int kRowsPerPage = 5;       // a block's height fits below the last row of a page

bool AlwaysStartsAColumn(int type)
{
    return type == BlockType::Hmi || type == BlockType::Pwm || type == BlockType::Shift
        || type == BlockType::DataLink;
}

// The coils whose output link is cut when the whole diagram is one loop.
bool CanOpenALoop(int type)
{
    return type == BlockType::Output || type == BlockType::YOutput || type == BlockType::Marker
        || type == BlockType::NMarker;
}

bool Holds(const std::deque<int>& list, int index)
{
    return std::find(list.begin(), list.end(), index) != list.end();
}

int FirstItemIndexNamed(const CItemList& items, const CString& name)
{
    for (int i = 0; i < WalkCount(items); ++i) {
        if (items.m_items[i]->m_strName == name)
            return i;
    }
    return -1;
}

// The first split point of a pair (odd number n) for the second (n + 1);
// empty for any other block.
CString SplitPartnerBefore(const CItemBase& block)
{
    if (block.m_nType != BlockType::SplitPoint || !IsSplitPointName(block.m_strName))
        return CString();
    const int number = LabelValue(block.m_strName);
    return number % 2 == 0 ? LabelText(number - 1) : CString();
}

} // namespace

void CTamblePCView::OnAutoAlign()
{
    if (!m_AutoAlign.AutoAlign())
        return;
    ClearSelection();
    SaveUndoState();
    MarkModifiedAndRedraw();
}

void CTamblePCView::OnUpdateAutoAlign(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(WalkCount(m_Items) > 0 && IsDiagramEditable());
}

CAutoAlign::CAutoAlign(CTamblePCView& view)
    : m_View(view), m_Items(view.m_Items), m_Pins(view.m_Pins), m_Wires(view.m_Wires)
{
}

BOOL CAutoAlign::AutoAlign()
{
    m_View.SaveUndoState();
    m_AlignCutLinks.clear();
    m_bAlignOverflow = 0;
    BuildAlignLayout();
    RestoreAlignCutLinks();

    int right = 0;
    int bottom = 0;
    for (int i = 0; i < WalkCount(m_Items); ++i) {
        right = std::max(right, m_Items.m_items[i]->m_nX);
        bottom = std::max(bottom, m_Items.m_items[i]->m_nY);
    }
    const int down = (bottom + kSheetMargin) / m_View.m_nPageCellHeight + 1;
    const int across = (right + kSheetMargin) / m_View.m_nPageCellWidth + 1;
    if (m_bAlignOverflow || down > kMaxPagesEachWay || across > kMaxPagesEachWay) {
        ShowAlignRefusal();
        const BOOL wasModified = m_View.GetDocument()->IsModified();
        m_View.m_History.RestoreUndoState(0);
        m_View.m_History.DiscardNewestUndoStep();
        m_View.GetDocument()->SetModifiedFlag(wasModified);
        return FALSE;
    }
    m_View.m_nPagesDown = down;
    m_View.m_nPagesAcross = across;
    DropNewestUndoPosition();
    RebuildAllWires();
    return TRUE;
}

void CAutoAlign::BuildAlignLayout()
{
    FillAlignGrid();
    std::deque<int> list = CollectAlignStartBlocks();
    m_nAlignNextRow = 0;
    if (list.empty()) {
        // The diagram is one closed loop: cutting the first coil's output
        // makes that coil a start.
        const int coil = FirstLoopOpeningCoil();
        if (coil < 0)
            return;
        CutAlignOutputLinks(*m_Items.m_items[coil]);
        list = CollectAlignStartBlocks();
    }
    // Every pass places at least one block in a row of its own band, and
    // a layout past the grid's last row is refused, so the passes are
    // bounded by the grid.
    int column = kAlignColumns - 1;
    int row = 0;
    for (int pass = 0; !m_bAlignOverflow; ++pass) {
        // A loop no start reached: its first coil (else its first block)
        // starts a column of its own.
        if (list.empty()) {
            const int loopStart = FirstUnplacedAlignBlock();
            if (loopStart < 0)
                return;
            list.push_back(loopStart);
        }
        if (pass >= kAlignRows * kAlignColumns) {
            m_bAlignOverflow = 1;
            return;
        }
        // A column too long to lay out ends the layout where it stands.
        const bool tooLong = list.size() > size_t(kMaxColumnList);
        list = PlaceAlignColumn(list, column, row);
        if (tooLong)
            return;
        if (--column < 0) {
            column = kAlignColumns - 1;
            row = m_nAlignNextRow;
        }
    }
}

int CAutoAlign::FirstUnplacedAlignBlock() const
{
    int first = -1;
    for (int i = 0; i < WalkCount(m_Items) && i < int(m_AlignPlaced.size()); ++i) {
        if (m_AlignPlaced[size_t(i)])
            continue;
        if (CanOpenALoop(m_Items.m_items[i]->m_nType))
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

void CAutoAlign::FillAlignGrid()
{
    const int columnPitch = (m_View.m_nPageCellWidth - 60) / kAlignColumns;
    const int rowPitch = (m_View.m_nPageCellHeight - 60) / kRowsPerPage;
    for (int r = 0; r < kAlignRows; ++r) {
        const int top = (r / kRowsPerPage) * m_View.m_nPageCellHeight + 40 + (r % kRowsPerPage) * rowPitch;
        for (int c = 0; c < kAlignColumns; ++c)
            m_AlignGrid[r][c] = CPoint(65 + c * columnPitch, top);
    }
}

// Link counts from the inputs' sources; HMI, PWM, shift register and data
// link blocks first, then every block whose outputs feed nothing.
std::deque<int> CAutoAlign::CollectAlignStartBlocks()
{
    RecountLinksFromSources();
    m_AlignPlaced.assign(size_t(WalkCount(m_Items)), 0);
    std::deque<int> starts;
    for (int i = 0; i < WalkCount(m_Items); ++i) {
        if (AlwaysStartsAColumn(m_Items.m_items[i]->m_nType))
            starts.push_back(i);
    }
    for (int i = 0; i < WalkCount(m_Items); ++i) {
        const CItemBase& block = *m_Items.m_items[i];
        if (AlwaysStartsAColumn(block.m_nType) || block.m_nType == BlockType::SplitPoint)
            continue;
        if (!m_View.IsPinConnected(block.m_strName, 0) && !m_View.IsPinConnected(block.m_strName, 1)
            && !m_View.IsPinConnected(block.m_strName, 2)) {
            starts.push_back(i);
        }
    }
    return starts;
}

// Pairs of pin indexes (output, input) of every link the inputs' sources
// name.
std::deque<std::pair<int, int>> CAutoAlign::SourceLinks() const
{
    std::deque<std::pair<int, int>> links;
    for (int v = 0; v < WalkCount(m_Pins); ++v) {
        const CPin& input = m_Pins.m_pins[v];
        if (input.m_strSource.IsEmpty())
            continue;
        for (int e = 0; e < WalkCount(m_Pins); ++e) {
            const CPin& output = m_Pins.m_pins[e];
            if (output.m_strOwner == input.m_strSource && output.m_nDirection == 1
                && output.m_nNumber == input.m_nSourcePin) {
                links.emplace_back(e, v);
            }
        }
    }
    return links;
}

void CAutoAlign::RecountLinksFromSources()
{
    for (int i = 0; i < WalkCount(m_Pins); ++i)
        m_Pins.m_pins[i].m_nLinkCount = 0;
    for (const auto& link : SourceLinks())
        ++m_Pins.m_pins[link.first].m_nLinkCount;
}

int CAutoAlign::FirstLoopOpeningCoil() const
{
    for (int i = 0; i < WalkCount(m_Items); ++i) {
        if (CanOpenALoop(m_Items.m_items[i]->m_nType))
            return i;
    }
    return -1;
}

// Every input fed by the coil's output "0" loses its source and wire; each
// such link is kept to be put back after the layout.
void CAutoAlign::CutAlignOutputLinks(const CItemBase& coil)
{
    const int outputIndex = FirstPinIndexOf(m_Pins, coil.m_strName, "0", 1);
    if (outputIndex < 0)
        return;
    const CPin output = m_Pins.m_pins[outputIndex];
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        CPin& input = m_Pins.m_pins[i];
        if (input.m_strSource != coil.m_strName || input.m_nSourcePin != output.m_nNumber)
            continue;
        m_AlignCutLinks.emplace_back(output, input);
        input.m_strSource.Empty();
        input.m_bConnected = 0;
    }
    for (int w = WalkCount(m_Wires) - 1; w >= 0; --w) {
        if (m_Wires.m_wires[w].m_nSourcePin == output.m_nNumber)
            m_View.RemoveWireUnlinkingPins(w);
    }
}

void CAutoAlign::RestoreAlignCutLinks()
{
    for (const auto& link : m_AlignCutLinks)
        m_View.AddLink(link.first, link.second, TRUE);
    m_AlignCutLinks.clear();
}

// Places the blocks of one column list from row `row` down and returns the
// sources they queue for the next column.
std::deque<int> CAutoAlign::PlaceAlignColumn(const std::deque<int>& list, int column, int row)
{
    if (list.size() > size_t(kMaxColumnList)) {
        ShowAlignRefusal();
        return {};
    }
    std::deque<int> next;
    int r = row;
    for (const int index : list) {
        if (r >= kAlignRows) {
            m_bAlignOverflow = 1;
            return {};
        }
        const int blockRow = r;
        CItemBase& block = *m_Items.m_items[index];
        block.m_nX = m_AlignGrid[r][column].x;
        block.m_nY = m_AlignGrid[r][column].y;
        m_AlignPlaced[size_t(index)] = 1;
        m_View.LayoutItemPins(&block);
        QueueAlignSources(block, next, r);
        if (r == blockRow)
            TakeAlignRow(r);
    }
    return next;
}

// Each source not yet placed takes a row of the next column; of the placed
// sources at or right of the block, the first above and the first below
// stay and every further one is placed again.
void CAutoAlign::QueueAlignSources(const CItemBase& block, std::deque<int>& next, int& r)
{
    int lower = 0;
    int higher = 0;
    auto queue = [&](int index) {
        next.push_back(index);
        TakeAlignRow(r);
    };
    const int partner = FirstItemIndexNamed(m_Items, SplitPartnerBefore(block));
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        const CPin& pin = m_Pins.m_pins[i];
        const int source = pin.m_strOwner == block.m_strName && pin.m_bConnected == 1
            ? FirstItemIndexNamed(m_Items, pin.m_strSource) : -1;
        if (source >= 0 && !Holds(next, source)) {
            const CItemBase& feeder = *m_Items.m_items[source];
            if (!m_AlignPlaced[size_t(source)]) {
                queue(source);
            } else if (feeder.m_nX >= block.m_nX) {
                lower += feeder.m_nY > block.m_nY;
                higher += feeder.m_nY < block.m_nY;
                if (lower > 1) {
                    queue(source);
                    --lower;
                } else if (higher > 1) {
                    queue(source);
                    --higher;
                }
            }
        }
        if (partner >= 0 && !Holds(next, partner) && !m_AlignPlaced[size_t(partner)])
            queue(partner);
    }
}

void CAutoAlign::TakeAlignRow(int& r)
{
    ++r;
    m_nAlignNextRow = std::max(m_nAlignNextRow, r);
}

// The newest snapshot becomes a redo entry that the caller's next
// SaveUndoState replaces, so the whole alignment is one undo step.
void CAutoAlign::DropNewestUndoPosition()
{
    --m_View.m_History.m_nCommentUndoPos;
    --m_View.m_History.m_nWireUndoPos;
    --m_View.m_History.m_nItemUndoPos;
    --m_View.m_History.m_nPinUndoPos;
    --m_View.m_History.m_nPageUndoPos;
}

// The wires made again from the inputs' sources, without the link rules.
void CAutoAlign::RebuildAllWires()
{
    m_Wires.m_wires.clear();
    m_Wires.m_nCount = 0;
    for (int i = 0; i < WalkCount(m_Pins); ++i)
        m_Pins.m_pins[i].m_nLinkCount = 0;
    for (const auto& link : SourceLinks())
        m_View.AddLink(m_Pins.m_pins[link.first], m_Pins.m_pins[link.second], TRUE);
}

void CAutoAlign::ShowAlignRefusal()
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(IDS_ALIGN_TOO_MANY);
    message.DoModal();
}
