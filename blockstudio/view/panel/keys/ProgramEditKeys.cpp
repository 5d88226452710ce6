/*
 * Carries out one Up or Down step on a block's program page, choosing what changes from the edit
 * state, the cell under the cursor and the block's type. In edit state 0 it moves the cursor
 * between input lines or shows another output element; in other states it changes a mode or logic
 * function, or hands the step to the source keys. Shown item, cursor and page live in the view and
 * are changed in place. A step that needs another block obtains it first and only then replaces
 * the shown item and rebuilds the page, so a failed request leaves the old block on show.
 */
#include "view/panel/keys/ProgramEditKeys.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CPinList.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "models/CResourceTable.h"
#include "view/editing/ItemNamePrefix.h"
#include "view/panel/CBlockRelayPanel.h"
#include "view/panel/blockpages/ProgramPageSymbols.h"
#include "view/panel/keys/OutputKinds.h"
#include "view/panel/keys/ProgramInputCells.h"
#include "view/panel/keys/ProgramSourceKeys.h"
#include "view/panel/keys/ValueSteps.h"

#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

// In edit state 0, types from this number up move through InputLineCycle or CompareLineStep; lower
// types step as elements.
const int kFirstFunctionType = 14;
const int kKindCell = ProgramInputCells::kOperandNameCell;
const int kHighDigitCell = kKindCell + 1;
// With the kind letter at cell 38, the two hex digits of the number are cells 39 and 40.
const int kLowDigitCell = kKindCell + ProgramInputCells::kNumberOffset;
const int kModeCell = 9;
const int kOutputKinds = 8;
const int kCountInput = 1;
const int kChoosingSourceKind = 1;

// The output kind of an element's type, -1 for an element of no kind.
int OutputKindOfType(int type)
{
    // Searching OutputKindToType for the type keeps a single mapping, so the two directions cannot
    // disagree.
    for (int kind = 0; kind < kOutputKinds; ++kind)
        if (OutputKindToType(kind) == type)
            return kind;
    return -1;
}

// The number the element's name ends in (hex after the prefix).
int ElementNumber(const CItemBase& element)
{
    const CString prefix = GetItemNamePrefix(element.m_nType);
    const CString tail = element.m_strName.Mid(prefix.GetLength());
    // A tail of 1A gives 26; a tail that does not start with a hex digit gives 0.
    return int(std::strtol(tail.c_str(), nullptr, 16));
}

// Numbers below 16 wrap between 1 and the low digit of max, since there is no element 0: with max
// 12, Up from 12 gives 1 and Down from 1 gives 12.
int StepLowDigit(int number, int max, int up)
{
    const int maxLow = max & 0x0F;
    const int high = number & 0xF0;
    const int low = number & 0x0F;
    if (number < 16) {
        if (up)
            return low == maxLow ? 1 : number + 1;
        return number <= 1 ? maxLow : number - 1;
    }
    if (up)
        return low == maxLow ? high : number + 1;
    return low == 0 ? high | 0x0F : number - 1;
}

int StepHighDigit(int number, int max, int up)
{
    const int low = number & 0x0F;
    // Steps by 16 and keeps the low digit: with max 0x3F, Up from 0x35 would pass max and gives
    // 0x05, and Down from 0x05 gives 0x35. A low digit of 0 can wrap to 0, which the caller raises
    // to 1.
    if (up)
        return number + 16 <= max ? number + 16 : low;
    return number - 16 >= 0 ? number - 16 : (max & 0xF0) | low;
}

// Up order of the input lines a function block's cursor visits; Down walks
// the list backwards. Empty: the cursor stays.
std::vector<int> InputLineCycle(int type, int mode)
{
    using namespace BlockType;
    const std::vector<int> none;
    const std::vector<int> threeLines{3, 2, 1};
    const std::vector<int> fourLines{3, 2, 1, 0};
    const std::vector<int> twoOuterLines{1, 3};
    switch (type) {
    case RSTrigger:
    case Xor: return {1, 2};
    case And: case AndEdge: case Nand: case NandEdge: case Or: case Nor: return threeLines;
    case DataRegister: case AddSubtract: case MulDiv: case Pid: case Modbus: return twoOuterLines;
    case Timer:
        if (mode == 7)
            return {1};
        return mode == 0 || mode == 4 || mode == 6 ? twoOuterLines : threeLines;
    case Rtc: return mode == 4 ? none : twoOuterLines;
    case Multiplexer: case Ramp: case TruthTable: return fourLines;
    case Counter:
        if (mode == 8)
            return none;
        return mode == 7 ? std::vector<int>{3, 1, 0} : fourLines;
    default: return none;
    }
}

