#include "view/editing/CPasteJob.h"
#include "view/editing/ClipboardBuffer.h"
#include "view/editing/NumberedBlocks.h"
#include "view/editing/PasteRoom.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/CSplitBlock.h"
#include "blocks/function/CTimer.h"
#include "diagram/DiagramLookup.h"
#include "diagram/Globals.h"
#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"
#include "fbd_clipboard_ids.h"
#include "models/CResourceTable.h"
#include "view/CTamblePCView.h"

#include <algorithm>
#include <cstring>

namespace {

const int kCharacterBytes = 32;
const int kBlockReach = 60;       // a block's corner to its far edge, for the sheet
const int kMostPages = 8;
// Models with this flag count no fast input of their own.
const int kNoFastCountersFlag = 8;

int HighestNumber(const std::deque<CPin>& pins)
{
    int highest = 0;
    for (const CPin& pin : pins)
        highest = std::max(highest, pin.m_nNumber);
    return highest;
}

bool AllZero(const BYTE* bytes, int count)
{
    return std::all_of(bytes, bytes + count, [](BYTE b) { return b == 0; });
}

// The pages a sheet needs to hold a corner at `far`, never fewer than it
// has: a paste grows the sheet, it never undoes a layout the user chose.
int PagesFor(int far, int cell, int current)
{
    const int needed = std::min((far + kBlockReach) / cell + 1, kMostPages);
    return std::max(current, needed);
}

} // namespace

CPasteJob::CPasteJob(CTamblePCView& view) : m_view(view)
{
}

CPasteJob::~CPasteJob() = default;

void CPasteJob::Run(bool mergeCharacters)
{
    const bool blocks = !g_ClipItems.empty();
    if (blocks) {
        if (!CheckRoom())
            return;
        if (mergeCharacters)
            MergeCharacters();
        m_PasteWires = g_ClipWires;
        for (const auto& item : g_ClipItems)
            m_PasteItems.emplace_back(item->Clone());
        m_SplitLabelDone.assign(g_ClipSplitKeep.size(), false);
        for (int i = 0; i < int(g_ClipItems.size()); ++i)
            PasteBlock(i);
        PasteSplitPairs();
    }
    PasteComments();
    PasteWires();
    if (blocks || !g_ClipComments.empty()) {
        GrowSheet();
        m_view.SaveUndoState();
        m_view.GetDocument()->SetModifiedFlag(TRUE);
    }
    m_view.Redraw(TRUE);
}

bool CPasteJob::CheckRoom()
{
    CTamblePCDoc& document = *m_view.GetDocument();
    m_view.m_nFunctionBlocks = m_view.m_Resources.CountFunctionBlocks();
    m_view.m_nProgramMemory = m_view.m_Resources.EstimateProgramMemory();
    const PasteTotals totals =
        AddClipboardTo(m_view.m_nFunctionBlocks, m_view.m_nProgramMemory, document.m_nHighModeCounters);
    const int allowance = (document.m_nModelFlags & kNoFastCountersFlag) ? 0 : 2;
    if (!document.m_pResourceTable
        || !PasteFits(totals, *document.m_pResourceTable, g_nBlockLimit, CResourceUsage::kProgramMemoryBudget,
                      allowance)) {
        CMessageDlg message(nullptr);
        message.m_strText.LoadString(IDS_BLOCK_OVER_RANGE);
        message.DoModal();
        return false;
    }
    m_view.m_nFunctionBlocks = totals.functionBlocks;
    m_view.m_nProgramMemory = totals.memory;
    return true;
}

// A character is taken whole, and only where the program has none: a
// character of the program's own never gets pixels of another mixed in.
void CPasteJob::MergeCharacters()
{
    for (int at = 0; at < CProgramDiagram::kCharPointBytes; at += kCharacterBytes) {
        if (AllZero(m_view.m_CharPoints + at, kCharacterBytes))
            std::memcpy(m_view.m_CharPoints + at, g_ClipCharPoints + at, kCharacterBytes);
    }
}

