// Which pairs of pins a wire may join: directions, the one source of an
// input, the 1 kHz input and the high-speed counters, analog sources, pins a
// mode leaves without function, loops, and the signal kinds of the blocks
// that mix switching and analog signals.
#include "view/linking/CLinkRules.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"

#include <climits>

namespace {

// A run of input or output labels "first" to "last" given as decimal texts.
struct LabelRange {
    int first;
    int last;

    bool Contains(const CString& label) const
    {
        if (label.IsEmpty() || (label[0] == '0' && label.GetLength() > 1))
            return false;
        for (int i = 0; i < label.GetLength(); ++i) {
            if (label[i] < '0' || label[i] > '9')
                return false;
        }
        const int value = LabelValue(label);
        return value >= first && value <= last;
    }
};

const LabelRange kNoLabels{1, 0};
const int kEveryLabel = INT_MAX;

LabelRange Labels(int first, int last)
{
    return {first, last};
}

LabelRange Label(int only)
{
    return {only, only};
}

bool IsMixedSignalBlock(int type)
{
    switch (type) {
    case BlockType::Timer: case BlockType::Counter: case BlockType::AnalogCompare:
    case BlockType::AqOutput: case BlockType::DataRegister:
    case BlockType::AddSubtract: case BlockType::MulDiv: case BlockType::Pid:
    case BlockType::Multiplexer: case BlockType::Ramp:
        return true;
    default:
        return false;
    }
}

bool IsAnalogCapableBlock(int type)
{
    return type == BlockType::AnalogInput || IsMixedSignalBlock(type);
}

// The blocks whose analog values the kind rules leave to the analog-source
// check: analog inputs, V and AT.
bool IsAnalogOperandBlock(int type)
{
    return type == BlockType::AnalogInput || type == BlockType::VInput
        || type == BlockType::AtInput;
}

bool IsAnalogSource(const CPin& pin, int type)
{
    return pin.m_nDirection == 1 && (IsAnalogOperandBlock(type) || type == BlockType::AqOutput);
}

bool IsHighSpeedCountInput(const CPin& pin, int type, int mode)
{
    return type == BlockType::Counter && (mode == 6 || mode == 7) && pin.m_nDirection == 0
        && pin.m_strLabel == "1";
}

// Analog labels of a mixed-signal block, as the side of the kind rules that
// is judged from.
LabelRange AnalogLabelsOfMixedBlock(int type, int mode)
{
    switch (type) {
    case BlockType::Timer:
        if (mode == 0 || mode == 4 || mode == 7)
            return Label(2);
        return mode == 6 ? Labels(2, 3) : Label(3);
    case BlockType::Counter:
        return mode == 7 ? Labels(3, 5) : Label(4);
    case BlockType::AnalogCompare:
        return mode >= 0 && mode <= 2 ? Labels(2, 4) : Labels(2, 3);
    case BlockType::AqOutput:
        return Label(1);
    case BlockType::DataRegister:
        return Label(2);
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
        return Labels(2, 4);
    case BlockType::Pid:
        return Labels(2, 7);
    case BlockType::Multiplexer:
        return Labels(4, 7);
    case BlockType::Ramp:
        return Labels(4, 10);
    default:
        return kNoLabels;
    }
}

// Inputs that take an analog source.
LabelRange AnalogSourceInputs(int type, int mode)
{
    switch (type) {
    case BlockType::Timer:
        if (mode == 0 || mode == 4)
            return Label(2);
        if (mode == 1 || mode == 2 || mode == 3 || mode == 5)
            return Label(3);
        return mode == 6 ? Labels(2, kEveryLabel) : kNoLabels;
    case BlockType::Counter:
        if (mode >= 0 && mode <= 6)
            return Label(4);
        return mode == 7 ? Labels(3, kEveryLabel) : kNoLabels;
    case BlockType::AnalogCompare:
        return mode == 5 ? kNoLabels : Labels(2, kEveryLabel);
    case BlockType::AqOutput:
        return Labels(1, kEveryLabel);
    case BlockType::DataRegister:
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp:
        // Every analog input of these blocks.
        return AnalogLabelsOfMixedBlock(type, mode);
    default:
        return kNoLabels;
    }
}

// Pins that a block's mode leaves without function: no link reaches them.
bool IsUnusablePin(const CPin& pin, int type, int mode)
{
    const bool output = pin.m_nDirection == 1;
    const bool timerWithoutPreset = type == BlockType::Timer && mode == 7;
    const bool counterMode8 = type == BlockType::Counter && mode == 8;
    const bool comparatorMode5 = type == BlockType::AnalogCompare && mode == 5;
    const LabelRange inputs = timerWithoutPreset ? Label(2)
        : counterMode8 || comparatorMode5        ? Labels(2, 4)
                                                 : kNoLabels;
    const bool outputOneUnused = timerWithoutPreset || counterMode8;
    return output ? outputOneUnused && pin.m_strLabel == "1" : inputs.Contains(pin.m_strLabel);
}

// Analog labels of a block as the other side of the kind rules sees them.
LabelRange AnalogLabelsOfOtherBlock(int type, int mode)
{
    switch (type) {
    case BlockType::Timer:
        return mode == 0 || mode == 4 || mode == 6 || mode == 7 ? Labels(2, 3) : Label(3);
    case BlockType::Counter:
    case BlockType::AnalogCompare:
    case BlockType::AqOutput:
    case BlockType::DataRegister:
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp:
        return AnalogLabelsOfMixedBlock(type, mode);
    default:
        return kNoLabels;
    }
}

// Analog labels that still take a wire: those that always do, and those that
// do while nothing is connected to them.
struct FreeAnalogLabels {
    LabelRange always;
    LabelRange whileFree;
};

FreeAnalogLabels FreeAnalogLabelsOf(int type, int mode)
{
    switch (type) {
    case BlockType::AnalogCompare:
        return {kNoLabels, mode == 5 ? kNoLabels : AnalogLabelsOfOtherBlock(type, mode)};
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
        return {Labels(2, 3), Label(4)};
    case BlockType::Pid:
        return {Labels(2, 6), Label(7)};
    case BlockType::Multiplexer:
        return {Labels(4, 6), Label(7)};
    case BlockType::Ramp:
        return {Labels(4, 9), Label(10)};
    default:
        return {kNoLabels, AnalogLabelsOfOtherBlock(type, mode)};
    }
}

// The clauses that IsAnalogPin and IsFreeAnalogPin share ahead of their
// tables; an analog input counts only while no wire leaves it.
bool IsAnalogByKind(const CPin& pin, int type)
{
    if (type == BlockType::AnalogInput)
        return pin.m_nLinkCount == 0;
    if (type == BlockType::AtInput || type == BlockType::AqOutput)
        return pin.m_nDirection == 1;
    return pin.m_nDirection == 1 && (pin.m_strLabel == "1" || pin.m_strLabel == "2");
}

struct LinkEnd {
    const CPin& pin;
    int type;
    int mode;
};

} // namespace