// The comparator steps between its first and last line: Up to line 3 from
// anywhere but line 3, Down to line 0 from anywhere but line 0.
int CompareLineStep(int line, int up, int mode)
{
    if (mode == 5)
        return line;
    if (up)
        return line == 3 ? 0 : 3;
    return line == 0 ? 3 : 0;
}

void MoveBetweenInputLines(CBlockRelayPanel& view, int up)
{
    CPanelState& panel = view.m_Panel;
    int& cursor = panel.LcdCursor();
    const CItemBase& block = *view.m_pPanelItem;
    // The cell right of a line's first counts as the line.
    const int line = ProgramInputCells::LineOfCell(cursor);
    // Only columns 0 and 1 count as standing on an input; from any other cell the key moves
    // nothing.
    if (line < 0 || cursor - ProgramInputCells::InputCell(line) > 1)
        return;
    const int mode = ProgramPageMode(block);
    // A line that is not in the block's cycle, or an empty cycle, leaves this value as it is.
    int next = line;
    if (block.m_nType == BlockType::AnalogCompare) {
        next = CompareLineStep(line, up, mode);
    } else {
        const std::vector<int> cycle = InputLineCycle(block.m_nType, mode);
        const int count = int(cycle.size());
        for (int k = 0; k < count; ++k)
            if (cycle[k] == line)
                next = cycle[(k + (up ? 1 : count - 1)) % count];
    }
    cursor = ProgramInputCells::InputCursorCell(panel, next);
}

// On the input of a PWM or shift element: the cursor between their input lines.
void MoveOnElementInputs(CBlockRelayPanel& view, int up)
{
    CPanelState& panel = view.m_Panel;
    int& cursor = panel.LcdCursor();
    const int type = view.m_pPanelItem->m_nType;
    const int line = ProgramInputCells::LineOfCell(cursor);
    const int last = ProgramInputCells::kLineCount - 1;
    int next = line;
    if (type == BlockType::Pwm)
        next = up ? (line == 0 ? last : line - 1) : (line == last ? 0 : line + 1);
    else if (type == BlockType::Shift)
        next = up ? (line == last ? 2 : 1) : (line == 1 ? 2 : 1);
    else
        return;
    cursor = ProgramInputCells::InputCursorCell(panel, next);
}

// The output element's kind or number under the cursor steps; the element
// of the new name is shown (the existing one, else a new one). The element
// shown names the kind and number the step starts from; the view's kind and
// number follow it for the keys that read them.
void StepOutputElement(CBlockRelayPanel& view, int up)
{
    const int cursor = view.m_Panel.LcdCursor();
    int kind = OutputKindOfType(view.m_pPanelItem->m_nType);
    if (kind < 0 || (cursor != kKindCell && cursor != kHighDigitCell && cursor != kLowDigitCell))
        return;
    int number = ElementNumber(*view.m_pPanelItem);
    if (cursor == kKindCell) {
        kind = StepInRing(kind, up, 0, kOutputKinds - 1);
        // A new kind starts at number 1, because the old number may lie beyond that kind's count.
        number = 1;
    } else {
        // The count depends on the kind; with none available the shown element stays.
        const int max = view.GetOperandCount(1, kind);
        if (max < 1)
            return;
        number = cursor == kLowDigitCell ? StepLowDigit(number, max, up) : StepHighDigit(number, max, up);
        number = number < 1 ? 1 : number;
    }
    CItemBase* element = view.FindOrCreatePanelItem(OutputKindToType(kind), view.MakeOutputName(kind, number));
    if (!element)
        return;
    view.m_pPanelItem = element;
    // The remake functions take a block's identity from this copy when there is one, so it has to
    // match the element now shown.
    view.m_pPanelItemCopy.reset(element->Clone());
    view.m_nPanelOutputKind = kind;
    view.m_nPanelOperandNumber = number;
    view.BuildBlockProgramPage(element);
}

int NextMode(CBlockRelayPanel& view, int type, int mode, int up)
{
    switch (type) {
    case BlockType::Timer: {
        const CTamblePCDoc* document = view.m_host.GetDocument();
        // Without a document the longer ring, up to mode 6, applies.
        const int last = document && document->m_nModelFamily == 1 ? 5 : 6;
        return StepInRing(mode, up, 0, last);
    }
    // Modes from 6 up step in a ring of their own, so Up or Down does not turn an ordinary counter
    // into a high-speed one or back.
    case BlockType::Counter: return mode >= 6 ? StepInRing(mode, up, 6, 7) : StepInRing(mode, up, 0, 5);
    case BlockType::Rtc: return StepInRing(mode, up, 0, 2);
    default: return StepInRing(mode, up, 0, 4);
    }
}

