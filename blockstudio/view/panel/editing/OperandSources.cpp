// An input edited on the panel names its source by a kind and a number:
// an analog input, V, AT or AQ operand (its block made on demand), a timer,
// a counter, or a function block's first or second output.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/PinLayout.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphConversions.h"
#include "models/CResourceTable.h"

#include <cstdlib>

namespace {

// Source kinds.
const int kAnalogInput = 3;
const int kV = 33;
const int kAT = 37;
const int kAQ = 38;
const int kTimer = 20;
const int kCounter = 21;
const int kBlockFirstOutput = 55;
const int kBlockSecondOutput = 56;

const int kTwinTimerMode = 6;

// Pads to at least three digits: 7 gives "B007" and 12 gives "B012".
CString BlockName(int number)
{
    CString name;
    name.Format("B%.3d", number);
    return name;
}

// None doubles as the answer "not an operand", which the callers use to tell operand kinds from
// timers, counters and function blocks.
int TypeOfOperandKind(int kind)
{
    switch (kind) {
    case kAnalogInput: return BlockType::AnalogInput;
    case kV: return BlockType::VInput;
    case kAT: return BlockType::AtInput;
    case kAQ: return BlockType::AqOutput;
    default: return BlockType::None;
    }
}

// The operand blocks' names end in their number's one digit.
bool EndsInNumber(const CString& name, int number)
{
    // Only the last character is compared, so "V03" matches 3 and a number above 9 matches no
    // name.
    return !name.IsEmpty() && std::atoi(name.Right(1).c_str()) == number;
}

// Null for a null block, for a block that is no timer and for a timer in another mode, so callers
// need no check of their own.
const CTimer* AsTwinTimer(const CItemBase* block)
{
    const auto* timer = dynamic_cast<const CTimer*>(block);
    return timer && timer->m_nMode == kTwinTimerMode ? timer : nullptr;
}

// The output label through which the block feeds the kind and number; empty
// when it is no source of that kind.
CString SourceOutput(const CItemBase& block, int kind, int number)
{
    const int operandType = TypeOfOperandKind(kind);
    // Type and number must both match, since "V03" and "AT03" end in the same digit.
    if (operandType != BlockType::None)
        return block.m_nType == operandType && EndsInNumber(block.m_strName, number) ? "0" : "";
    switch (kind) {
    case kTimer:
        if (const auto* timer = dynamic_cast<const CTimer*>(&block)) {
            if (timer->m_nNumber == number)
                return "1";
            // The second number counts only in twin mode; in any other mode m_nNumber2 is ignored,
            // whatever it holds.
            if (AsTwinTimer(timer) && timer->m_nNumber2 == number)
                return "2";
        }
        return "";
    case kCounter: {
        const auto* counter = dynamic_cast<const CCounter*>(&block);
        return counter && counter->m_nNumber == number ? "1" : "";
    }
    case kBlockFirstOutput:
        return block.m_strName == BlockName(number) ? "1" : "";
    // The name alone decides here, whether or not the block has a second output.
    // OperandSourceExists tests for the twin timer itself, and OutputNamed finds no pin when the
    // output is absent.
    case kBlockSecondOutput:
        return block.m_strName == BlockName(number) ? "2" : "";
    default:
        return "";
    }
}

CPin* FirstInputPin(CPinList& pins, const CString& owner, int label)
{
    const CString text = LabelText(label);
    for (CPin& pin : pins.m_pins)
        if (pin.m_nDirection == 0 && pin.m_strOwner == owner && pin.m_strLabel == text)
            return &pin;
    return nullptr;
}

// The block's output with the label. A block saved with one output gives
// its number on that output "0", where placing gives it output "1".
const CPin* OutputNamed(const CPinList& pins, const CString& owner, const CString& label)
{
    // An exact label wins wherever it stands in the list, so output "0" is only remembered until
    // the walk ends. It stands in for "1" alone: a request for "2" on a block with one output gets
    // null.
    const CPin* outputZero = nullptr;
    for (const CPin& pin : pins.m_pins) {
        if (pin.m_strOwner != owner || pin.m_nDirection != 1)
            continue;
        if (pin.m_strLabel == label)
            return &pin;
        if (pin.m_strLabel == "0")
            outputZero = &pin;
    }
    return label == "1" ? outputZero : nullptr;
}

} // namespace

