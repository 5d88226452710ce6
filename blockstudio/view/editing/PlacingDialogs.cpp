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
    family.SetUsed(number, TRUE);
    --family.m_nFree;
    return number;
}

// A new block is offered the lowest free number of its family.
template <class Dialog>
void OfferNumber(Dialog& dialog, const CItemBase& block, CTamblePCDoc& document, const COperandFamily& family)
{
    OfferLabelAndNumber(dialog, block, family.FindLowestFree(), document);
}

template <class Dialog, class Block>
void TakeLabelAndNumber(const Dialog& dialog, Block& block, COperandFamily& family)
{
    block.m_strLabel = dialog.m_strLabel;
    block.m_nNumber = TakeNumber(family, ParseHex(dialog.m_strNumber));
}

void ShowTwinTimerRefusal()
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(IDS_TIMER_TWIN_NUMBERS);
    message.DoModal();
}

bool PlaceTimer(CTamblePCDoc& document, CTimer& timer, COperandFamily& family)
{
    CTimerDlg dialog;
    OfferNumber(dialog, timer, document, family);
    OfferTimerSettings(dialog, timer);
    if (dialog.DoModal() != IDOK)
        return false;
    const bool twin = dialog.m_nMode == CTimer::kTwinFlashMode;
    if (twin && family.m_nFree == 1) {
        ShowTwinTimerRefusal();
        return false;
    }
    timer.m_nMode = dialog.m_nMode;
    TakeTimerPresets(dialog, timer);
    timer.m_nPinCount = ModePinCount(BlockType::Timer, timer.m_nMode);
    TakeLabelAndNumber(dialog, timer, family);
    if (twin)
        timer.m_nNumber2 = TakeNumber(family, family.FindLowestFree());
    return true;
}

bool IsFastCounterMode(int mode)
{
    return mode == 6 || mode == 7;
}

bool PlaceCounter(CTamblePCDoc& document, CCounter& counter, COperandFamily& family)
{
    CCounterDlg dialog;
    OfferNumber(dialog, counter, document, family);
    OfferCounterSettings(dialog, counter, document);
    if (dialog.DoModal() != IDOK)
        return false;
    counter.m_nMode = dialog.m_nMode;
    TakeCounterPresets(dialog, counter);
    counter.m_nPinCount = ModePinCount(BlockType::Counter, counter.m_nMode);
    TakeLabelAndNumber(dialog, counter, family);
    if (IsFastCounterMode(counter.m_nMode))
        ++document.m_nHighModeCounters;
    return true;
}

bool PlaceClock(CTamblePCDoc& document, CRTC& clock, COperandFamily& family)
{
    CRTCDlg dialog;
    OfferNumber(dialog, clock, document, family);
    dialog.m_nMode = clock.m_nMode;
    if (dialog.DoModal() != IDOK)
        return false;
    clock.m_nMode = dialog.m_nMode;
    TakeClockTimes(dialog, clock);
    TakeClockWeekdays(dialog, clock);
    TakeClockDates(dialog, clock);
    TakeLabelAndNumber(dialog, clock, family);
    return true;
}

bool PlaceComparator(CTamblePCDoc& document, CAnalogCompare& comparator, COperandFamily& family)
{
    CAnalogCompareDlg dialog;
    OfferNumber(dialog, comparator, document, family);
    OfferComparatorSettings(dialog, comparator, document);
    if (dialog.DoModal() != IDOK)
        return false;
    comparator.m_nMode = dialog.m_nMode;
    TakeComparatorValues(dialog, comparator);
    const int mode = comparator.m_nMode;
    comparator.m_nPinCount = ModePinCount(BlockType::AnalogCompare, mode);
    TakeLabelAndNumber(dialog, comparator, family);
    return true;
}

bool PlaceRegister(CTamblePCDoc& document, CDR& reg, COperandFamily& family)
{
    CDRDlg dialog;
    OfferNumber(dialog, reg, document, family);
    dialog.m_strValue = DecimalText(reg.m_nPreset);
    if (dialog.DoModal() != IDOK)
        return false;
    reg.m_nPreset = LeadingDecimal(dialog.m_strValue);
    TakeLabelAndNumber(dialog, reg, family);
    return true;
}

// AS and MD: three operands each.
template <class Dialog>
bool PlaceArithmetic(CTamblePCDoc& document, CArithmeticBlock& block, COperandFamily& family)
{
    Dialog dialog;
    OfferNumber(dialog, block, document, family);
    const std::initializer_list<DecimalField> operands = {
        {dialog.m_strV1, block.m_nV1}, {dialog.m_strV2, block.m_nV2}, {dialog.m_strV3, block.m_nV3}};
    OfferDecimals(operands);
    if (dialog.DoModal() != IDOK)
        return false;
    TakeDecimals(operands);
    TakeLabelAndNumber(dialog, block, family);
    return true;
}

