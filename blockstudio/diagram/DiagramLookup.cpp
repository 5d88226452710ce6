/*
 * Walks the block, pin and wire lists by index, reads numbers out of names and labels, and removes
 * entries. The searches take their bound from WalkCount, which goes through ClampedCount, so a
 * stored count that is negative or larger than the container cannot lead past its end. Split point
 * naming rests on LabelValue and LabelText, which turn a label into a number and back.
 */
#include "diagram/DiagramLookup.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CItemList.h"
#include "diagram/CPinList.h"
#include "diagram/CWireList.h"
#include "blocks/PinCaptions.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace {

template <class List>
int ClampedCount(const List& list, int size)
{
    return std::clamp(list.m_nCount, 0, size);
}

// The count falls only when an entry really goes; an index outside the queue changes neither.
template <class Queue>
void EraseAt(Queue& queue, int& count, int index)
{
    if (index < 0 || index >= int(queue.size()))
        return;
    queue.erase(queue.begin() + index);
    --count;
}

} // namespace

int WalkCount(const CItemList& items)
{
    return ClampedCount(items, int(items.m_items.size()));
}

int WalkCount(const CPinList& pins)
{
    return ClampedCount(pins, int(pins.m_pins.size()));
}

int WalkCount(const CWireList& wires)
{
    return ClampedCount(wires, int(wires.m_wires.size()));
}

bool IsSplitPointName(const CString& name)
{
    return !name.IsEmpty() && name[0] >= '1' && name[0] <= '9';
}

// "3" gives "4" and "4" gives "3": an odd number is the first of its pair, an even one the second.
CString SplitPartnerName(const CString& name)
{
    const int value = LabelValue(name);
    return LabelText(value % 2 == 1 ? value + 1 : value - 1);
}

int LabelValue(const CString& label)
{
    long long value = 0;
    // The cast keeps isdigit defined for characters above 127, which may be negative as a plain
    // char.
    for (int i = 0; i < label.GetLength() && std::isdigit(static_cast<unsigned char>(label[i]));
         ++i) {
        // Capping at every digit keeps the product far inside long long, however long the label;
        // "12a" gives 12.
        value = std::min<long long>(value * 10 + (label[i] - '0'), INT_MAX);
    }
    return int(value);
}

CString LabelText(int label)
{
    CString text;
    text.Format("%d", label);
    return text;
}

int IntervalCounterInputY(int y, int label)
{
    static const double kHeights[] = {3.75, 15, 27.5, 40, 52.5};
    // A label outside 1 to 5 takes the nearest height. With y = 100, label 1 gives 103.75, cut to
    // 103, and label 3 gives 127.
    return int(std::trunc(double(y) + kHeights[std::clamp(label, 1, 5) - 1]));
}

CItemBase* LastItemNamed(const CItemList& items, const CString& name)
{
    CItemBase* found = nullptr;
    // There is no early exit, so among blocks of the same name the later one wins.
    for (int i = 0; i < WalkCount(items); ++i) {
        if (items.m_items[i]->m_strName == name)
            found = items.m_items[i];
    }
    return found;
}

int LinkModeOf(const CItemBase& block)
{
    switch (block.m_nType) {
    case BlockType::Timer:
    case BlockType::Counter:
    case BlockType::AnalogCompare:
        return GetCaptionMode(block);
    default:
        return 0;
    }
}

int FirstPinIndexNumbered(const CPinList& pins, int number)
{
    for (int i = 0; i < WalkCount(pins); ++i) {
        if (pins.m_pins[i].m_nNumber == number)
            return i;
    }
    return -1;
}

int LastPinIndexNumbered(const CPinList& pins, int number)
{
    int found = -1;
    for (int i = 0; i < WalkCount(pins); ++i) {
        if (pins.m_pins[i].m_nNumber == number)
            found = i;
    }
    return found;
}

int FirstPinIndexOf(const CPinList& pins, const CString& owner, const CString& label,
                    int direction)
{
    for (int i = 0; i < WalkCount(pins); ++i) {
        const CPin& pin = pins.m_pins[i];
        if (pin.m_strOwner == owner && pin.m_strLabel == label && pin.m_nDirection == direction)
            return i;
    }
    return -1;
}

int FirstWireIndexAtPin(const CWireList& wires, int pinNumber)
{
    for (int i = 0; i < WalkCount(wires); ++i) {
        const CWire& wire = wires.m_wires[i];
        if (wire.m_nTargetPin == pinNumber || wire.m_nSourcePin == pinNumber)
            return i;
    }
    return -1;
}

void RemoveItemAt(CItemList& items, int index)
{
    items.RemoveAt(index);
}

void RemovePinAt(CPinList& pins, int index)
{
    pins.RemoveAt(index);
}

void RemoveWireAt(CWireList& wires, int index)
{
    EraseAt(wires.m_wires, wires.m_nCount, index);
}
