// The parameter dialogs of blocks being placed: what each dialog is given
// and what the new block takes back from it.
#include "view/editing/PlacingDialogs.h"
#include "view/editing/BlockDialogExchange.h"
#include "view/editing/NumberedBlocks.h"

#include "blocks/BlockTypes.h"
#include "blocks/HexText.h"
#include "blocks/InputPinCounts.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CBL.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/function/CARDlg.h"
#include "dialogs/function/CASDlg.h"
#include "dialogs/function/CAnalogCompareDlg.h"
#include "dialogs/function/CBLDlg.h"
#include "dialogs/function/CCounterDlg.h"
#include "dialogs/function/CDRDlg.h"
#include "dialogs/function/CMDDlg.h"
#include "dialogs/function/CMXDlg.h"
#include "dialogs/function/CPIDDlg.h"
#include "dialogs/function/CRTCDlg.h"
#include "dialogs/function/CTimerDlg.h"
#include "dialogs/modbus/CMUDlg.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceTable.h"

#include "fbd_placing_ids.h"

namespace {

// Marks the number taken; the block keeps it.
int TakeNumber(COperandFamily& family, int number)
{
    // The mark and the free count must change together, since each is read on its own elsewhere.
    // The number has to be free when it comes in: the count drops by one without a look at the old
    // mark.
    family.SetUsed(number, TRUE);
    --family.m_nFree;
    return number;
}

// A new block is offered the lowest free number of its family.
template <class Dialog>
void OfferNumber(Dialog& dialog, const CItemBase& block, CTamblePCDoc& document, const COperandFamily& family)
{
    // The number is only offered here and stays unmarked while the dialog is open, so a cancelled
    // dialog has nothing to give back.
    OfferLabelAndNumber(dialog, block, family.FindLowestFree(), document);
}

// Reads the number from the dialog's text after OK, because the user may have changed the one
// offered. The text is hexadecimal: "1F" takes number 31.
template <class Dialog>
void TakeChosenNumber(const Dialog& dialog, int& number, COperandFamily& family)
{
    number = TakeNumber(family, ParseHex(dialog.m_strNumber));
}

void ShowTwinTimerRefusal()
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(IDS_TIMER_TWIN_NUMBERS);
    message.DoModal();
}

// Runs the timer's dialog and takes one number, or two in the twin mode. Both refusals, cancel and
// too few numbers, return before the timer or the family is changed.
bool PlaceTimer(CTamblePCDoc& document, CTimer& timer, COperandFamily& family)
{
    CTimerDlg dialog;
    OfferNumber(dialog, timer, document, family);
    FillBlockDialog(dialog, timer);
    if (dialog.DoModal() != IDOK)
        return false;
    const bool twin = dialog.m_nMode == CTimer::kTwinFlashMode;
    // Testing for exactly 1 is enough, because RunPlacingDialog has already turned away a family
    // with fewer. The mode is read from the dialog, as the timer does not have it yet.
    if (twin && family.m_nFree == 1) {
        ShowTwinTimerRefusal();
        return false;
    }
    TakeBlockDialog(dialog, timer);
    // The pin count follows the mode, so this has to come after the exchange has stored the chosen
    // mode in the timer.
    timer.m_nPinCount = ModePinCount(BlockType::Timer, timer.m_nMode);
    TakeChosenNumber(dialog, timer.m_nNumber, family);
    // The second number is looked up only after the first is marked, otherwise both could be the
    // same. With 1 to 3 free and 1 chosen, the second becomes 2.
    if (twin)
        timer.m_nNumber2 = TakeNumber(family, family.FindLowestFree());
    return true;
}

// The same modes as IsHighModeCounter in ResourceUsage.cpp, which recounts and lowers the
// document's counter total. The two tests must stay alike or the total drifts.
bool IsFastCounterMode(int mode)
{
    return mode == 6 || mode == 7;
}

// Besides the number, a counter may take a place among the document's high mode counters. Both are
// taken only after OK, so a cancel leaves the document as it was.
bool PlaceCounter(CTamblePCDoc& document, CCounter& counter, COperandFamily& family)
{
    CCounterDlg dialog;
    OfferNumber(dialog, counter, document, family);
    FillBlockDialog(dialog, counter, document);
    if (dialog.DoModal() != IDOK)
        return false;
    TakeBlockDialog(dialog, counter);
    counter.m_nPinCount = ModePinCount(BlockType::Counter, counter.m_nMode);
    TakeChosenNumber(dialog, counter.m_nNumber, family);
    if (IsFastCounterMode(counter.m_nMode))
        ++document.m_nHighModeCounters;
    return true;
}

