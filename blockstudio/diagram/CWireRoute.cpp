// The four default bends a wire gets when it is printed or paged before the
// view has routed it.
#include "diagram/CWire.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CPinList.h"
#include "diagram/CProgramDiagram.h"
#include "diagram/DiagramLookup.h"

#include <algorithm>

namespace {

const int kInputStagger = 10;   // wires into input k run 10 x (k - 1) units early

// The wire's own table of input counts. It differs from the view's table for
// the comparator in modes 6 and 7 and for the data register and the AS, MD,
// PID, MX and AR blocks, whose wires it does not stagger.
int InputCountForWires(int type, int mode)
{
    switch (type) {
    case BlockType::Pwm:
        return 4;
    case BlockType::Timer:
        return (mode == 1 || mode == 4 || mode == 7) ? 2 : 3;
    case BlockType::Shift:
    case BlockType::RSTrigger:
    case BlockType::Xor:
        return 2;
    case BlockType::Counter:
        return mode == 7 ? 5 : 4;
    case BlockType::AnalogCompare:
        return (mode == 3 || mode == 4) ? 3 : 4;
    case BlockType::And:
    case BlockType::AndEdge:
    case BlockType::Nand:
    case BlockType::NandEdge:
    case BlockType::Or:
    case BlockType::Nor:
        return 3;
    default:
        return 1;
    }
}

// Input count of the block that owns the pin: the first block of the
// diagram's list with the owner's name; 1 when there is none.
int InputCountOfOwner(const CPin& pin, const CItemList& items)
{
    const int count = std::clamp(items.m_nCount, 0, int(items.m_items.size()));
    for (int i = 0; i < count; ++i) {
        const CItemBase& block = *items.m_items[i];
        if (block.m_strName == pin.m_strOwner)
            return InputCountForWires(block.m_nType, LinkModeOf(block));
    }
    return 1;
}

// How far before an input its wire turns: inputs "1", "2", ... of a block
// are set off 0, 10, ... units, up to the block's input count.
int InputStagger(const CPin& input, const CItemList& items)
{
    const int index = input.m_strLabel.IsEmpty() ? 0 : input.m_strLabel[0] - '0';
    if (index < 1 || index > InputCountOfOwner(input, items))
        return 0;
    return kInputStagger * (index - 1);
}

} // namespace

void CWire::AddDefaultPoints(const Ends& ends, const CProgramDiagram& diagram)
{
    const bool sourceIsInput = ends.source->m_nDirection == 0;
    const CPin& input = sourceIsInput ? *ends.source : *ends.target;
    const CPin& output = sourceIsInput ? *ends.target : *ends.source;

    const int turnX = input.m_nX - InputStagger(input, diagram.m_Items);
    const int midY = (input.m_nY + output.m_nY) / 2;
    const int midX = (turnX + output.m_nX) / 2;

    // From the output's side.
    CPoint route[kRoutePoints];
    if (turnX == output.m_nX) {
        std::fill(std::begin(route), std::end(route), CPoint(turnX, midY));
    } else if (input.m_nY == output.m_nY) {
        std::fill(std::begin(route), std::end(route), CPoint(midX, output.m_nY));
    } else if (turnX < output.m_nX) {
        route[0] = route[1] = CPoint(output.m_nX, midY);
        route[2] = route[3] = CPoint(turnX, midY);
    } else {
        route[0] = route[1] = CPoint(midX, output.m_nY);
        route[2] = route[3] = CPoint(midX, input.m_nY);
    }

    // The bends are listed from the source's side, which is the input's side
    // of a wire drawn from an input.
    if (sourceIsInput)
        std::reverse(std::begin(route), std::end(route));
    m_points.insert(m_points.end(), std::begin(route), std::end(route));
}
