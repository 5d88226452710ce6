// The blocks with a mode and an operand slot of their own: timer, counter,
// real-time clock and analog comparator. Each shows its mode, its number and
// its settings and running values below its symbol, rebuilt into the third
// text at every drawing. An active block shows the simulation picture while
// simulating and the monitoring one otherwise, on screen as on paper.
#include "blocks/BlockTypes.h"
#include "blocks/DecimalText.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "blocks/SummaryLines.h"

#include "fbd_resource_ids.h"

IMPLEMENT_SERIAL(CTimer, CItemBase, 1)

namespace {

// The mode number shown to the user and sent to the relay: the stored mode +
// 1, except the one mode shown as 0 and stored as `zeroMode`.
int ShownModeOf(int mode, int zeroMode)
{
    return mode == zeroMode ? 0 : mode + 1;
}

} // namespace

// ---- Timer ------------------------------------------------------------------

namespace {

const SymbolSet kTimerSymbols{IDB_TIMER, IDB_TIMER_SIM, IDB_TIMER_MON};
const SymbolSet kTimerResetSymbols{IDB_TIMER_RESET, IDB_TIMER_RESET_SIM, IDB_TIMER_RESET_MON};
const SymbolSet kTimerTwinSymbols{IDB_TIMER_TWIN, IDB_TIMER_TWIN_SIM, IDB_TIMER_TWIN_MON};

// A time in the unit of its time base: hundredths and tenths with their
// decimals, seconds and minutes whole (four characters wide on paper).
void AppendTimeLine(CString& text, UINT captionId, float value, int timeBase, bool onPaper)
{
    int width = onPaper ? 4 : 0;
    int decimals = 0;
    if (timeBase == 0 || timeBase == 1) {
        width = 4;
        decimals = 2 - timeBase;
    }
    text.AppendFormat("%s%*.*f\n", LoadCaption(captionId).c_str(), width, decimals,
                      double(value));
}

} // namespace

CTimer::CTimer()
    : m_nMode(0), m_nTimeBase1(0), m_nTimeBase2(0), m_fCurrent1(0.0f), m_fCurrent2(0.0f),
      m_fRunPreset1(0.0f), m_fRunPreset2(0.0f), m_bRunning1(0), m_bRunning2(0), m_nTicks1(0),
      m_nTicks2(0), m_fPreset1(0.0f), m_fPreset2(0.0f), m_nNumber(0), m_nNumber2(0)
{
}

// A copy carries the running state too, so an undone edit during simulation
// goes on timing where it was.
CItemBase* CTimer::Clone() const
{
    CTimer* copy = NewCopy<CTimer>();
    copy->m_nMode = m_nMode;
    copy->m_nTimeBase1 = m_nTimeBase1;
    copy->m_nTimeBase2 = m_nTimeBase2;
    copy->m_fCurrent1 = m_fCurrent1;
    copy->m_fCurrent2 = m_fCurrent2;
    copy->m_fRunPreset1 = m_fRunPreset1;
    copy->m_fRunPreset2 = m_fRunPreset2;
    copy->m_bRunning1 = m_bRunning1;
    copy->m_bRunning2 = m_bRunning2;
    copy->m_nTicks1 = m_nTicks1;
    copy->m_nTicks2 = m_nTicks2;
    copy->m_fPreset1 = m_fPreset1;
    copy->m_fPreset2 = m_fPreset2;
    copy->m_nNumber = m_nNumber;
    copy->m_nNumber2 = m_nNumber2;
    return copy;
}

int CTimer::GetShownMode() const
{
    return ShownModeOf(m_nMode, kNoPresetMode);
}

UINT CTimer::SymbolId() const
{
    switch (m_nMode) {
    case 0:
    case 4:
    case kNoPresetMode:
        return GetSymbolOfState(kTimerSymbols, GetPrintSymbolState());
    case kTwinFlashMode:
        return GetSymbolOfState(kTimerTwinSymbols, GetPrintSymbolState());
    default:
        return GetSymbolOfState(kTimerResetSymbols, GetPrintSymbolState());
    }
}

