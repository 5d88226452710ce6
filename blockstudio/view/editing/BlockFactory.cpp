// Making blocks by type code, naming them, and their input counts.
#include "view/CTamblePCView.h"

#include "blocks/CAQ.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAS.h"
#include "blocks/CAT.h"
#include "blocks/CAinput.h"
#include "blocks/CAnd.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/CAndEdge.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/CDdif.h"
#include "blocks/CDif.h"
#include "blocks/CHMI.h"
#include "blocks/CHSInput.h"
#include "blocks/CHighInput.h"
#include "blocks/CInput.h"
#include "blocks/function/CLink.h"
#include "blocks/CLowInput.h"
#include "blocks/function/CMD.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/CMarker.h"
#include "blocks/CNAnd.h"
#include "blocks/CNAndEdge.h"
#include "blocks/CNMarker.h"
#include "blocks/CNOR.h"
#include "blocks/CNOT.h"
#include "blocks/COR.h"
#include "blocks/COutput.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/CPulse.h"
#include "blocks/CRSTrigger.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "blocks/CV.h"
#include "blocks/CX.h"
#include "blocks/CXOR.h"
#include "blocks/CYOut.h"
#include "blocks/CZ.h"

#include <algorithm>

namespace {

enum class Makers {
    Both,          // the palette, the keypad and the relay upload
    PaletteOnly,   // blocks the keypad and the upload do not make
};

struct BlockKind {
    int type;
    int pinCount;   // inputs and outputs together
    CItemBase* (*make)();
    Makers makers;
};

template <class Block>
CItemBase* Make()
{
    return new Block;
}

// Every block class by its type code. Split points (36) are made by cutting
// a wire, never by the factories.
const BlockKind kBlockKinds[] = {
    {2, 1, Make<CInput>, Makers::Both},
    {3, 1, Make<CAinput>, Makers::Both},
    {4, 1, Make<CHSInput>, Makers::Both},
    {5, 2, Make<COutput>, Makers::Both},
    {6, 1, Make<CX>, Makers::Both},
    {7, 2, Make<CYOut>, Makers::Both},
    {8, 2, Make<CMarker>, Makers::Both},
    {9, 2, Make<CNMarker>, Makers::Both},
    {10, 1, Make<CHMI>, Makers::Both},
    {11, 4, Make<CPWM>, Makers::Both},
    {12, 2, Make<CShift>, Makers::Both},
    {13, 1, Make<CLink>, Makers::Both},
    {14, 1, Make<CHighInput>, Makers::Both},
    {15, 1, Make<CLowInput>, Makers::Both},
    {16, 2, Make<CPulse>, Makers::Both},
    {17, 3, Make<CRSTrigger>, Makers::Both},
    {18, 2, Make<CDif>, Makers::Both},
    {19, 2, Make<CDdif>, Makers::Both},
    {20, 2, Make<CTimer>, Makers::Both},
    {21, 4, Make<CCounter>, Makers::Both},
    {22, 2, Make<CRTC>, Makers::Both},
    {23, 4, Make<CAnalogCompare>, Makers::Both},
    {24, 4, Make<CAnd>, Makers::Both},
    {25, 4, Make<CAndEdge>, Makers::Both},
    {26, 4, Make<CNAnd>, Makers::Both},
    {27, 4, Make<CNAndEdge>, Makers::Both},
    {28, 4, Make<COR>, Makers::Both},
    {29, 4, Make<CNOR>, Makers::Both},
    {30, 3, Make<CXOR>, Makers::Both},
    {31, 2, Make<CNOT>, Makers::Both},
    {32, 1, Make<CZ>, Makers::Both},
    {33, 1, Make<CV>, Makers::Both},
    {37, 1, Make<CAT>, Makers::Both},
    {38, 2, Make<CAQ>, Makers::Both},
    {39, 4, Make<CDR>, Makers::Both},
    {50, 6, Make<CAS>, Makers::Both},
    {51, 6, Make<CMD>, Makers::Both},
    {52, 9, Make<CPID>, Makers::Both},
    {53, 9, Make<CMX>, Makers::Both},
    {54, 12, Make<CAR>, Makers::Both},
    {57, 2, Make<CMU>, Makers::PaletteOnly},
    {58, 5, Make<CBL>, Makers::PaletteOnly},
};

const BlockKind* FindBlockKind(int type)
{
    for (const BlockKind& kind : kBlockKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

// A block of the kind with the kind's pin count and type code; the
// constructors of some classes leave another code or none.
CItemBase* MakeBlock(const BlockKind& kind)
{
    CItemBase* block = kind.make();
    block->m_nPinCount = kind.pinCount;
    block->m_nType = kind.type;
    return block;
}

struct NamePrefix {
    int type;
    const char* prefix;
};

// Operand blocks take their operand family's letters; every other block is
// named as a function block.
const NamePrefix kNamePrefixes[] = {
    {2, "I"},     {3, "Ai"},     {4, "HS-I"},  {5, "Q"},  {6, "X"},   {7, "Y"},
    {8, "M"},     {9, "N"},      {10, "H"},    {11, "P"}, {12, "S"},  {13, "L"},
    {14, "High"}, {15, "Low"},   {32, "Z"},    {33, "V"}, {37, "AT"}, {38, "AQ"},
};
const char* const kFunctionBlockPrefix = "B";

// Split points are named with this prefix; past the 99th the names go on as
// plain numbers from 201.
const char* const kSplitPointPrefix = "1";
const int kSplitPointPlainFrom = 100;
const int kSplitPointPlainOffset = 101;

// The name of the d-th number of the prefix: at least three digits.
CString NumberedName(const CString& prefix, int d)
{
    CString name;
    if (prefix == kSplitPointPrefix && d >= kSplitPointPlainFrom)
        name.Format("%d", d + kSplitPointPlainOffset);
    else
        name.Format("%s%03d", prefix.c_str(), d);
    return name;
}

bool NameInUse(const CItemList& items, const CString& name)
{
    const int count = std::min<int>(items.m_nCount, int(items.m_items.size()));
    return std::any_of(items.m_items.begin(), items.m_items.begin() + count,
                       [&](const CItemBase* item) { return item->m_strName == name; });
}

} // namespace

CItemBase* CTamblePCView::CreateBlock(int type)
{
    const BlockKind* kind = FindBlockKind(type);
    if (!kind)
        return nullptr;
    m_pPendingItem = MakeBlock(*kind);
    return m_pPendingItem;
}

CItemBase* CTamblePCView::CreateItem(int type)
{
    const BlockKind* kind = FindBlockKind(type);
    if (!kind || kind->makers != Makers::Both)
        return nullptr;
    return MakeBlock(*kind);
}

CString GetItemNamePrefix(int type)
{
    for (const NamePrefix& entry : kNamePrefixes) {
        if (entry.type == type)
            return entry.prefix;
    }
    return kFunctionBlockPrefix;
}

// The search starts at 1 every time, so the lowest free number is reused.
// Two numbers can spell the same split-point name (1001 for the first and
// for the 900th), so the search runs until a name is free rather than for a
// fixed count.
CString CTamblePCView::MakeItemName(CString prefix) const
{
    for (int d = 1;; ++d) {
        const CString candidate = NumberedName(prefix, d);
        if (!NameInUse(m_Items, candidate))
            return candidate;
    }
}

int CTamblePCView::GetInputPinCount(int type, int mode)
{
    switch (type) {
    case 11:   // PWM
    case 50:   // AS
    case 51:   // MD
        return 4;
    case 12:   // shift register
    case 17:   // RS trigger
    case 30:   // XOR
    case 39:   // data register
        return 2;
    case 20:   // timer
        return mode == 1 || mode == 4 || mode == 7 ? 2 : 3;
    case 21:   // counter
        return mode == 7 ? 5 : 4;
    case 23:   // analog comparator
        return mode == 3 || mode == 4 || mode == 6 || mode == 7 ? 3 : 4;
    case 24:   // AND
    case 25:   // AND with edge
    case 26:   // NAND
    case 27:   // NAND with edge
    case 28:   // OR
    case 29:   // NOR
        return 3;
    case 52:   // PID
    case 53:   // MX
        return 7;
    case 54:   // AR
        return 10;
    default:
        return 1;
    }
}
