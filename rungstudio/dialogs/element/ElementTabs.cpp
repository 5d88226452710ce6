/*
 * Keeps one fixed table of element tabs and answers from it which kinds a program may use and
 * which label and key letters belong to a kind. ElementTabKinds filters the table by capacity and
 * model code, while ElementTabOf searches it unfiltered and so also finds a tab the current model
 * doesn't offer. A second table translates between coil modes and function characters.
 */
#include "dialogs/element/ElementTabs.h"

#include "grid/LadderGridLayout.h"
#include "operands/OperandKinds.h"

namespace {

enum class TabOffer {
    Always,
    FullCapacity,         // not in the older series
    PwmModel,
    DataLinkModel,
    DataLinkFullCapacity,
};

struct TabEntry {
    ElementTab tab;
    TabOffer offer;
};

const TabEntry kTabs[] = {
    {{kKindOutput, "Q", "QQ"}, TabOffer::Always},
    {{kKindExtOutput, "Y", "YY"}, TabOffer::Always},
    {{kKindMarker, "M", "MM"}, TabOffer::Always},
    {{kKindMarker2, "N", "NN"}, TabOffer::FullCapacity},
    {{kKindTimer, "T", "TT"}, TabOffer::Always},
    {{kKindCounter, "C", "CC"}, TabOffer::Always},
    {{kKindClock, "R", "RR"}, TabOffer::Always},
    {{kKindCompare, "G", "GG"}, TabOffer::Always},
    {{kKindHmi, "H", "HH"}, TabOffer::Always},
    {{kKindPwm, "P", "PP"}, TabOffer::PwmModel},
    {{kKindDataLink, "L", "LL"}, TabOffer::DataLinkModel},
    {{kKindModbus, "MU", "MU"}, TabOffer::DataLinkFullCapacity},
    {{kKindAddSub, "AS", "AS"}, TabOffer::FullCapacity},
    {{kKindMulDiv, "MD", "MD"}, TabOffer::FullCapacity},
    {{kKindPid, "PI", "PI"}, TabOffer::FullCapacity},
    {{kKindMux, "MX", "MX"}, TabOffer::FullCapacity},
    {{kKindRamp, "AR", "AR"}, TabOffer::FullCapacity},
    {{kKindDataReg, "DR", "DR"}, TabOffer::FullCapacity},
    {{kKindShift, "SHIFT", "SH"}, TabOffer::FullCapacity},
    {{kKindBlankCoil, "' '", ""}, TabOffer::Always},
};

const int kPwmModelBit = 0x04;
const int kDataLinkModelBit = 0x20;

// A model code of 0x24 with compact capacity offers P and L but not MU, which needs full capacity
// as well as the data link bit.
bool Offered(TabOffer offer, bool compact, int modelCode)
{
    const bool dataLink = (modelCode & kDataLinkModelBit) != 0;
    switch (offer) {
    case TabOffer::Always: return true;
    case TabOffer::FullCapacity: return !compact;
    case TabOffer::PwmModel: return (modelCode & kPwmModelBit) != 0;
    case TabOffer::DataLinkModel: return dataLink;
    case TabOffer::DataLinkFullCapacity: return dataLink && !compact;
    }
    return false;
}

// The index is the coil mode, so the order must not change.
const int kFunctionChars[] = {kNormalCoilFunction, 0xE2, 0xE3, 'P'};

} // namespace

std::vector<int> ElementTabKinds(bool compact, int modelCode)
{
    std::vector<int> kinds;
    for (const TabEntry& entry : kTabs)
        if (Offered(entry.offer, compact, modelCode))
            kinds.push_back(entry.tab.nKind);
    return kinds;
}

const ElementTab* ElementTabOf(int kind)
{
    for (const TabEntry& entry : kTabs)
        if (entry.tab.nKind == kind)
            return &entry.tab;
    return nullptr;
}

int CoilModeFromFunctionChar(int functionChar)
{
    // The mask undoes sign extension: 0xE2 held in a signed char arrives as -30 and still matches
    // mode 1.
    for (int mode = 0; mode < 4; ++mode)
        if (kFunctionChars[mode] == (functionChar & 0xFF))
            return mode;
    return 0;
}

int FunctionCharFromCoilMode(int coilMode)
{
    return coilMode >= 0 && coilMode < 4 ? kFunctionChars[coilMode] : kFunctionChars[0];
}
