#include "view/editing/BlockDialogExchange.h"

#include "blocks/DecimalText.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "diagram/CSysSettings.h"
#include "diagram/PanelSetupSettings.h"
#include "dialogs/function/CARDlg.h"
#include "dialogs/function/CAnalogCompareDlg.h"
#include "dialogs/function/CBLDlg.h"
#include "dialogs/function/CCounterDlg.h"
#include "dialogs/function/CDRDlg.h"
#include "dialogs/function/CMXDlg.h"
#include "dialogs/function/CPIDDlg.h"
#include "dialogs/function/CRTCDlg.h"
#include "dialogs/function/CThreeOperandDlg.h"
#include "dialogs/function/CTimerDlg.h"
#include "dialogs/modbus/CMUDlg.h"

#include <cstdlib>
#include <initializer_list>

namespace {

const int kClockDateMode = 2;
const int kRampLevelMode = 2;
const int kRampLevelModePins = 11;
const float kShortestRampTime = 0.1f;

void FillDecimals(std::initializer_list<std::pair<CString*, int>> fields)
{
    for (const auto& field : fields)
        *field.first = DecimalText(field.second);
}

void TakeDecimals(std::initializer_list<std::pair<const CString*, int*>> fields)
{
    for (const auto& field : fields)
        *field.second = LeadingDecimal(*field.first);
}

// The label always, the shown value only while the dialog let it change.
template <class Dialog>
void TakeLabelAndValue(const Dialog& dialog, CItemBase& block, int& value, int shown)
{
    block.m_strLabel = dialog.m_strLabel;
    if (dialog.m_bEditable)
        value = shown;
}

// The ramp time of the level mode as the dialog's "####.#" text.
CString RampTimeText(const CAR& ramp)
{
    if (ramp.m_nMode != kRampLevelMode)
        return "0000.1";
    CString text;
    text.Format("%.1f", double(ramp.m_fGain));
    while (text.GetLength() < 6)
        text = "0" + text;
    return text;
}

} // namespace

void FillBlockDialog(CTimerDlg& dialog, const CTimer& timer)
{
    dialog.m_nMode = timer.m_nMode;
    dialog.m_nTimeBase1 = timer.m_nTimeBase1;
    dialog.m_nTimeBase2 = timer.m_nTimeBase2;
    dialog.m_fPreset1 = timer.m_fPreset1;
    dialog.m_fPreset2 = timer.m_fPreset2;
    dialog.m_fCurrent1 = timer.m_fCurrent1;
    dialog.m_fCurrent2 = timer.m_fCurrent2;
}

void TakeBlockDialog(const CTimerDlg& dialog, CTimer& timer)
{
    timer.m_strLabel = dialog.m_strLabel;
    if (dialog.m_bEditable) {
        timer.m_fCurrent1 = dialog.m_fCurrent1;
        timer.m_fCurrent2 = dialog.m_fCurrent2;
    }
    timer.m_nTimeBase1 = dialog.m_nTimeBase1;
    timer.m_nTimeBase2 = dialog.m_nTimeBase2;
    timer.m_fPreset1 = dialog.m_fPreset1;
    timer.m_fPreset2 = dialog.m_fPreset2;
    timer.m_nMode = dialog.m_nMode;
}

void FillBlockDialog(CCounterDlg& dialog, const CCounter& counter, const CTamblePCDoc& document)
{
    dialog.m_nMode = counter.m_nMode;
    dialog.m_nCurrent = counter.m_nCurrent;
    dialog.m_nPreset = counter.m_nPreset;
    dialog.m_fFixedTime = counter.m_fFixedTime;
    dialog.m_nUpper = counter.m_nUpper;
    dialog.m_nLower = counter.m_nLower;
    dialog.m_nFastCounterCount = document.m_nHighModeCounters;
    dialog.m_nModelFlags = document.m_nModelFlags;
}

void TakeBlockDialog(const CCounterDlg& dialog, CCounter& counter)
{
    TakeLabelAndValue(dialog, counter, counter.m_nCurrent, dialog.m_nCurrent);
    counter.m_nPreset = dialog.m_nPreset;
    counter.m_fFixedTime = dialog.m_fFixedTime;
    counter.m_nUpper = dialog.m_nUpper;
    counter.m_nLower = dialog.m_nLower;
    counter.m_nMode = dialog.m_nMode;
}

void FillBlockDialog(CRTCDlg& dialog, const CRTC& clock)
{
    dialog.m_nMode = clock.m_nMode;
    dialog.m_nOnWeekDay = clock.m_nOnWeekday;
    dialog.m_nOffWeekDay = clock.m_nOffWeekday;
    dialog.m_nOnHour = clock.m_nOnHour;
    dialog.m_nOnMinute = clock.m_nOnMinute;
    dialog.m_nOffHour = clock.m_nOffHour;
    dialog.m_nOffMinute = clock.m_nOffMinute;
    dialog.m_nOnMonth = clock.m_nOnMonth;
    dialog.m_nOnDay = clock.m_nOnDay;
    dialog.m_nOffMonth = clock.m_nOffMonth;
    dialog.m_nOffDay = clock.m_nOffDay;
    dialog.m_strOnYear = clock.m_strOnYear;
    dialog.m_strOffYear = clock.m_strOffYear;
}

