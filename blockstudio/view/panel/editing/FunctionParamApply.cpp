// OK on the pages of the function blocks with two pages (PID, MX, AR), the
// MODBUS block, the PWM block and the real-time clock.
#include "view/panel/CBlockRelayPanel.h"

#include "view/panel/blockpages/WeekdayWord.h"
#include "view/panel/editing/PanelParamEdit.h"

#include "blocks/BlockTypes.h"
#include "blocks/OperandReference.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "hmi/LcdGlyphCodes.h"
#include "view/panel/blockpages/ClockCells.h"
#include "view/panel/blockpages/LcdTextCells.h"
#include "view/panel/blockpages/ModbusCells.h"
#include "view/panel/blockpages/PageCells.h"
#include "protocol/RelayCalendar.h"

namespace {

const int kOptionCell = 31;
const int kFirstPageMark = LcdGlyph::FirstDigit + 1;

bool Within(int cell, int first, int last)
{
    return cell >= first && cell <= last;
}

// Whatever differs from the mark for page 1 counts as the second page. The page is taken from the
// display, so the cells must still show the page being edited.
bool FirstPage(const PanelParamEdit& edit)
{
    return edit.Cells().Glyph(PageCells::kPageMark) == kFirstPageMark;
}

// The cell must hold a digit glyph, because the option is its distance from the first digit:
// FirstDigit + 3 gives option 3.
int OptionDigit(const PanelParamEdit& edit)
{
    return edit.Cells().Glyph(kOptionCell) - LcdGlyph::FirstDigit;
}

// A number with a point: the digits before and after it, as a whole
// number of the last digit's unit.
int PointNumber(const PanelFieldCells& cells, int first, int whole, int decimals)
{
    // With first 53, three whole digits and two decimals, 012.34 is read from 53 to 55 and 57 to
    // 58, stepping over the point at 56, and gives 12 * 100 + 34 = 1234. With one decimal, 0012.5
    // gives 125. The scale is right for one or two decimals.
    return cells.Decimal(first, whole) * (decimals == 1 ? 10 : 100)
        + cells.Decimal(first + whole + 1, decimals);
}

// A value row of a one-value-per-line page: the line's operand feeds the
// input, else the constant the setter reads is stored and the input's
// wires go. false when the operand names nothing.
template <class Set>
bool ValueRow(PanelParamEdit& edit, int input, int first, int last, Set set)
{
    // The operand is looked at before the cursor's cell, so it is accepted from anywhere on the
    // line, while a constant needs the cursor inside its field.
    switch (edit.Operand(input, 6, true)) {
    case PanelParamEdit::Unknown: return false;
    case PanelParamEdit::Applied: return true;
    default: break;
    }
    // The setter runs before the wires go, and neither happens when the cursor is beside the
    // field; the row still counts as done.
    if (Within(edit.Cursor(), first, last)) {
        set(edit.Cells());
        edit.Constant(input);
    }
    return true;
}

bool ApplyPid(PanelParamEdit& edit, CPID& pid)
{
    if (edit.Cursor() == kOptionCell) {
        pid.m_nOption = OptionDigit(edit);
        return true;
    }
    const int line = edit.Line();
    if (line < 1)
        return true;
    if (FirstPage(edit)) {
        switch (line) {
        case 1: return ValueRow(edit, 2, 20, 25, [&](auto& c) { pid.m_nSetValue = c.Signed5(20); });
        case 2: return ValueRow(edit, 3, 36, 41, [&](auto& c) { pid.m_nProcessValue = c.Signed5(36); });
        // The sample time is kept in hundredths: 001.50 on the page is stored as 150.
        default: return ValueRow(edit, 4, 53, 58, [&](auto& c) { pid.m_nSampleTime = PointNumber(c, 53, 3, 2); });
        }
    }
    switch (line) {
    // The gain is read without a sign: the field starts at cell 20, but its five digits start at
    // 21.
    case 1: return ValueRow(edit, 5, 20, 25, [&](auto& c) { pid.m_nGain = c.Decimal(21, 5); });
    // One decimal here, so the integral time is kept in tenths, unlike the derivative time below,
    // which has two decimals and is kept in hundredths.
    case 2: return ValueRow(edit, 6, 37, 42, [&](auto& c) { pid.m_nIntegralTime = PointNumber(c, 37, 4, 1); });
    default: return ValueRow(edit, 7, 53, 58, [&](auto& c) { pid.m_nDerivativeTime = PointNumber(c, 53, 3, 2); });
    }
}

bool ApplyMultiplexer(PanelParamEdit& edit, CMX& mx)
{
    const int line = edit.Line();
    if (line != 1 && line != 2)
        return true;
    const bool first = FirstPage(edit);
    int& value = first ? (line == 1 ? mx.m_nPreset1 : mx.m_nPreset2) : (line == 1 ? mx.m_nPreset3 : mx.m_nPreset4);
    const int cell = 16 * line + 4;
    return ValueRow(edit, line + (first ? 3 : 5), cell, cell + 5, [&](auto& c) { value = c.Signed5(cell); });
}

// The second page: the rate mode has a value on every line, the level mode
// on lines 1-3, and their fields feed the inputs from 7 on.
bool ApplyRampSecondPage(PanelParamEdit& edit, CAR& ramp)
{
    const int line = edit.Line();
    if (ramp.m_nMode == CAR::kRateMode) {
        switch (line) {
        case 0: return ValueRow(edit, 7, 4, 9, [&](auto& c) { ramp.m_nLevel4 = c.Decimal(5, 5); });
        case 1: return ValueRow(edit, 8, 20, 25, [&](auto& c) { ramp.m_nRate = c.Decimal(21, 5); });
        case 2:
            // The gain has two decimals in this mode: 12.34 is read as 1234 and multiplied by
            // 0.01.
            return ValueRow(edit, 9, 37, 41, [&](auto& c) { ramp.m_fGain = float(PointNumber(c, 37, 2, 2)) * 0.01f; });
        default: return ValueRow(edit, 10, 52, 58, [&](auto& c) { ramp.m_nOffset = c.Signed5(52); });
        }
    }
    switch (line) {
    case 0: return true;
    case 1: return ValueRow(edit, 7, 20, 25, [&](auto& c) { ramp.m_nLevel4 = c.Decimal(21, 5); });
    case 2: return ValueRow(edit, 8, 37, 41, [&](auto& c) { ramp.m_nRate = c.Decimal(37, 5); });
    default:
        // The gain has one decimal in the level mode: 0012.5 is read from cells 53 to 56 and 58 as
        // 125 and multiplied by 0.1, which gives 12.5.
        return ValueRow(edit, 9, 52, 58, [&](auto& c) { ramp.m_fGain = float(PointNumber(c, 53, 4, 1)) * 0.1f; });
    }
}

bool ApplyRamp(PanelParamEdit& edit, CAR& ramp)
{
    if (edit.Cursor() == kOptionCell) {
        ramp.m_nOption = OptionDigit(edit);
        return true;
    }
    if (!FirstPage(edit))
        return ApplyRampSecondPage(edit, ramp);
    int* const levels[] = {&ramp.m_nLevel1, &ramp.m_nLevel2, &ramp.m_nLevel3};
    const int line = edit.Line();
    if (line < 1)
        return true;
    const int cell = 16 * line + 4;
    return ValueRow(edit, line + 3, cell, cell + 6, [&](auto& c) { *levels[line - 1] = c.Signed5(cell); });
}

// The fields are the block's own parameters. No input is fed and no wire is removed, so the edit
// cannot be refused.
void ApplyModbus(PanelParamEdit& edit, CMU& mu)
{
    using namespace ModbusCells;
    const PanelFieldCells& cells = edit.Cells();
    const auto hexPair = [&cells](int cell) { return 16 * cells.HexLetter(cell) + cells.HexLetter(cell + 1); };
    const int c = edit.Cursor();
    if (Within(c, kId, kId + 1)) {
        mu.m_nSlaveId = hexPair(kId);
    } else if (Within(c, kV1, kV1 + 3)) {
        const bool registerOperand = cells.Char(kV1) == 'D';
        // The register and the constant exclude each other, and the unused one is set to 0.
        // WriteModbusPage depends on it: a register number left over from before would hide the
        // new constant. The cells 012C give 256 * 1 + 44 = 300, the value it shows as 012C.
        mu.m_nOperandReg = registerOperand ? hexPair(kV1 + 2) : 0;
        mu.m_nOperandConst = registerOperand ? 0 : 256 * hexPair(kV1) + hexPair(kV1 + 2);
    } else if (Within(c, kV2Register + 2, kV2Register + 3)) {
        mu.m_nRegister = hexPair(kV2Register + 2);
    }
}

// The PWM's five-cell field: an operand's letter and number, a block's
// number, or a constant.
void ReadPwmField(const PanelFieldCells& cells, int f, int& value, int& kind)
{
    // The operand's number is two digits in base 16: 1 and 2 give 16 * 1 + 2 = 18.
    const auto operand = [&](int sourceKind) {
        kind = sourceKind;
        value = 16 * cells.Digit(f + 2) + cells.Digit(f + 3);
    };
    // The letter in the second cell of the field decides. When it is none of these four, the first
    // cell tells a block's number from a constant.
    switch (cells.Char(f + 1)) {
    case 'V': operand(kSourceV); return;
    case 'A': operand(kSourceAnalogInput); return;
    case 'T': operand(kSourceAT); return;
    case 'Q': operand(kSourceAQ); return;
    default: break;
    }
    // A block's number is three decimal digits after the B, unlike the operand numbers above,
    // which are in base 16.
    if (cells.Char(f) == 'B') {
        kind = kSourceFunctionBlock;
        value = cells.Decimal(f + 1, 3);
    } else {
        kind = kSourceConstant;
        value = cells.Decimal(f, 5);
    }
}

// The channel written is the one the page shows. PWM sources are the
// block's own parameters: no input changes.
void ApplyPwm(PanelParamEdit& edit, CPWM& pwm)
{
    using namespace PwmCells;
    const PanelFieldCells& cells = edit.Cells();
    const int c = edit.Cursor();
    // Just this kind has several channels. For the others the first entry of the period and width
    // arrays is used, and the fields lie elsewhere on the page.
    const bool channels = pwm.m_nKind == CPWM::kPulseWidthKind;
    if (channels && c == kChannel) {
        const int chosen = edit.View().m_nPanelCellValue;
        // The choice counts from 1 and m_nStage from 0. A choice outside the channels keeps the
        // present stage, and in both cases no other field is read.
        if (chosen >= 1 && chosen <= CPWM::kStages)
            pwm.m_nStage = chosen - 1;
        return;
    }
    int k = 0;
    if (channels) {
        const int shown = cells.Digit(kChannel);
        // A cell that shows no valid channel falls back to entry 0, so the index stays inside the
        // arrays.
        k = shown >= 1 && shown <= CPWM::kStages ? shown - 1 : 0;
    }
    const int line = edit.Line();
    // On a page with channels, the cursor may be anywhere on the line; without them it must be in
    // the five cells of the field itself.
    if (channels ? line == 2 : Within(c, kTpFirst, kTpFirst + 4))
        ReadPwmField(cells, kTpFirst, pwm.m_nPeriod[k], pwm.m_nPeriodSource[k]);
    else if (channels ? line == 3 : Within(c, kTtFirst, kTtFirst + 4))
        ReadPwmField(cells, kTtFirst, pwm.m_nWidth[k], pwm.m_nWidthSource[k]);
}

// The argument is the cell of the word's second letter, so the first is read one cell before it.
int Weekday(const PanelFieldCells& cells, int last)
{
    return WeekdayOfWord(cells.Char(last - 1), cells.Char(last));
}

// The argument is the cell of the last digit. Callers that know the first cell add 1.
int TwoDigits(const PanelFieldCells& cells, int last)
{
    return cells.Decimal(last - 1, 2);
}

// A date line's year, month and day; the day is limited to the month's
// length before it is stored.
void ApplyClockDate(PanelParamEdit& edit, CString& year, int& month, int& date, int yearEnd)
{
    const PanelFieldCells& cells = edit.Cells();
    // The month ends three cells after the year and the day six cells after it, with one cell
    // between the pairs. A year ending at 37 puts the month at 39 to 40 and the day at 42 to 43.
    const int twoDigitYear = TwoDigits(cells, yearEnd);
    month = TwoDigits(cells, yearEnd + 3);
    // The month is read first because the limit depends on it: with year 23 and month 02, a day of
    // 30 is stored as 28.
    date = ClampDayOfMonth(2000 + twoDigitYear, month, TwoDigits(cells, yearEnd + 6));
    // The year is kept as text with a leading zero, so 5 becomes "05".
    year.Format("%.2d", twoDigitYear);
}

void ApplyClock(PanelParamEdit& edit, CRTC& rtc)
{
    using namespace ClockCells;
    const PanelFieldCells& cells = edit.Cells();
    const int line = edit.Line();
    // All of line 2 is the on time: a date's year starts at cell 36, where
    // the cursor also stops.
    const bool onLine = line == 2;
    // In mode 3 the whole page is one time, so it is stored whichever line the cursor is on. The
    // number in the seconds cells goes into m_nOffMinute.
    if (rtc.m_nMode == 3) {
        rtc.m_nOnWeekday = Weekday(cells, kSecWeekdayEnd);
        rtc.m_nOnHour = TwoDigits(cells, kSecHour + 1);
        rtc.m_nOnMinute = TwoDigits(cells, kSecMinute + 1);
        rtc.m_nOffMinute = TwoDigits(cells, kSecSecond + 1);
    } else if (rtc.m_nMode == 0 || rtc.m_nMode == 1) {
        // In modes 0 and 1 each line holds a weekday, an hour and a minute, and just the cursor's
        // line is stored; the other time keeps its values.
        if (onLine) {
            rtc.m_nOnWeekday = Weekday(cells, kOnWeekdayEnd);
            rtc.m_nOnHour = TwoDigits(cells, kOnHour + 1);
            rtc.m_nOnMinute = TwoDigits(cells, kOnMinute + 1);
        } else if (line == 3) {
            rtc.m_nOffWeekday = Weekday(cells, kOffWeekdayEnd);
            rtc.m_nOffHour = TwoDigits(cells, kOffHour + 1);
            rtc.m_nOffMinute = TwoDigits(cells, kOffMinute + 1);
        }
    } else if (onLine) {
        // In the remaining modes the lines hold dates, and here too just the line with the cursor
        // is stored.
        ApplyClockDate(edit, rtc.m_strOnYear, rtc.m_nOnMonth, rtc.m_nOnDay, kOnYear + 1);
    } else if (line == 3) {
        ApplyClockDate(edit, rtc.m_strOffYear, rtc.m_nOffMonth, rtc.m_nOffDay, kOffYear + 1);
    }
}

// The cast is made on a pointer, so a block of another class gives null; a cast to a reference
// would throw instead.
template <class Block>
Block* As(CItemBase& block)
{
    return dynamic_cast<Block*>(&block);
}

} // namespace

// Called by ApplyBlockParamEdit for the types it does not handle itself. False can come just from
// PID, the multiplexer and the ramp, whose rows accept operands; every other path ends the edit.
bool CBlockRelayPanel::ApplyFunctionBlockParamEdit(PanelParamEdit& edit)
{
    CItemBase& block = edit.Block();
    switch (block.m_nType) {
    case BlockType::Pid:
        if (auto* pid = As<CPID>(block))
            return ApplyPid(edit, *pid);
        break;
    case BlockType::Multiplexer:
        if (auto* mx = As<CMX>(block))
            return ApplyMultiplexer(edit, *mx);
        break;
    case BlockType::Ramp:
        if (auto* ramp = As<CAR>(block))
            return ApplyRamp(edit, *ramp);
        break;
    case BlockType::Modbus:
        if (auto* mu = As<CMU>(block))
            ApplyModbus(edit, *mu);
        break;
    case BlockType::Pwm:
        if (auto* pwm = As<CPWM>(block))
            ApplyPwm(edit, *pwm);
        break;
    case BlockType::Rtc:
        if (auto* rtc = As<CRTC>(block))
            ApplyClock(edit, *rtc);
        break;
    default:
        break;
    }
    return true;
}