// Operand blocks are made on demand; a block's second output exists only on
// a twin timer.
int CBlockRelayPanel::OperandSourceExists(int kind, int number)
{
    // Yes without a search, because SetInputOperandSource makes the block when the diagram has
    // none.
    if (TypeOfOperandKind(kind) != BlockType::None)
        return 1;
    for (const CItemBase* block : m_program.m_Items.m_items) {
        switch (kind) {
        case kTimer:
        case kCounter:
        case kBlockFirstOutput:
            if (!SourceOutput(*block, kind, number).IsEmpty())
                return 1;
            break;
        case kBlockSecondOutput:
            // SourceOutput would accept any block of this name, so the mode is checked as well.
            if (block->m_strName == BlockName(number) && AsTwinTimer(block))
                return 1;
            break;
        default:
            return 0;
        }
    }
    return 0;
}

// The input names the source; the link repair makes the wire.
void CBlockRelayPanel::SetInputOperandSource(CItemBase* block, int input, int kind, int number)
{
    m_host.DisconnectPin(block, input, 0);
    // Only operand kinds make a block. A timer, counter or function block must already be in the
    // diagram, which OperandSourceExists can tell beforehand.
    switch (kind) {
    case kAnalogInput: CreateAnalogInputSource(number); break;
    case kV: CreateVSource(number); break;
    case kAT: CreateATSource(number); break;
    case kAQ: CreateAQSource(number); break;
    default: break;
    }
    // Looked up after the source is made, because making it appends to this same pin list and a
    // pointer taken earlier might not survive that.
    CPin* target = FirstInputPin(m_program.m_Pins, block->m_strName, input);
    if (!target)
        return;
    for (const CItemBase* source : m_program.m_Items.m_items) {
        const CString output = SourceOutput(*source, kind, number);
        if (output.IsEmpty())
            continue;
        if (const CPin* pin = OutputNamed(m_program.m_Pins, source->m_strName, output)) {
            target->m_strSource = source->m_strName;
            target->m_nSourcePin = pin->m_nNumber;
        }
        // The first block that matches ends the search, even when it has no pin for the output;
        // the input then gets no new source.
        return;
    }
}

void CBlockRelayPanel::CreateAnalogInputSource(int n)
{
    // The prefix brings its own zero, so number 3 becomes "Ai03"; EndsInNumber later reads the 3
    // back from the end.
    CreateOperandSource("Ai0", BlockType::AnalogInput, CResourceTable::FAMILY_AI, n);
}

void CBlockRelayPanel::CreateVSource(int n)
{
    CreateOperandSource("V0", BlockType::VInput, CResourceTable::FAMILY_V, n);
}

void CBlockRelayPanel::CreateATSource(int n)
{
    CreateOperandSource("AT0", BlockType::AtInput, CResourceTable::FAMILY_AT, n);
}

void CBlockRelayPanel::CreateAQSource(int n)
{
    CreateOperandSource("AQ0", BlockType::AqOutput, CResourceTable::FAMILY_AQ, n);
}