BOOL CLinkRules::CheckLink(const CPin& a, const CPin& b, BOOL bMoveEnd, BOOL bTargetEnd)
{
    m_bLinkLoop = 0;
    if (a.m_nDirection == b.m_nDirection)
        return FALSE;
    if (a.m_strOwner == b.m_strOwner && (a.m_strLabel == "0" || b.m_strLabel == "0"))
        return FALSE;

    if (!bMoveEnd) {
        if ((a.m_nDirection == 0 && a.m_bConnected) || (b.m_nDirection == 0 && b.m_bConnected))
            return FALSE;
    } else if (bTargetEnd && b.m_bConnected) {
        return FALSE;
    }

    const CItemBase* blockA = LastItemNamed(m_Items, a.m_strOwner);
    const CItemBase* blockB = LastItemNamed(m_Items, b.m_strOwner);
    if (!blockA || !blockB)
        return FALSE;
    const int typeA = blockA->m_nType;
    const int typeB = blockB->m_nType;
    const int modeA = LinkModeOf(*blockA);
    const int modeB = LinkModeOf(*blockB);
    if (typeA == BlockType::SplitPoint || typeB == BlockType::SplitPoint)
        return FALSE;

    // The 1 kHz input feeds only the count input of a high-speed counter,
    // with one wire, and that input takes nothing else.
    bool highSpeedPair = false;
    if (typeA == BlockType::HighSpeedInput) {
        if (!IsHighSpeedCountInput(b, typeB, modeB))
            return FALSE;
        if (!bMoveEnd && a.m_nLinkCount != 0)
            return FALSE;
        highSpeedPair = true;
    } else if (IsHighSpeedCountInput(b, typeB, modeB)) {
        return FALSE;
    }
    if (!highSpeedPair) {
        if (IsHighSpeedCountInput(a, typeA, modeA)) {
            if (typeB != BlockType::HighSpeedInput || b.m_nLinkCount != 0)
                return FALSE;
            highSpeedPair = true;
        } else if (typeB == BlockType::HighSpeedInput) {
            return FALSE;
        }
    }

    if (!highSpeedPair) {
        if (IsAnalogSource(a, typeA)) {
            if (!AnalogSourceInputs(typeB, modeB).Contains(b.m_strLabel))
                return FALSE;
        } else if (IsAnalogSource(b, typeB)) {
            if (!AnalogSourceInputs(typeA, modeA).Contains(a.m_strLabel))
                return FALSE;
        }
    }

    if (IsUnusablePin(a, typeA, modeA) || IsUnusablePin(b, typeB, modeB))
        return FALSE;

    const CString& inputBlock = a.m_nDirection == 1 ? b.m_strOwner : a.m_strOwner;
    if (FindLoop(a, b, inputBlock)) {
        m_bLinkLoop = 1;
        return FALSE;
    }

    if (!IsMixedSignalBlock(typeA) && !IsMixedSignalBlock(typeB))
        return TRUE;
    if (IsAnalogOperandBlock(typeA) || IsAnalogOperandBlock(typeB))
        return TRUE;
    return LinkKindRules(a, b, typeA, typeB, modeA, modeB, bMoveEnd, bTargetEnd);
}