void TakeBlockDialog(const CRTCDlg& dialog, CRTC& clock)
{
    clock.m_strLabel = dialog.m_strLabel;
    clock.m_nMode = dialog.m_nMode;
    clock.m_nOnHour = dialog.m_nOnHour;
    clock.m_nOnMinute = dialog.m_nOnMinute;
    clock.m_nOffHour = dialog.m_nOffHour;
    clock.m_nOffMinute = dialog.m_nOffMinute;
    if (clock.m_nMode == kClockDateMode) {
        clock.m_strOnYear = dialog.m_strOnYear;
        clock.m_strOffYear = dialog.m_strOffYear;
        clock.m_nOnMonth = dialog.m_nOnMonth;
        clock.m_nOnDay = dialog.m_nOnDay;
        clock.m_nOffMonth = dialog.m_nOffMonth;
        clock.m_nOffDay = dialog.m_nOffDay;
    } else {
        clock.m_nOnWeekday = dialog.m_nOnWeekDay;
        clock.m_nOffWeekday = dialog.m_nOffWeekDay;
    }
}

void FillBlockDialog(CAnalogCompareDlg& dialog, const CAnalogCompare& comparator, const CTamblePCDoc& document)
{
    dialog.m_nMode = comparator.m_nMode;
    dialog.m_nModelFamily = document.m_nModelFamily;
    dialog.m_nSetting = comparator.m_nFlag;
    dialog.m_fReference = comparator.m_fReference;
    dialog.m_fValueA = comparator.m_fAxValue;
    dialog.m_fValueB = comparator.m_fAyValue;
    dialog.m_fCurrentA = comparator.m_fCurrent1;
    dialog.m_fCurrentB = comparator.m_fCurrent2;
}

void TakeBlockDialog(const CAnalogCompareDlg& dialog, CAnalogCompare& comparator)
{
    comparator.m_strLabel = dialog.m_strLabel;
    if (dialog.m_bEditable) {
        comparator.m_fCurrent1 = dialog.m_fCurrentA;
        comparator.m_fCurrent2 = dialog.m_fCurrentB;
    }
    comparator.m_nFlag = dialog.m_nSetting;
    comparator.m_fReference = dialog.m_fReference;
    comparator.m_fAxValue = dialog.m_fValueA;
    comparator.m_fAyValue = dialog.m_fValueB;
    comparator.m_nMode = dialog.m_nMode;
}

void FillBlockDialog(CDRDlg& dialog, const CDR& reg, const CSysSettings& settings)
{
    dialog.m_strValue = DecimalText(reg.m_nPreset);
    dialog.m_nCurValue = reg.m_nCurrent;
    dialog.m_bSigned = settings.m_nValues[SWM_SIGNED_VALUES];
}

void TakeBlockDialog(const CDRDlg& dialog, CDR& reg)
{
    TakeLabelAndValue(dialog, reg, reg.m_nCurrent, dialog.m_nCurValue);
    reg.m_nPreset = LeadingDecimal(dialog.m_strValue);
}

void FillBlockDialog(CThreeOperandDlg& dialog, const CArithmeticBlock& block)
{
    FillDecimals({{&dialog.m_strV1, block.m_nV1}, {&dialog.m_strV2, block.m_nV2}, {&dialog.m_strV3, block.m_nV3}});
    dialog.m_nCurValue = block.m_nResult;
}

void TakeBlockDialog(const CThreeOperandDlg& dialog, CArithmeticBlock& block)
{
    TakeLabelAndValue(dialog, block, block.m_nResult, dialog.m_nCurValue);
    TakeDecimals({{&dialog.m_strV1, &block.m_nV1}, {&dialog.m_strV2, &block.m_nV2}, {&dialog.m_strV3, &block.m_nV3}});
}

void FillBlockDialog(CPIDDlg& dialog, const CPID& pid)
{
    FillDecimals({{&dialog.m_strSV, pid.m_nSetValue}, {&dialog.m_strPV, pid.m_nProcessValue},
                  {&dialog.m_strTS, pid.m_nSampleTime}, {&dialog.m_strKP, pid.m_nGain},
                  {&dialog.m_strTI, pid.m_nIntegralTime}, {&dialog.m_strTD, pid.m_nDerivativeTime}});
    dialog.m_nOption = pid.m_nOption;
    dialog.m_nCurValue = pid.m_nOutput;
}