void CBlockRelayPanel::CreateOperandSource(const char* prefix, int type, int family, int n)
{
    CString name;
    name.Format("%s%d", prefix, n);
    // An operand has one block, shared by the inputs it feeds. Leaving here also keeps the
    // resource table from counting the operand twice.
    if (m_program.m_Items.FindByName(name))
        return;
    // Made before the resource table is touched, so a failure leaves the counts as they were.
    CItemBase* block = m_host.CreateItem(type);
    if (!block)
        return;
    if (CTamblePCDoc* document = m_host.GetDocument(); document && document->m_pResourceTable) {
        COperandFamily& operands = document->m_pResourceTable->GetFamily(family);
        operands.m_nFree -= 1;
        operands.SetUsed(n, TRUE);
        // Operands count from 1 and the names from 0: operand 3 is names[2]. A number outside the
        // list stores no name.
        if (n >= 1 && n <= int(operands.m_names.size()))
            operands.m_names[size_t(n - 1)] = name;
    }
    const CPoint place = NewSourcePosition();
    block->m_nType = type;
    block->m_strName = name;
    block->m_nX = place.x;
    block->m_nY = place.y;
    m_program.m_Items.Append(block);
    // Taken once, before either pin is appended: with 40 as the largest, the output gets 41 and an
    // AQ's input 42.
    const int largest = m_program.m_Pins.GetMaxPinNumber();
    const PinPlace outputPlace = PinPlaceOf(*block, true, 0);
    CPin output;
    output.m_nNumber = largest + 1;
    output.m_nX = outputPlace.x;
    output.m_nY = outputPlace.y;
    output.m_nDirection = 1;
    output.m_strOwner = name;
    // The label SourceOutput answers for operand kinds; the two must agree or the new block could
    // not be linked.
    output.m_strLabel = "0";
    m_program.m_Pins.Append(output);
    // Of the four operand types only AQ also takes an input, as it can be driven as well as read.
    if (type != BlockType::AqOutput)
        return;
    const PinPlace inputPlace = PinPlaceOf(*block, false, 1);
    // The copy keeps the owner; the number, place, direction and label are then replaced.
    CPin input = output;
    input.m_nNumber = largest + 2;
    input.m_nX = inputPlace.x;
    input.m_nY = inputPlace.y;
    input.m_nDirection = 0;
    input.m_strLabel = "1";
    m_program.m_Pins.Append(input);
}

// In the middle of the window when all the sheet's pages fit in it, else
// near the sheet's corner.
CPoint CBlockRelayPanel::NewSourcePosition()
{
    const CRect client = m_host.PanelClientRect();
    // Each axis is settled by itself. Two pages of 400 at zoom 0.5 make 400, which in a client
    // size of 600 gives (600 - 400) / 2 = 100; a sheet of 600 or more gives 10.
    const auto place = [](int pages, int pageSize, float zoom, int clientSize) {
        const float sheet = float(pages) * float(pageSize) * zoom;
        return sheet < float(clientSize) ? int((float(clientSize) - sheet) / 2) : 10;
    };
    return CPoint(place(m_program.m_nPagesAcross, m_program.m_nPageCellWidth, m_host.Zoom(), client.Width()),
                  place(m_program.m_nPagesDown, m_program.m_nPageCellHeight, m_host.Zoom(), client.Height()));
}

void CBlockRelayPanel::ClearInputSource(CString name, int input)
{
    if (CPin* pin = FirstInputPin(m_program.m_Pins, name, input)) {
        // Name and pin number together identify a source, so both are reset; -1 means no pin.
        pin->m_strSource.Empty();
        pin->m_nSourcePin = -1;
    }
}

int CBlockRelayPanel::IsSourceLetterGlyph(int glyph)
{
    return SourceKindOfGlyph(glyph) >= 0 ? 1 : 0;
}

int CBlockRelayPanel::SourceKindOfGlyph(int glyph)
{
    // Case matters: 'B' is a block's first output and 'b' its second. 'T' stands for AT, not for a
    // timer; timers and counters have no letter here.
    const struct {
        char letter;
        int kind;
    } kLetters[] = {
        {'T', kAT}, {'Q', kAQ}, {'A', kAnalogInput}, {'V', kV}, {'B', kBlockFirstOutput},
        {'b', kBlockSecondOutput},
    };
    for (const auto& entry : kLetters)
        if (glyph == CharToGlyph(entry.letter))
            return entry.kind;
    return -1;
}
