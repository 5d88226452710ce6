// The cutter: a press on a plain wire breaks it into two halves joined by a
// pair of split points; a press on a split point, or on a half that leads to
// or from one, restores the direct wire. Every change is one undo step.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/CSplitBlock.h"
#include "diagram/DiagramLookup.h"

#include "ui/Afx.h"
#include "ui/MouseCapture.h"

namespace {

const UINT kCutterCursor = 576;
// A split point stacks 48 units below the one before it on the same source.
const int kSplitStep = 48;

bool IsSplitPoint(const CItemBase* item)
{
    return item && item->m_nType == BlockType::SplitPoint;
}

// The other point of a pair is named by the decimal text of the number
// next to it.
CString NeighbourName(const CString& name, int step)
{
    CString text;
    text.Format("%d", LabelValue(name) + step);
    return text;
}

int ItemIndexNamed(const CItemList& items, const CString& name)
{
    for (int i = WalkCount(items) - 1; i >= 0; --i) {
        if (items.m_items[size_t(i)]->m_strName == name)
            return i;
    }
    return -1;
}

int FirstWireInto(const CWireList& wires, const CString& target)
{
    for (int i = 0; i < WalkCount(wires); ++i) {
        if (wires.m_wires[size_t(i)].m_strTarget == target)
            return i;
    }
    return -1;
}

int FirstWireFrom(const CWireList& wires, const CString& source)
{
    for (int i = 0; i < WalkCount(wires); ++i) {
        if (wires.m_wires[size_t(i)].m_strSource == source)
            return i;
    }
    return -1;
}

// Where the second point of a pair says the signal comes from: a function
// block's extra outputs are counted from 1 in the label, not from 0.
CString SourceLabel(const CPin& source)
{
    if (source.m_strOwner.Left(1) != "B")
        return source.m_strOwner;
    const int output = LabelValue(source.m_strLabel);
    if (output < 2)
        return source.m_strOwner;
    CString text;
    text.Format("%s/%d", source.m_strOwner.c_str(), output + 1);
    return text;
}

} // namespace

void CTamblePCView::CutterPress(CPoint at)
{
    ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kCutterCursor)));
    ClearSelection();
    const int item = m_Items.HitTest(at.x, at.y);
    if (item >= 0) {
        if (IsSplitPointName(m_Items.m_items[size_t(item)]->m_strName))
            JoinAtSplitPoint(item);
        return;
    }
    const int wire = m_Wires.HitTest(at.x, at.y, m_Pins);
    if (wire >= 0)
        CutOrJoinWire(wire);
}

void CTamblePCView::CutOrJoinWire(int wireIndex)
{
    const CWire wire = m_Wires.m_wires[size_t(wireIndex)];
    const int source = ItemIndexNamed(m_Items, wire.m_strSource);
    const int target = ItemIndexNamed(m_Items, wire.m_strTarget);
    if (source < 0 || target < 0) {
        AfxMessageBox("error on onlbuttondown split line");
        return;
    }
    bool done = true;
    if (IsSplitPoint(m_Items.m_items[size_t(source)])) {
        SelectItemForDeletion(source);
        m_bHasSelection = 1;
        const int into = FirstWireInto(m_Wires, NeighbourName(wire.m_strSource, -1));
        done = JoinPinsOf(into, wireIndex, "line 1392:error on onlbuttondown split line");
    } else if (IsSplitPoint(m_Items.m_items[size_t(target)])) {
        SelectItemForDeletion(target);
        m_bHasSelection = 1;
        const int from = FirstWireFrom(m_Wires, NeighbourName(wire.m_strTarget, 1));
        done = JoinPinsOf(wireIndex, from, "line 1425:error on onlbuttondown split line");
    } else {
        SplitWire(wireIndex);
    }
    if (done)
        FinishCut();
}

void CTamblePCView::JoinAtSplitPoint(int itemIndex)
{
    const CString name = m_Items.m_items[size_t(itemIndex)]->m_strName;
    SelectItemForDeletion(itemIndex);
    m_bHasSelection = 1;
    int into = FirstWireInto(m_Wires, name);
    int from = FirstWireFrom(m_Wires, NeighbourName(name, 1));
    if (!HalvesComplete(into, from)) {
        into = FirstWireInto(m_Wires, NeighbourName(name, -1));
        from = FirstWireFrom(m_Wires, name);
    }
    if (JoinPinsOf(into, from, "error in onlbuttondown split!"))
        FinishCut();
}