CString CTimer::BuildSummary(bool onPaper) const
{
    CString text;
    AppendValueLine(text, IDS_SUMMARY_MODE, GetShownMode());
    AppendNumberLine(text, IDS_SUMMARY_TIMER, m_nNumber);
    if (m_nMode == kNoPresetMode)
        return text;
    AppendTimeLine(text, IDS_SUMMARY_CUR_VALUE1, m_fCurrent1, m_nTimeBase1, onPaper);
    AppendTimeLine(text, IDS_SUMMARY_PRE_VALUE1, m_fPreset1, m_nTimeBase1, onPaper);
    if (m_nMode == kTwinFlashMode) {
        AppendNumberLine(text, IDS_SUMMARY_TIMER, m_nNumber2);
        AppendTimeLine(text, IDS_SUMMARY_CUR_VALUE2, m_fCurrent2, m_nTimeBase2, onPaper);
        AppendTimeLine(text, IDS_SUMMARY_PRE_VALUE2, m_fPreset2, m_nTimeBase2, onPaper);
    }
    return text;
}

void CTimer::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                  const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary(false);
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, {SymbolId(), m_strExtra}, diagram);
}

void CTimer::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                   const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary(true);
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom, {SymbolId(), m_strExtra}, diagram);
}

// ---- Counter ----------------------------------------------------------------

namespace {

const SymbolSet kCounterSymbols{IDB_COUNTER, IDB_COUNTER_SIM, IDB_COUNTER_MON};
const SymbolSet kIntervalCounterSymbols{IDB_COUNTER_HS, IDB_COUNTER_HS_SIM, IDB_COUNTER_HS_MON};

// Paper shows the limits under fixed captions whatever the string table says.
const char* const kPrintedUpperCaption = "Upper: ";
const char* const kPrintedLowerCaption = "Lower: ";

} // namespace

CCounter::CCounter()
    : m_nCurrent(0), m_nPreset(0), m_nMode(0), m_nRunPreset(0), m_fFixedTime(0.0f),
      m_fRunFixedTime(0.0f), m_nLower(0), m_nRunLower(0), m_nUpper(0), m_nRunUpper(0),
      m_fCurFixedTime(0.0f), m_dwGatePeriodStart(0), m_bFirstScan(1), m_nNumber(0)
{
}

// The copy starts a simulation afresh: its working copies and elapsed
// interval are the constructor's, and it waits for its first scan.
CItemBase* CCounter::Clone() const
{
    CCounter* copy = NewCopy<CCounter>();
    copy->m_nCurrent = m_nCurrent;
    copy->m_nPreset = m_nPreset;
    copy->m_nMode = m_nMode;
    copy->m_fFixedTime = m_fFixedTime;
    copy->m_nLower = m_nLower;
    copy->m_nUpper = m_nUpper;
    copy->m_nNumber = m_nNumber;
    return copy;
}

int CCounter::GetShownMode() const
{
    return ShownModeOf(m_nMode, kNoPresetMode);
}

bool CCounter::StopsAtPreset() const
{
    return m_nMode == 0 || m_nMode == 2;
}

UINT CCounter::SymbolId() const
{
    return GetSymbolOfState(m_nMode == kIntervalMode ? kIntervalCounterSymbols
                                                         : kCounterSymbols, GetPrintSymbolState());
}

// The elapsed interval shows only while the diagram runs; without an
// interval time, or before it started, it reads 0.
CString CCounter::BuildSummary(bool onPaper)
{
    CString text;
    AppendValueLine(text, IDS_SUMMARY_MODE, GetShownMode());
    AppendNumberLine(text, IDS_SUMMARY_COUNTER, m_nNumber);
    if (m_nMode == kNoPresetMode)
        return text;
    if (m_nMode != kIntervalMode) {
        AppendValueLine(text, IDS_SUMMARY_CUR_VALUE, m_nCurrent);
        AppendValueLine(text, IDS_SUMMARY_PRE_VALUE, m_nPreset);
        return text;
    }
    AppendDecimalLine(text, IDS_SUMMARY_FIXED_TIME, m_fFixedTime);
    AppendValueLine(text, onPaper ? CString(kPrintedUpperCaption) : LoadCaption(IDS_SUMMARY_UPPER),
                    m_nUpper);
    AppendValueLine(text, onPaper ? CString(kPrintedLowerCaption) : LoadCaption(IDS_SUMMARY_LOWER),
                    m_nLower);
    if (m_bSimShow || m_bMonitorShow) {
        if (!(m_fFixedTime > 0.0f) || !(m_fCurFixedTime > 0.0f))
            m_fCurFixedTime = 0.0f;
        AppendDecimalLine(text, IDS_SUMMARY_CUR_FIXED, m_fCurFixedTime);
        AppendValueLine(text, IDS_SUMMARY_CUR_VALUE, m_nCurrent);
    }
    return text;
}

