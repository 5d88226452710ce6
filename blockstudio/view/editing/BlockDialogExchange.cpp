#include "view/editing/BlockDialogExchange.h"

#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "dialogs/function/CAnalogCompareDlg.h"
#include "dialogs/function/CCounterDlg.h"
#include "dialogs/function/CRTCDlg.h"
#include "dialogs/function/CTimerDlg.h"
#include "dialogs/modbus/CMUDlg.h"


void OfferDecimals(std::initializer_list<DecimalField> fields)
{
    for (const DecimalField& field : fields)
        field.text = DecimalText(field.value);
}

void TakeDecimals(std::initializer_list<DecimalField> fields)
{
    for (const DecimalField& field : fields)
        field.value = LeadingDecimal(field.text);
}

void OfferModbusRequest(CMUDlg& dialog, const CMU& modbus)
{
    dialog.m_nStation = modbus.m_nSlaveId;
    dialog.m_nFunction = modbus.m_nFunction;
    dialog.m_nDataRegister = modbus.m_nOperandReg;
    dialog.m_nData = modbus.m_nOperandConst;
    dialog.m_nRegister = modbus.m_nRegister;
}

void TakeModbusRequest(const CMUDlg& dialog, CMU& modbus)
{
    modbus.m_nSlaveId = dialog.m_nStation;
    modbus.m_nFunction = dialog.m_nFunction;
    modbus.m_nOperandReg = dialog.m_nDataRegister;
    modbus.m_nOperandConst = dialog.m_nData;
    modbus.m_nRegister = dialog.m_nRegister;
}

void OfferTimerSettings(CTimerDlg& dialog, const CTimer& timer)
{
    dialog.m_nMode = timer.m_nMode;
    dialog.m_nTimeBase1 = timer.m_nTimeBase1;
    dialog.m_nTimeBase2 = timer.m_nTimeBase2;
    dialog.m_fPreset1 = timer.m_fPreset1;
    dialog.m_fPreset2 = timer.m_fPreset2;
}

void TakeTimerPresets(const CTimerDlg& dialog, CTimer& timer)
{
    timer.m_nTimeBase1 = dialog.m_nTimeBase1;
    timer.m_nTimeBase2 = dialog.m_nTimeBase2;
    timer.m_fPreset1 = dialog.m_fPreset1;
    timer.m_fPreset2 = dialog.m_fPreset2;
}

void OfferCounterSettings(CCounterDlg& dialog, const CCounter& counter, const CTamblePCDoc& document)
{
    dialog.m_nMode = counter.m_nMode;
    dialog.m_nPreset = counter.m_nPreset;
    dialog.m_fFixedTime = counter.m_fFixedTime;
    dialog.m_nUpper = counter.m_nUpper;
    dialog.m_nLower = counter.m_nLower;
    dialog.m_nFastCounterCount = document.m_nHighModeCounters;
}

void TakeCounterPresets(const CCounterDlg& dialog, CCounter& counter)
{
    counter.m_nPreset = dialog.m_nPreset;
    counter.m_fFixedTime = dialog.m_fFixedTime;
    counter.m_nUpper = dialog.m_nUpper;
    counter.m_nLower = dialog.m_nLower;
}

void TakeClockTimes(const CRTCDlg& dialog, CRTC& clock)
{
    clock.m_nOnHour = dialog.m_nOnHour;
    clock.m_nOnMinute = dialog.m_nOnMinute;
    clock.m_nOffHour = dialog.m_nOffHour;
    clock.m_nOffMinute = dialog.m_nOffMinute;
}

void TakeClockWeekdays(const CRTCDlg& dialog, CRTC& clock)
{
    clock.m_nOnWeekday = dialog.m_nOnWeekDay;
    clock.m_nOffWeekday = dialog.m_nOffWeekDay;
}

void TakeClockDates(const CRTCDlg& dialog, CRTC& clock)
{
    clock.m_nOnMonth = dialog.m_nOnMonth;
    clock.m_nOnDay = dialog.m_nOnDay;
    clock.m_nOffMonth = dialog.m_nOffMonth;
    clock.m_nOffDay = dialog.m_nOffDay;
}

void OfferComparatorSettings(CAnalogCompareDlg& dialog, const CAnalogCompare& comparator,
                             const CTamblePCDoc& document)
{
    dialog.m_nMode = comparator.m_nMode;
    dialog.m_nModelFamily = document.m_nModelFamily;
    dialog.m_fReference = comparator.m_fReference;
    dialog.m_fValueA = comparator.m_fAxValue;
    dialog.m_fValueB = comparator.m_fAyValue;
}

void TakeComparatorValues(const CAnalogCompareDlg& dialog, CAnalogCompare& comparator)
{
    comparator.m_fReference = dialog.m_fReference;
    comparator.m_fAxValue = dialog.m_fValueA;
    comparator.m_fAyValue = dialog.m_fValueB;
}