// Works like PlaceCounter without the document's counter total: the mode comes over first, then
// the pin count that depends on it, then the number.
bool PlaceComparator(CTamblePCDoc& document, CAnalogCompare& comparator, COperandFamily& family)
{
    CAnalogCompareDlg dialog;
    OfferNumber(dialog, comparator, document, family);
    FillBlockDialog(dialog, comparator, document);
    if (dialog.DoModal() != IDOK)
        return false;
    TakeBlockDialog(dialog, comparator);
    comparator.m_nPinCount = ModePinCount(BlockType::AnalogCompare, comparator.m_nMode);
    TakeChosenNumber(dialog, comparator.m_nNumber, family);
    return true;
}

// The blocks whose pins do not follow a mode chosen in the dialog, the
// ramp aside, whose exchange sets them. The context is what the block's
// exchange offers besides the block (the relay's settings for a register).
template <class Dialog, class Block, class... Context>
bool PlaceNumbered(CTamblePCDoc& document, Block& block, COperandFamily& family, const Context&... context)
{
    // The caller names the dialog type, while the block and context types are deduced. With no
    // context given, the fill call gets just the dialog and the block.
    Dialog dialog;
    OfferNumber(dialog, block, document, family);
    FillBlockDialog(dialog, block, context...);
    if (dialog.DoModal() != IDOK)
        return false;
    TakeBlockDialog(dialog, block);
    TakeChosenNumber(dialog, block.m_nNumber, family);
    return true;
}

// The truth table has no number family: its dialog only sets the table
// and the label.
bool PlaceTruthTable(CBL& table)
{
    CBLDlg dialog;
    FillBlockDialog(dialog, table);
    if (dialog.DoModal() != IDOK)
        return false;
    TakeBlockDialog(dialog, table);
    return true;
}

// Picks the dialog by block type. The casts rely on m_nType matching the object's real class, and
// the family must be the block's own, since the chosen number is marked in it. The two arithmetic
// types share a class and differ only in their dialog.
bool RunFamilyDialog(CTamblePCDoc& document, const CSysSettings& settings, CItemBase& block,
                     COperandFamily& family)
{
    switch (block.m_nType) {
    case BlockType::Timer: return PlaceTimer(document, static_cast<CTimer&>(block), family);
    case BlockType::Counter: return PlaceCounter(document, static_cast<CCounter&>(block), family);
    case BlockType::Rtc: return PlaceNumbered<CRTCDlg>(document, static_cast<CRTC&>(block), family);
    case BlockType::AnalogCompare:
        return PlaceComparator(document, static_cast<CAnalogCompare&>(block), family);
    case BlockType::DataRegister:
        return PlaceNumbered<CDRDlg>(document, static_cast<CDR&>(block), family, settings);
    case BlockType::AddSubtract:
        return PlaceNumbered<CASDlg>(document, static_cast<CArithmeticBlock&>(block), family);
    case BlockType::MulDiv:
        return PlaceNumbered<CMDDlg>(document, static_cast<CArithmeticBlock&>(block), family);
    case BlockType::Pid: return PlaceNumbered<CPIDDlg>(document, static_cast<CPID&>(block), family);
    case BlockType::Multiplexer: return PlaceNumbered<CMXDlg>(document, static_cast<CMX&>(block), family);
    case BlockType::Ramp: return PlaceNumbered<CARDlg>(document, static_cast<CAR&>(block), family);
    case BlockType::Modbus: return PlaceNumbered<CMUDlg>(document, static_cast<CMU&>(block), family);
    // A type without a dialog passes, and no number is marked for it.
    default: return true;
    }
}

} // namespace

bool RunPlacingDialog(CTamblePCDoc& document, const CSysSettings& settings, CItemBase& block)
{
    // Has to come before the family lookup: without a number family, the truth table would pass at
    // the next test and never show its dialog.
    if (block.m_nType == BlockType::TruthTable)
        return PlaceTruthTable(static_cast<CBL&>(block));
    const int familyIndex = NumberFamilyOf(block.m_nType);
    if (familyIndex < 0)
        return true;
    // The document must have its resource table by now, as there is no test here; PlaceBlock
    // checks it before it creates the block.
    COperandFamily& family = document.m_pResourceTable->GetFamily(familyIndex);
    // A family with no number left refuses the block, MODBUS blocks too: a
    // block placed without a number could never be told apart on the relay.
    if (family.m_nFree < 1 || family.FindLowestFree() == 0)
        return false;
    return RunFamilyDialog(document, settings, block, family);
}