void CCounter::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                    const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary(false);
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, {SymbolId(), m_strExtra}, diagram);
}

void CCounter::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                     const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary(true);
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom, {SymbolId(), m_strExtra}, diagram);
}

// ---- Real-time clock --------------------------------------------------------

namespace {

const SymbolSet kClockSymbols{IDB_RTC, IDB_RTC_SIM, IDB_RTC_MON};
const char* const kClockCaption = "RTC: ";
const char* const kOnCaption = "On : ";
const char* const kOffCaption = "Off: ";
const int kWeekdays = 7;

// "SU" to "SA" for 0 to 6; an empty name for any other code.
CString WeekdayName(int code)
{
    if (code < 0 || code >= kWeekdays)
        return CString();
    return LoadCaption(IDS_WEEKDAY_SU + code);
}

// Hours, minutes and seconds take at least two characters.
CString TwoDigits(int value)
{
    CString text = DecimalText(value);
    if (text.GetLength() < 2)
        text = "0" + text;
    return text;
}

} // namespace

CRTC::CRTC()
    : m_nMode(0), m_nOnWeekday(0), m_nOffWeekday(0), m_strOffYear("03"), m_strOnYear("03"),
      m_nOffDay(1), m_nOffHour(0), m_nOffMinute(0), m_nOffMonth(1), m_nOnDay(1), m_nOnHour(0),
      m_nOnMinute(0), m_nOnMonth(1), m_nNumber(0)
{
}

CItemBase* CRTC::Clone() const
{
    CRTC* copy = NewCopy<CRTC>();
    copy->m_nMode = m_nMode;
    copy->m_nOnWeekday = m_nOnWeekday;
    copy->m_nOffWeekday = m_nOffWeekday;
    copy->m_strOffYear = m_strOffYear;
    copy->m_strOnYear = m_strOnYear;
    copy->m_nOffDay = m_nOffDay;
    copy->m_nOffHour = m_nOffHour;
    copy->m_nOffMinute = m_nOffMinute;
    copy->m_nOffMonth = m_nOffMonth;
    copy->m_nOnDay = m_nOnDay;
    copy->m_nOnHour = m_nOnHour;
    copy->m_nOnMinute = m_nOnMinute;
    copy->m_nOnMonth = m_nOnMonth;
    copy->m_nNumber = m_nNumber;
    return copy;
}

int CRTC::GetShownMode() const
{
    return ShownModeOf(m_nMode, kZeroMode);
}

CString CRTC::BuildSummary() const
{
    CString text;
    AppendValueLine(text, IDS_SUMMARY_MODE, GetShownMode());
    AppendNumberLine(text, CString(kClockCaption), m_nNumber);
    switch (m_nMode) {
    case kZeroMode:
        break;
    case kDateMode:
        text.AppendFormat("%s%s.%d.%d\n", kOnCaption, m_strOnYear.c_str(), m_nOnMonth, m_nOnDay);
        text.AppendFormat("%s%s.%d.%d\n", kOffCaption, m_strOffYear.c_str(), m_nOffMonth,
                          m_nOffDay);
        break;
    case kSecondsMode:
        text.AppendFormat("%s%s\n", kOnCaption, WeekdayName(m_nOnWeekday).c_str());
        text.AppendFormat("%s:%s:%s\n", TwoDigits(m_nOnHour).c_str(),
                          TwoDigits(m_nOnMinute).c_str(), TwoDigits(m_nOffMinute).c_str());
        break;
    default:
        text.AppendFormat("%s -> %s\n", WeekdayName(m_nOnWeekday).c_str(),
                          WeekdayName(m_nOffWeekday).c_str());
        text.AppendFormat("%s%s:%s\n", kOnCaption, TwoDigits(m_nOnHour).c_str(),
                          TwoDigits(m_nOnMinute).c_str());
        text.AppendFormat("%s%s:%s\n", kOffCaption, TwoDigits(m_nOffHour).c_str(),
                          TwoDigits(m_nOffMinute).c_str());
        break;
    }
    return text;
}