// The side of a mixed-signal block (P) judges the other side (Q): an analog
// pin takes only a free analog pin of an analog-capable block, a switching
// pin refuses every analog pin.
BOOL CLinkRules::LinkKindRules(const CPin& a, const CPin& b, int typeA, int typeB, int modeA,
                               int modeB, BOOL bMoveEnd, BOOL bTargetEnd)
{
    const bool sourceEndMoves = bMoveEnd && !bTargetEnd;
    const LinkEnd endA{a, typeA, modeA};
    const LinkEnd endB{b, typeB, modeB};
    const bool judgeFromA = !sourceEndMoves && IsMixedSignalBlock(typeA);
    const LinkEnd& p = judgeFromA ? endA : endB;
    const LinkEnd& q = judgeFromA ? endB : endA;
    if (!IsMixedSignalBlock(p.type))
        return TRUE;

    const bool pIsOutput = p.pin.m_nDirection == 1;
    const bool pAnalog = AnalogLabelsOfMixedBlock(p.type, p.mode).Contains(p.pin.m_strLabel)
        || (pIsOutput && p.pin.m_strLabel == "1" && p.type != BlockType::AnalogCompare)
        || (pIsOutput && p.type == BlockType::AqOutput);
    if (pAnalog) {
        if (!pIsOutput && p.pin.m_bConnected && !sourceEndMoves)
            return FALSE;
        return IsAnalogCapableBlock(q.type) && IsFreeAnalogPin(q.pin, q.type, q.mode);
    }
    if (!IsAnalogCapableBlock(q.type))
        return TRUE;
    return !IsAnalogPin(q.pin, q.type, q.mode);
}

BOOL CLinkRules::IsAnalogPin(const CPin& pin, int type, int mode)
{
    return IsAnalogByKind(pin, type)
        || (type != BlockType::AnalogInput
            && AnalogLabelsOfOtherBlock(type, mode).Contains(pin.m_strLabel));
}

BOOL CLinkRules::IsFreeAnalogPin(const CPin& pin, int type, int mode)
{
    if (IsAnalogByKind(pin, type))
        return TRUE;
    if (type == BlockType::AnalogInput)
        return FALSE;
    const FreeAnalogLabels labels = FreeAnalogLabelsOf(type, mode);
    return labels.always.Contains(pin.m_strLabel)
        || (labels.whileFree.Contains(pin.m_strLabel) && !pin.m_bConnected);
}