bool PlacePid(CTamblePCDoc& document, CPID& pid, COperandFamily& family)
{
    CPIDDlg dialog;
    OfferNumber(dialog, pid, document, family);
    dialog.m_nOption = pid.m_nOption;
    const std::initializer_list<DecimalField> parameters = {
        {dialog.m_strSV, pid.m_nSetValue}, {dialog.m_strPV, pid.m_nProcessValue},
        {dialog.m_strTS, pid.m_nSampleTime}, {dialog.m_strKP, pid.m_nGain},
        {dialog.m_strTI, pid.m_nIntegralTime}, {dialog.m_strTD, pid.m_nDerivativeTime}};
    OfferDecimals(parameters);
    if (dialog.DoModal() != IDOK)
        return false;
    pid.m_nOption = dialog.m_nOption;
    TakeDecimals(parameters);
    TakeLabelAndNumber(dialog, pid, family);
    return true;
}

bool PlaceMultiplexer(CTamblePCDoc& document, CMX& mux, COperandFamily& family)
{
    CMXDlg dialog;
    OfferNumber(dialog, mux, document, family);
    const std::initializer_list<DecimalField> presets = {{dialog.m_strV1, mux.m_nPreset1},
                                                         {dialog.m_strV2, mux.m_nPreset2},
                                                         {dialog.m_strV3, mux.m_nPreset3},
                                                         {dialog.m_strV4, mux.m_nPreset4}};
    OfferDecimals(presets);
    if (dialog.DoModal() != IDOK)
        return false;
    TakeDecimals(presets);
    TakeLabelAndNumber(dialog, mux, family);
    return true;
}

bool PlaceModbus(CTamblePCDoc& document, CMU& modbus, COperandFamily& family)
{
    CMUDlg dialog;
    OfferNumber(dialog, modbus, document, family);
    OfferModbusRequest(dialog, modbus);
    if (dialog.DoModal() != IDOK)
        return false;
    TakeModbusRequest(dialog, modbus);
    TakeLabelAndNumber(dialog, modbus, family);
    return true;
}

bool PlaceRamp(CTamblePCDoc& document, CAR& ramp, COperandFamily& family)
{
    CARDlg dialog;
    OfferNumber(dialog, ramp, document, family);
    if (dialog.DoModal() != IDOK)
        return false;
    if (dialog.m_nModeIndex >= 0)
        ramp.m_nMode = dialog.m_nModeIndex + 1;
    if (ramp.m_nMode == 2)
        ramp.m_nPinCount = 11;
    TakeLabelAndNumber(dialog, ramp, family);
    return true;
}

// The truth table has no number family: its dialog only sets the table
// and the label.
bool PlaceTruthTable(CBL& table)
{
    CBLDlg dialog;
    dialog.m_strLabel = table.m_strLabel;
    dialog.m_nTruthTable = table.m_nTable;
    if (dialog.DoModal() != IDOK)
        return false;
    table.m_strLabel = dialog.m_strLabel;
    table.m_nTable = dialog.m_nTruthTable;
    return true;
}

bool RunFamilyDialog(CTamblePCDoc& document, CItemBase& block, COperandFamily& family)
{
    switch (block.m_nType) {
    case BlockType::Timer: return PlaceTimer(document, static_cast<CTimer&>(block), family);
    case BlockType::Counter: return PlaceCounter(document, static_cast<CCounter&>(block), family);
    case BlockType::Rtc: return PlaceClock(document, static_cast<CRTC&>(block), family);
    case BlockType::AnalogCompare:
        return PlaceComparator(document, static_cast<CAnalogCompare&>(block), family);
    case BlockType::DataRegister: return PlaceRegister(document, static_cast<CDR&>(block), family);
    case BlockType::AddSubtract:
        return PlaceArithmetic<CASDlg>(document, static_cast<CArithmeticBlock&>(block), family);
    case BlockType::MulDiv:
        return PlaceArithmetic<CMDDlg>(document, static_cast<CArithmeticBlock&>(block), family);
    case BlockType::Pid: return PlacePid(document, static_cast<CPID&>(block), family);
    case BlockType::Multiplexer: return PlaceMultiplexer(document, static_cast<CMX&>(block), family);
    case BlockType::Ramp: return PlaceRamp(document, static_cast<CAR&>(block), family);
    case BlockType::Modbus: return PlaceModbus(document, static_cast<CMU&>(block), family);
    default: return true;
    }
}

} // namespace

bool RunPlacingDialog(CTamblePCDoc& document, CItemBase& block)
{
    if (block.m_nType == BlockType::TruthTable)
        return PlaceTruthTable(static_cast<CBL&>(block));
    const int familyIndex = NumberFamilyOf(block.m_nType);
    if (familyIndex < 0)
        return true;
    COperandFamily& family = document.m_pResourceTable->GetFamily(familyIndex);
    // A family with no number left refuses the block, MODBUS blocks too: a
    // block placed without a number could never be told apart on the relay.
    if (family.m_nFree < 1 || family.FindLowestFree() == 0)
        return false;
    return RunFamilyDialog(document, block, family);
}