// Split points come back only as whole pairs, after every block.
void CPasteJob::PasteBlock(int index)
{
    const CItemBase& buffered = *g_ClipItems[size_t(index)];
    if (buffered.m_nType == BlockType::SplitPoint)
        return;
    CItemBase* clone = buffered.Clone();
    CString name = TakeOperands(*clone);
    if (name.IsEmpty())
        name = m_view.MakeItemName("B");
    else if (name == "High" || name == "Low")
        name = m_view.MakeItemName(name);
    const CString oldName = clone->m_strName;
    RenameSplitLabels(oldName, name);
    PastePinsOfItem(oldName, name);
    clone->m_strName = name;
    AppendSelected(clone);
}

// Operand blocks take the lowest free name of their family; function
// blocks the lowest free number (a two-time timer two of them), and the
// document counts a fast counter. Without a family the block gets a block
// name; the room check has made sure no family runs out.
CString CPasteJob::TakeOperands(CItemBase& clone)
{
    if (clone.m_nType == BlockType::High)
        return "High";
    if (clone.m_nType == BlockType::Low)
        return "Low";
    const int family = PasteFamilyOf(clone);
    if (family < 0)
        return "";
    const int number = TakeLowestFree(family);
    int* field = NumberFieldOf(clone);
    if (!field) {
        const auto& names = m_view.GetDocument()->m_pResourceTable->GetFamily(family).m_names;
        return number > 0 && size_t(number) <= names.size() ? names[size_t(number - 1)] : CString();
    }
    if (number > 0)
        *field = number;
    if (clone.m_nType == BlockType::Timer && static_cast<CTimer&>(clone).m_nMode == CTimer::kTwinFlashMode) {
        const int second = TakeLowestFree(family);
        if (second > 0)
            static_cast<CTimer&>(clone).m_nNumber2 = second;
    }
    if (IsFastCounter(clone))
        ++m_view.GetDocument()->m_nHighModeCounters;
    return "";
}

// 0 when the family has no number left; the free count never goes below 0.
int CPasteJob::TakeLowestFree(int family)
{
    return TakeLowestFreeNumber(m_view.GetDocument()->m_pResourceTable->GetFamily(family));
}

// Each pastable split point's label is renamed once: a later block may
// take the name an earlier one had in the buffer.
void CPasteJob::RenameSplitLabels(const CString& oldName, const CString& newName)
{
    for (size_t j = 0; j < g_ClipSplitKeep.size(); ++j) {
        if (m_SplitLabelDone[j])
            continue;
        CItemBase& point = *m_PasteItems[size_t(g_ClipSplitKeep[j])];
        if (SplitLabelName(point.m_strLabel) != oldName)
            continue;
        point.m_strLabel = newName + point.m_strLabel.Mid(oldName.GetLength());
        m_SplitLabelDone[j] = true;
    }
}

// New numbers lie above every number of the diagram and of the buffer, so
// a renumbered end is never mistaken for a buffered one still waiting.
void CPasteJob::PastePinsOfItem(const CString& oldName, const CString& newName)
{
    std::deque<CPin> work = g_ClipPins;
    for (CPin& pin : work) {
        if (pin.m_strOwner != oldName)
            continue;
        const int number = 1 + std::max(m_view.m_Pins.GetMaxPinNumber(), HighestNumber(work));
        const int oldNumber = pin.m_nNumber;
        pin.m_strOwner = newName;
        pin.m_nNumber = number;
        RetargetPasteWires(oldNumber, number, newName);
        m_view.m_Pins.Append(pin);
    }
}

void CPasteJob::RetargetPasteWires(int oldNumber, int newNumber, const CString& newName)
{
    for (int k : g_ClipWireKeep) {
        CWire& wire = m_PasteWires[size_t(k)];
        if (wire.m_nSourcePin == oldNumber) {
            wire.m_nSourcePin = newNumber;
            wire.m_strSource = newName;
        }
        if (wire.m_nTargetPin == oldNumber) {
            wire.m_nTargetPin = newNumber;
            wire.m_strTarget = newName;
        }
    }
}