void CRTC::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary();
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom,
             {GetSymbolOfState(kClockSymbols, GetPrintSymbolState()), m_strExtra}, diagram);
}

void CRTC::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                 const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary();
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom,
              {GetSymbolOfState(kClockSymbols, GetPrintSymbolState()), m_strExtra}, diagram);
}

// ---- Analog comparator ------------------------------------------------------

namespace {

const SymbolSet kCompareSymbols{IDB_ACOMPARE, IDB_ACOMPARE_SIM, IDB_ACOMPARE_MON};
const SymbolSet kCompareReferenceSymbols{IDB_ACOMPARE_REF, IDB_ACOMPARE_REF_SIM,
                                         IDB_ACOMPARE_REF_MON};

} // namespace

CAnalogCompare::CAnalogCompare()
    : m_nMode(0), m_fCurrent1(0.0f), m_fCurrent2(0.0f), m_fReference(0.0f), m_fAxValue(0.0f),
      m_fAyValue(0.0f), m_nFlag(1), m_nNumber(0)
{
    m_nType = BlockType::AnalogCompare;
    m_nPinCount = 4;
}

// The dialog's flag goes with the copy as well: the program file keeps it,
// so undo and paste must not reset it.
CItemBase* CAnalogCompare::Clone() const
{
    CAnalogCompare* copy = NewCopy<CAnalogCompare>();
    copy->m_nMode = m_nMode;
    copy->m_fCurrent1 = m_fCurrent1;
    copy->m_fCurrent2 = m_fCurrent2;
    copy->m_fReference = m_fReference;
    copy->m_fAxValue = m_fAxValue;
    copy->m_fAyValue = m_fAyValue;
    copy->m_nFlag = m_nFlag;
    copy->m_nNumber = m_nNumber;
    return copy;
}

int CAnalogCompare::GetShownMode() const
{
    if (m_nMode == 6 || m_nMode == 7)
        return m_nMode;
    return ShownModeOf(m_nMode, kZeroMode);
}

// Modes that compare Ax with Ay and those that compare it with the reference
// alone have pictures of their own; any other mode has none.
UINT CAnalogCompare::SymbolId() const
{
    switch (m_nMode) {
    case 0:
    case 1:
    case 2:
    case kZeroMode:
        return GetSymbolOfState(kCompareSymbols, GetPrintSymbolState());
    case 3:
    case 4:
    case 6:
    case 7:
        return GetSymbolOfState(kCompareReferenceSymbols, GetPrintSymbolState());
    default:
        return 0;
    }
}

CString CAnalogCompare::BuildSummary() const
{
    CString text;
    AppendValueLine(text, IDS_SUMMARY_MODE, GetShownMode());
    AppendNumberLine(text, IDS_SUMMARY_ANALOG, m_nNumber);
    if (m_nMode == kZeroMode)
        return text;
    AppendDecimalLine(text, IDS_SUMMARY_CUR_VALUE1, m_fCurrent1);
    if (m_nMode >= 0 && m_nMode <= 2)
        AppendDecimalLine(text, IDS_SUMMARY_CUR_VALUE2, m_fCurrent2);
    AppendDecimalLine(text, IDS_SUMMARY_REF_VALUE, m_fReference);
    return text;
}

void CAnalogCompare::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY,
                          float zoom, const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary();
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, {SymbolId(), m_strExtra}, diagram);
}

void CAnalogCompare::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY,
                           float zoom, const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary();
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom, {SymbolId(), m_strExtra}, diagram);
}