BOOL CTamblePCView::HalvesComplete(int intoWire, int fromWire) const
{
    if (intoWire < 0 || fromWire < 0)
        return FALSE;
    return FirstPinIndexNumbered(m_Pins, m_Wires.m_wires[size_t(intoWire)].m_nSourcePin) >= 0
        && FirstPinIndexNumbered(m_Pins, m_Wires.m_wires[size_t(fromWire)].m_nTargetPin) >= 0;
}

// Removes the selected pair with both halves and wires the output where the
// signal starts straight to the input where it ends. A broken pairing is
// reported and changes nothing; the selection stays.
BOOL CTamblePCView::JoinPinsOf(int intoWire, int fromWire, const char* brokenMessage)
{
    if (!HalvesComplete(intoWire, fromWire)) {
        AfxMessageBox(brokenMessage);
        return FALSE;
    }
    const int sourceNumber = m_Wires.m_wires[size_t(intoWire)].m_nSourcePin;
    const int targetNumber = m_Wires.m_wires[size_t(fromWire)].m_nTargetPin;
    DeleteSelection();
    ConnectPins(FirstPinIndexNumbered(m_Pins, sourceNumber),
                FirstPinIndexNumbered(m_Pins, targetNumber));
    return TRUE;
}

void CTamblePCView::FinishCut()
{
    SaveUndoState();
    MarkModifiedAndRedraw();
}

void CTamblePCView::SplitWire(int wireIndex)
{
    if (wireIndex < 0 || wireIndex >= WalkCount(m_Wires))
        return;
    const CWire wire = m_Wires.m_wires[size_t(wireIndex)];
    const int sourceIndex = LastPinIndexNumbered(m_Pins, wire.m_nSourcePin);
    const int targetIndex = LastPinIndexNumbered(m_Pins, wire.m_nTargetPin);
    // A wire whose ends are gone cannot be placed; it is left as it is.
    if (sourceIndex < 0 || targetIndex < 0)
        return;
    const CPin source = m_Pins.m_pins[size_t(sourceIndex)];
    const CPin target = m_Pins.m_pins[size_t(targetIndex)];

    int breaks = 0;
    for (int i = 0; i < WalkCount(m_Wires); ++i) {
        const CWire& other = m_Wires.m_wires[size_t(i)];
        breaks += other.m_strSource == source.m_strOwner && other.m_strTarget.Left(1) == "1";
    }
    CSplitBlock* first = AppendSplitPoint(0, CPoint(source.m_nX + 12, source.m_nY + kSplitStep * breaks - kSplitStep),
                                          target.m_strOwner + "/" + target.m_strLabel,
                                          MakeItemName("1"));
    MoveLinkEnd(wireIndex, 1, WalkCount(m_Pins) - 1, TRUE);
    RebuildWires(wireIndex);

    AppendSplitPoint(1, CPoint(target.m_nX - 48, target.m_nY - 12), SourceLabel(source),
                     NeighbourName(first->m_strName, 1));
    AddLink(m_Pins.m_pins.back(), target, TRUE);
}

// A split point with its one pin, both appended to their lists: the first
// point takes the signal in on its left, the second hands it on from its
// right edge.
CSplitBlock* CTamblePCView::AppendSplitPoint(int kind, CPoint at, const CString& label,
                                             const CString& name)
{
    auto* point = new CSplitBlock;
    point->m_nKind = kind;
    point->m_nX = at.x;
    point->m_nY = at.y;
    point->m_strLabel = label;
    point->m_strName = name;

    CPin pin;
    pin.m_nNumber = m_Pins.GetMaxPinNumber() + 1;
    pin.m_nDirection = kind == 0 ? 0 : 1;
    pin.m_bConnected = kind == 0 ? 1 : 0;
    pin.m_strOwner = name;
    pin.m_strLabel = kind == 0 ? "1" : "";
    pin.m_nX = kind == 0 ? at.x : at.x + 48;
    pin.m_nY = at.y + 12;
    m_Pins.Append(pin);
    m_Items.Append(point);
    return point;
}