// A pair is named n, n + 1 like the cutter names it; the second point
// comes with its first.
void CPasteJob::PasteSplitPairs()
{
    for (int k : g_ClipSplitKeep) {
        const CItemBase& first = *m_PasteItems[size_t(k)];
        if (static_cast<const CSplitBlock&>(first).m_nKind != 0)
            continue;
        const CString oldName = first.m_strName;
        const CString newName = m_view.MakeItemName("1");
        CItemBase* point = first.Clone();
        point->m_strName = newName;
        PastePinsOfItem(oldName, newName);
        AppendSelected(point);

        const CString oldPartner = LabelText(LabelValue(oldName) + 1);
        const CString newPartner = LabelText(LabelValue(newName) + 1);
        for (const auto& item : m_PasteItems) {
            if (item->m_strName != oldPartner)
                continue;
            CItemBase* partner = item->Clone();
            partner->m_strName = newPartner;
            PastePinsOfItem(oldPartner, newPartner);
            AppendSelected(partner);
            break;
        }
    }
}

void CPasteJob::AppendSelected(CItemBase* clone)
{
    clone->m_bSelected = 1;
    m_view.m_SelItems.push_back(WalkCount(m_view.m_Items));
    ++m_view.m_nSelItemCount;
    m_view.m_bHasSelection = 1;
    m_view.m_Items.Append(clone);
}

void CPasteJob::PasteComments()
{
    for (CComment comment : g_ClipComments) {
        comment.m_bSelected = 1;
        m_view.m_SelComments.push_back(m_view.m_Comments.m_nCount);
        ++m_view.m_nSelCommentCount;
        m_view.m_bHasSelection = 1;
        m_view.m_Comments.m_comments.push_back(comment);
        ++m_view.m_Comments.m_nCount;
    }
}

// The wires keep the bends they were copied with, moved with the buffer.
void CPasteJob::PasteWires()
{
    for (int k : g_ClipWireKeep) {
        CWire wire = m_PasteWires[size_t(k)];
        wire.m_bSelected = 1;
        const int index = WalkCount(m_view.m_Wires);
        m_view.m_SelWires.push_back(index);
        ++m_view.m_nSelWireCount;
        m_view.m_bHasSelection = 1;
        m_view.m_Wires.m_wires.push_back(wire);
        ++m_view.m_Wires.m_nCount;
        m_view.RebuildWires(index);
        LinkPastedWire(wire);
    }
}

void CPasteJob::LinkPastedWire(const CWire& wire)
{
    for (int i = 0; i < WalkCount(m_view.m_Pins); ++i) {
        CPin& pin = m_view.m_Pins.m_pins[size_t(i)];
        if (pin.m_nNumber == wire.m_nSourcePin)
            ++pin.m_nLinkCount;
        if (pin.m_nNumber == wire.m_nTargetPin) {
            pin.m_bConnected = 1;
            pin.m_strSource = wire.m_strSource;
            pin.m_nSourcePin = wire.m_nSourcePin;
        }
    }
}

void CPasteJob::GrowSheet()
{
    CPoint far(0, 0);
    for (int i = 0; i < WalkCount(m_view.m_Items); ++i) {
        far.x = std::max(far.x, m_view.m_Items.m_items[size_t(i)]->m_nX);
        far.y = std::max(far.y, m_view.m_Items.m_items[size_t(i)]->m_nY);
    }
    for (const CComment& comment : m_view.m_Comments.m_comments) {
        far.x = std::max(far.x, comment.m_nX);
        far.y = std::max(far.y, comment.m_nY);
    }
    m_view.m_nPagesDown = PagesFor(far.y, m_view.m_nPageCellHeight, m_view.m_nPagesDown);
    m_view.m_nPagesAcross = PagesFor(far.x, m_view.m_nPageCellWidth, m_view.m_nPagesAcross);
}
