// Making blocks by type code, naming them, and their input counts.
#include "view/CTamblePCView.h"
#include "view/editing/ItemNamePrefix.h"

#include "blocks/BlockTypes.h"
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
#include "blocks/InputPinCounts.h"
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

// Every block class by its type code. Split points are made by cutting a
// wire, never by the factories.
const BlockKind kBlockKinds[] = {
    {BlockType::Input, 1, Make<CInput>, Makers::Both},
    {BlockType::AnalogInput, 1, Make<CAinput>, Makers::Both},
    {BlockType::HighSpeedInput, 1, Make<CHSInput>, Makers::Both},
    {BlockType::Output, 2, Make<COutput>, Makers::Both},
    {BlockType::XInput, 1, Make<CX>, Makers::Both},
    {BlockType::YOutput, 2, Make<CYOut>, Makers::Both},
    {BlockType::Marker, 2, Make<CMarker>, Makers::Both},
    {BlockType::NMarker, 2, Make<CNMarker>, Makers::Both},
    {BlockType::Hmi, 1, Make<CHMI>, Makers::Both},
    {BlockType::Pwm, 4, Make<CPWM>, Makers::Both},
    {BlockType::Shift, 2, Make<CShift>, Makers::Both},
    {BlockType::DataLink, 1, Make<CLink>, Makers::Both},
    {BlockType::High, 1, Make<CHighInput>, Makers::Both},
    {BlockType::Low, 1, Make<CLowInput>, Makers::Both},
    {BlockType::Pulse, 2, Make<CPulse>, Makers::Both},
    {BlockType::RSTrigger, 3, Make<CRSTrigger>, Makers::Both},
    {BlockType::RisingEdge, 2, Make<CDif>, Makers::Both},
    {BlockType::FallingEdge, 2, Make<CDdif>, Makers::Both},
    {BlockType::Timer, 2, Make<CTimer>, Makers::Both},
    {BlockType::Counter, 4, Make<CCounter>, Makers::Both},
    {BlockType::Rtc, 2, Make<CRTC>, Makers::Both},
    {BlockType::AnalogCompare, 4, Make<CAnalogCompare>, Makers::Both},
    {BlockType::And, 4, Make<CAnd>, Makers::Both},
    {BlockType::AndEdge, 4, Make<CAndEdge>, Makers::Both},
    {BlockType::Nand, 4, Make<CNAnd>, Makers::Both},
    {BlockType::NandEdge, 4, Make<CNAndEdge>, Makers::Both},
    {BlockType::Or, 4, Make<COR>, Makers::Both},
    {BlockType::Nor, 4, Make<CNOR>, Makers::Both},
    {BlockType::Xor, 3, Make<CXOR>, Makers::Both},
    {BlockType::Not, 2, Make<CNOT>, Makers::Both},
    {BlockType::ZInput, 1, Make<CZ>, Makers::Both},
    {BlockType::VInput, 1, Make<CV>, Makers::Both},
    {BlockType::AtInput, 1, Make<CAT>, Makers::Both},
    {BlockType::AqOutput, 2, Make<CAQ>, Makers::Both},
    {BlockType::DataRegister, 4, Make<CDR>, Makers::Both},
    {BlockType::AddSubtract, 6, Make<CAS>, Makers::Both},
    {BlockType::MulDiv, 6, Make<CMD>, Makers::Both},
    {BlockType::Pid, 9, Make<CPID>, Makers::Both},
    {BlockType::Multiplexer, 9, Make<CMX>, Makers::Both},
    {BlockType::Ramp, 12, Make<CAR>, Makers::Both},
    {BlockType::Modbus, 2, Make<CMU>, Makers::PaletteOnly},
    {BlockType::TruthTable, 5, Make<CBL>, Makers::PaletteOnly},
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
    {BlockType::Input, "I"},             {BlockType::AnalogInput, "Ai"},
    {BlockType::HighSpeedInput, "HS-I"}, {BlockType::Output, "Q"},
    {BlockType::XInput, "X"},            {BlockType::YOutput, "Y"},
    {BlockType::Marker, "M"},            {BlockType::NMarker, "N"},
    {BlockType::Hmi, "H"},               {BlockType::Pwm, "P"},
    {BlockType::Shift, "S"},             {BlockType::DataLink, "L"},
    {BlockType::High, "High"},           {BlockType::Low, "Low"},
    {BlockType::ZInput, "Z"},            {BlockType::VInput, "V"},
    {BlockType::AtInput, "AT"},          {BlockType::AqOutput, "AQ"},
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
    DiscardPendingItem();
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
    return InputPinCount(type, mode);
}