void TakeBlockDialog(const CPIDDlg& dialog, CPID& pid)
{
    TakeLabelAndValue(dialog, pid, pid.m_nOutput, dialog.m_nCurValue);
    TakeDecimals({{&dialog.m_strSV, &pid.m_nSetValue}, {&dialog.m_strPV, &pid.m_nProcessValue},
                  {&dialog.m_strTS, &pid.m_nSampleTime}, {&dialog.m_strKP, &pid.m_nGain},
                  {&dialog.m_strTI, &pid.m_nIntegralTime}, {&dialog.m_strTD, &pid.m_nDerivativeTime}});
    pid.m_nOption = dialog.m_nOption;
}

void FillBlockDialog(CMXDlg& dialog, const CMX& mux)
{
    FillDecimals({{&dialog.m_strV1, mux.m_nPreset1}, {&dialog.m_strV2, mux.m_nPreset2},
                  {&dialog.m_strV3, mux.m_nPreset3}, {&dialog.m_strV4, mux.m_nPreset4}});
    dialog.m_nOption = mux.m_nMode;
    dialog.m_nCurValue = mux.m_nCurrent;
}

void TakeBlockDialog(const CMXDlg& dialog, CMX& mux)
{
    TakeLabelAndValue(dialog, mux, mux.m_nCurrent, dialog.m_nCurValue);
    TakeDecimals({{&dialog.m_strV1, &mux.m_nPreset1}, {&dialog.m_strV2, &mux.m_nPreset2},
                  {&dialog.m_strV3, &mux.m_nPreset3}, {&dialog.m_strV4, &mux.m_nPreset4}});
    mux.m_nMode = dialog.m_nOption;
}

void FillBlockDialog(CARDlg& dialog, const CAR& ramp)
{
    FillDecimals({{&dialog.m_strParam1, ramp.m_nLevel1}, {&dialog.m_strParam2, ramp.m_nLevel2},
                  {&dialog.m_strParam3, ramp.m_nLevel3}, {&dialog.m_strParam4, ramp.m_nLevel4},
                  {&dialog.m_strParam5, ramp.m_nRate}, {&dialog.m_strParam7, ramp.m_nOffset}});
    dialog.m_strParam6.Format("%.2f", double(ramp.m_fGain));
    dialog.m_strParam6Alt = RampTimeText(ramp);
    dialog.m_nOption = ramp.m_nOption;
    dialog.m_nModeIndex = ramp.m_nMode - 1;
    dialog.m_nCurValue = ramp.m_nOutput;
}

void TakeBlockDialog(const CARDlg& dialog, CAR& ramp)
{
    TakeLabelAndValue(dialog, ramp, ramp.m_nOutput, dialog.m_nCurValue);
    TakeDecimals({{&dialog.m_strParam1, &ramp.m_nLevel1}, {&dialog.m_strParam2, &ramp.m_nLevel2},
                  {&dialog.m_strParam3, &ramp.m_nLevel3}, {&dialog.m_strParam4, &ramp.m_nLevel4},
                  {&dialog.m_strParam5, &ramp.m_nRate}, {&dialog.m_strParam7, &ramp.m_nOffset}});
    ramp.m_fGain = float(std::atof(dialog.m_strParam6));
    ramp.m_nMode = dialog.m_nModeIndex + 1;
    if (ramp.m_nMode == kRampLevelMode) {
        ramp.m_fGain = float(std::atof(dialog.m_strParam6Alt));
        ramp.m_nPinCount = kRampLevelModePins;
        if (ramp.m_fGain == 0.0f)
            ramp.m_fGain = kShortestRampTime;
    }
    ramp.m_nOption = dialog.m_nOption;
}

void FillBlockDialog(CMUDlg& dialog, const CMU& modbus)
{
    dialog.m_nStation = modbus.m_nSlaveId;
    dialog.m_nFunction = modbus.m_nFunction;
    dialog.m_nDataRegister = modbus.m_nOperandReg;
    dialog.m_nData = modbus.m_nOperandConst;
    dialog.m_nRegister = modbus.m_nRegister;
}

void TakeBlockDialog(const CMUDlg& dialog, CMU& modbus)
{
    modbus.m_strLabel = dialog.m_strLabel;
    modbus.m_nSlaveId = dialog.m_nStation;
    modbus.m_nFunction = dialog.m_nFunction;
    modbus.m_nOperandReg = dialog.m_nDataRegister;
    modbus.m_nOperandConst = dialog.m_nData;
    modbus.m_nRegister = dialog.m_nRegister;
}

void FillBlockDialog(CBLDlg& dialog, const CBL& table)
{
    dialog.m_strLabel = table.m_strLabel;
    dialog.m_nTruthTable = table.m_nTable;
}

void TakeBlockDialog(const CBLDlg& dialog, CBL& table)
{
    table.m_strLabel = dialog.m_strLabel;
    table.m_nTable = dialog.m_nTruthTable;
}
