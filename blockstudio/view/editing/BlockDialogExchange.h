#pragma once
// What placing a block and editing its properties both exchange with the
// block dialogs: the label, the number and the parameters kept as decimal
// text.
#include "blocks/CItemBase.h"
#include "blocks/DecimalText.h"
#include "blocks/HexText.h"
#include "core/CString.h"
#include "document/CTamblePCDoc.h"

#include <initializer_list>

class CAnalogCompare;
class CAnalogCompareDlg;
class CCounter;
class CCounterDlg;
class CMU;
class CMUDlg;
class CRTC;
class CRTCDlg;
class CTimer;
class CTimerDlg;

// A parameter the dialog edits as decimal text, and the block's value.
struct DecimalField {
    CString& text;
    int& value;
};

void OfferDecimals(std::initializer_list<DecimalField> fields);
void TakeDecimals(std::initializer_list<DecimalField> fields);

// The MU block's request (station, function, registers, data) to its dialog
// and back.
void OfferModbusRequest(CMUDlg& dialog, const CMU& modbus);
void TakeModbusRequest(const CMUDlg& dialog, CMU& modbus);

// The timer's mode, time bases and presets to its dialog; its time bases
// and presets back.
void OfferTimerSettings(CTimerDlg& dialog, const CTimer& timer);
void TakeTimerPresets(const CTimerDlg& dialog, CTimer& timer);

// The counter's mode, preset, limits and fixed time, and the document's
// count of high-speed counters, to its dialog; its preset, limits and
// fixed time back.
void OfferCounterSettings(CCounterDlg& dialog, const CCounter& counter, const CTamblePCDoc& document);
void TakeCounterPresets(const CCounterDlg& dialog, CCounter& counter);

// The clock's switching times back from its dialog: the hours and
// minutes, the weekdays, the months and days.
void TakeClockTimes(const CRTCDlg& dialog, CRTC& clock);
void TakeClockWeekdays(const CRTCDlg& dialog, CRTC& clock);
void TakeClockDates(const CRTCDlg& dialog, CRTC& clock);

// The comparator's mode, reference and values, and the document's model
// family, to its dialog; its reference and values back.
void OfferComparatorSettings(CAnalogCompareDlg& dialog, const CAnalogCompare& comparator,
                             const CTamblePCDoc& document);
void TakeComparatorValues(const CAnalogCompareDlg& dialog, CAnalogCompare& comparator);

// What every numbered dialog is given: the label, the number as two
// hexadecimal digits, the model and its allocation table (with the table
// the dialog refuses a number another block holds).
template <class Dialog>
void OfferLabelAndNumber(Dialog& dialog, const CItemBase& block, int number, const CTamblePCDoc& document)
{
    dialog.m_strLabel = block.m_strLabel;
    dialog.m_strNumber = FormatHex2(number);
    dialog.m_pModel = document.m_pModel.get();
    dialog.m_pResources = document.m_pResourceTable.get();
}