// A counter counting in mode 6 or 7 takes its count from a 1 kHz input:
// the one its count input already names (I01 or I02), else the first when
// no other block takes it.
void KeepHighSpeedCount(CBlockRelayPanel& view)
{
    const CTamblePCDoc* document = view.m_host.GetDocument();
    // A missing document or resource table counts as the first input being free.
    const bool firstTaken = document && document->m_pResourceTable
        && document->m_pResourceTable->GetFamily(CResourceTable::FAMILY_HSI).IsUsed(1);
    for (CPin& pin : view.m_host.PanelPins().m_pins) {
        if (pin.m_nDirection != 0 || std::atoi(pin.m_strLabel.c_str()) != kCountInput)
            continue;
        // The last three characters match with or without the prefix: both I02 and HS-I02 end as
        // HS-I02. A source such as B003 is replaced, and only then does firstTaken decide.
        const CString input = pin.m_strSource.Right(3);
        if (input != "I01" && input != "I02")
            pin.m_strSource = firstTaken ? "HS-I02" : "HS-I01";
        else
            pin.m_strSource = "HS-" + input;
        pin.m_bConnected = 1;
    }
}

void RemakeWithMode(CBlockRelayPanel& view, int up)
{
    CItemBase& block = *view.m_pPanelItem;
    const int mode = NextMode(view, block.m_nType, ProgramPageMode(block), up);
    CItemBase* remade = view.RecreateBlockWithMode(&block, mode);
    if (!remade)
        return;
    view.TakeOverBlockIdentity(remade, view.m_pPanelItemCopy ? view.m_pPanelItemCopy.get() : &block);
    // The count pin is set before the page is rebuilt, and only for the two high-speed modes.
    if (remade->m_nType == BlockType::Counter && (mode == 6 || mode == 7))
        KeepHighSpeedCount(view);
    view.m_pPanelItem = remade;
    view.BuildBlockProgramPage(remade);
}

// The logic functions in the order Up steps them.
const int kGateRing[] = {BlockType::And,      BlockType::AndEdge, BlockType::Nand,      BlockType::NandEdge,
                         BlockType::Or,       BlockType::Nor,     BlockType::Xor,       BlockType::RSTrigger,
                         BlockType::Not,      BlockType::Pulse};

void RemakeWithLogicFunction(CBlockRelayPanel& view, int up)
{
    const int type = view.m_pPanelItem->m_nType;
    const int count = int(std::size(kGateRing));
    for (int k = 0; k < count; ++k) {
        if (kGateRing[k] != type)
            continue;
        // The ring has ten entries: Up from Pulse gives (9 + 1) % 10 = 0, And, and Down from And
        // gives index 9, Pulse.
        const int next = kGateRing[(k + (up ? 1 : count - 1)) % count];
        CItemBase* remade = view.FindOrCreatePanelItem(next, CString());
        if (!remade)
            return;
        // Identity is handed over before m_pPanelItem changes; without a copy, the old block is
        // read through that pointer.
        view.TakeOverBlockIdentity(remade,
                                   view.m_pPanelItemCopy ? view.m_pPanelItemCopy.get() : view.m_pPanelItem);
        view.m_pPanelItem = remade;
        view.BuildBlockProgramPage(remade);
        return;
    }
}

bool HasModeField(int type)
{
    return type == BlockType::Timer || type == BlockType::Counter || type == BlockType::Rtc
        || type == BlockType::AnalogCompare;
}

} // namespace

bool StepProgramEditing(CBlockRelayPanel& view, int up)
{
    if (view.m_bPanelCursorMode)
        return false;
    CPanelState& panel = view.m_Panel;
    int& cursor = panel.LcdCursor();
    // The range check has to come before the cell access below; the key still counts as handled.
    if (!view.m_pPanelItem || cursor < 0 || cursor >= CPanelState::kVisibleCells)
        return true;
    // Puts the page's own glyph back under the cursor first, because InputCursorCell tests cells
    // for blank and the cursor may leave this one.
    panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
    const int type = view.m_pPanelItem->m_nType;
    if (view.m_nPanelEditState == 0) {
        if (type >= kFirstFunctionType)
            MoveBetweenInputLines(view, up);
        else if (ProgramInputCells::IsInputCell(type, cursor))
            MoveOnElementInputs(view, up);
        else
            StepOutputElement(view, up);
    } else if (cursor == kModeCell && HasModeField(type)) {
        // Tested before the source kind state, so on the mode cell of these types the mode steps
        // in every edit state but 0.
        RemakeWithMode(view, up);
    } else if (view.m_nPanelEditState == kChoosingSourceKind) {
        StepSourceKind(view, up);
    } else if (cursor == kModeCell) {
        // Reached on the same cell by blocks without a mode field; a type outside kGateRing is
        // left alone.
        RemakeWithLogicFunction(view, up);
    } else {
        StepSourceChoice(view, up);
    }
    // The cursor is a reference, so this saves the glyph at its new place, after any move or page
    // rebuild, for the next key to restore.
    panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
    return true;
}
