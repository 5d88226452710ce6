// OK while a value of the HMI message on the status display is edited: a
// marker field sets its marker (and forces the coil of a monitored relay);
// a value field puts the constant or operand its line shows into the block
// the field names. A field naming no block changes nothing.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "view/panel/editing/PanelFieldCells.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CHMI.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "blocks/hmi/HmiFieldBlocks.h"
#include "hmi/HmiElement.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/HexDigits.h"
#include "protocol/RelayCalendar.h"

#include <cstdlib>

namespace {

const int kLineCells = CPanelState::kLineCells;
// The casts to char matter: where char is signed, a text byte 0xF0 is negative and would never
// equal the plain number 0xF0.
const char kValueLine = char(0xF0);
const char kMarkerLine = char(0xF1);
const char kInlineMarker = char(0xF2);

// Source kinds of an operand shown in a value field.
const int kAnalogInput = 3;
const int kV = 33;
const int kAT = 37;
const int kAQ = 38;
const int kBlockOutput = 55;

// Lower-case letters are refused, in keeping with names formatted with %.2X.
bool IsHexDigitChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Only a marker's own name may reach the relay's force frame.
bool IsMarkerName(const char* text)
{
    // The tests stop at the first character that fails, so a text that ends early is not read past
    // its end. "M1F" passes, while "M1G" and "X01" do not.
    return (text[0] == 'M' || text[0] == 'N') && IsHexDigitChar(text[1]) && IsHexDigitChar(text[2]);
}

// The operand a value field's line shows; kind -1 for a constant.
struct FieldOperand {
    int kind = -1;
    int number = 0;
};

// Looks for the operand's letter at one cell that depends on the kind of line. Callers must take
// kind -1 as "read a constant", not as a mistake.
FieldOperand ReadFieldOperand(const PanelFieldCells& cells, int start)
{
    // The letter is expected at column 6. A D in column 1 moves it to 8, and a Q in column 2 moves
    // it to 7.
    int v = start + 6;
    if (cells.Char(start + 1) == 'D')
        v = start + 8;
    else if (cells.Char(start + 2) == 'Q')
        v = start + 7;
    FieldOperand operand;
    switch (cells.Char(v)) {
    case 'T': operand.kind = kAT; break;
    case 'Q': operand.kind = kAQ; break;
    case 'A': operand.kind = kAnalogInput; break;
    case 'V': operand.kind = kV; break;
    default:
        // A block's number has its B one cell earlier and three decimal digits from v on, so it
        // returns before the base 16 reading below. Without a B the kind stays -1.
        if (cells.Char(v - 1) == 'B') {
            operand.kind = kBlockOutput;
            operand.number = cells.Decimal(v, 3);
        }
        return operand;
    }
    // The two digits after the letter are in base 16: V followed by 1 and 2 gives kind kV and
    // number 18.
    operand.number = 16 * cells.Digit(v + 1) + cells.Digit(v + 2);
    return operand;
}

} // namespace

void CBlockRelayPanel::ApplyHmiValueEdit()
{
    // The message block is found by its name, whose number is in base 16: message 10 is "H0A".
    const int message = m_Panel.HmiMessageNumber();
    CString name;
    name.Format("H%.2X", message);
    // The loop walks a copy of the list, so items added to or taken from the program while a field
    // is applied cannot upset the iteration.
    const std::vector<CItemBase*> items(m_program.m_Items.m_items.begin(), m_program.m_Items.m_items.end());
    for (CItemBase* item : items) {
        auto* hmi = dynamic_cast<CHMI*>(item);
        if (!hmi || item->m_strName != name)
            continue;
        const HmiApply result = ApplyHmiField(*hmi);
        // Ended leaves the loop with HmiValueEditing untouched, so a field marked with an 'x' can
        // still be corrected. NotFound goes on to the next item instead.
        if (result == HmiApply::Ended)
            break;
        if (result == HmiApply::NotFound)
            continue;
        // Just a value or an operand needs this step; a marker skips it. It comes before the
        // screen is rendered, so the new drawing is made from presets already brought up to date.
        if (result == HmiApply::Value)
            ApplyOperandPresets();
        m_Panel.HmiValueEditing() = 0;
        RenderHmiScreen(message);
        // Read after rendering, so the kept glyph is the one now on the screen under the cursor.
        m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(m_Panel.LcdCursor());
    }
    // Reached on every outcome, so a mark written by a refused operand is painted as well.
    m_host.InvalidatePanel(TRUE);
}

// The kind of field is decided from the message's own text, not from the glyphs on the display. A
// marker line is tried first, then a marker at the cursor, then a value line.
CBlockRelayPanel::HmiApply CBlockRelayPanel::ApplyHmiField(const CHMI& hmi)
{
    const int cursor = m_Panel.LcdCursor();
    if (cursor < 0 || cursor >= CHMI::kCells)
        return HmiApply::Ended;
    // Integer division finds the start of the cursor's line: with 16 cells to a line, cursor 37
    // gives 16 * 2 = 32.
    const char* line = &hmi.m_chText[kLineCells * (cursor / kLineCells)];
    if (line[0] == kMarkerLine && (line[1] == 'M' || line[1] == 'N'))
        return SetHmiMarker(line + 1);
    const char* atCursor = &hmi.m_chText[cursor];
    // An inline marker is the code plus a name of three characters. The bound is tested before the
    // name is read, so a code near the end of the text is not followed past it.
    if (atCursor[0] == kInlineMarker && cursor + 3 < CHMI::kCells && (atCursor[1] == 'M' || atCursor[1] == 'N'))
        return SetHmiMarker(atCursor + 1);
    if (line[0] != kValueLine)
        return HmiApply::Ended;
    return ApplyHmiValueField(HmiFieldBlocks::RowFieldOf(hmi.m_chText, cursor / kLineCells));
}

CBlockRelayPanel::HmiApply CBlockRelayPanel::SetHmiMarker(const char* text)
{
    if (!IsMarkerName(text))
        return HmiApply::NotFound;
    // The text runs on after the name, so just three characters are taken.
    const CString name(text, 3);
    CItemBase* marker = m_program.m_Items.FindByName(name);
    if (!marker)
        return HmiApply::NotFound;
    const int state = m_Panel.HmiMarkerValue() ? 1 : 0;
    // The program's marker is set in every case; the relay's coil is forced only while monitoring.
    marker->m_nValue = state;
    if (m_program.m_bMonitoring)
        m_host.ForceOutputCoil(name, state);
    return HmiApply::Marker;
}

CBlockRelayPanel::HmiApply CBlockRelayPanel::ApplyHmiValueField(const HmiElement& field)
{
    const int n = HmiFieldBlocks::FieldNumber(field);
    const int z = field.sub;
    // The casts below are unchecked. They rely on FieldBlock returning a block whose class fits
    // the letter.
    CItemBase* block = HmiFieldBlocks::FieldBlock(m_program.m_Items.m_items, field.letter, n);
    if (!block)
        return HmiApply::NotFound;
    switch (field.letter) {
    // The timer gets the field's number and not its sub-number, because the number tells which of
    // its two presets is meant.
    case 'T': return ApplyHmiTimerField(static_cast<CTimer&>(*block), n);
    case 'C': return ApplyHmiCounterField(static_cast<CCounter&>(*block), z);
    case 'G': return ApplyHmiCompareField(static_cast<CAnalogCompare&>(*block), z);
    case 'R':
        ApplyHmiClockField(static_cast<CRTC&>(*block), z);
        // A clock field has no operand that could be refused, so the result is Value even for a
        // sub-number that stores nothing.
        return HmiApply::Value;
    case 'D': return ApplyHmiRegisterField(static_cast<CDR&>(*block));
    case 'O': return ApplyHmiOutputField(static_cast<CAQ&>(*block));
    default: return HmiApply::NotFound;
    }
}

// The operand the line shows feeds the input: Value when it did, Ended
// when it names nothing (marked 'x' in the cell), NotFound for a constant.
CBlockRelayPanel::HmiApply CBlockRelayPanel::ApplyHmiOperand(CItemBase& block, int input, int markCell)
{
    const int start = kLineCells * (m_Panel.LcdCursor() / kLineCells);
    const FieldOperand operand = ReadFieldOperand(PanelFieldCells(m_Panel), start);
    if (operand.kind < 0)
        return HmiApply::NotFound;
    // The source is checked before anything is connected, so a wrong operand leaves the block's
    // present input alone.
    if (!OperandSourceExists(operand.kind, operand.number)) {
        m_Panel.LcdCell(start + markCell) = CharToGlyph('x');
        // With the cursor on the marked cell the kept glyph must change too, or it would still
        // hold the character from before the mark.
        if (m_Panel.LcdCursor() == start + markCell)
            m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(start + markCell);
        return HmiApply::Ended;
    }
    SetInputOperandSource(&block, input, operand.kind, operand.number);
    return HmiApply::Value;
}

// A constant replaces whatever fed the input: its wires and its source go.
void CBlockRelayPanel::FeedHmiConstant(CItemBase& block, int input)
{
    m_host.DisconnectPin(&block, input, 0);
    ClearInputSource(block.m_strName, input);
}

CBlockRelayPanel::HmiApply CBlockRelayPanel::ApplyHmiTimerField(CTimer& timer, int n)
{
    // A field number equal to the timer's own means preset 1; another number means preset 2, which
    // is fed through input 3 in every mode.
    const bool first = timer.m_nNumber == n;
    const int mode = timer.m_nMode;
    const int input = first && (mode == 0 || mode == 4 || mode == 6 || mode == 7) ? 2 : 3;
    const HmiApply operand = ApplyHmiOperand(timer, input, 6);
    // Any result but NotFound settles the field: the operand was connected or refused. NotFound
    // means the line shows a constant, which is read below.
    if (operand != HmiApply::NotFound)
        return operand;
    const PanelFieldCells cells(m_Panel);
    const int start = kLineCells * (m_Panel.LcdCursor() / kLineCells);
    FeedHmiConstant(timer, input);
    // The preset is read in the timer's present time base. Unlike ApplyTimer, this edit does not
    // change the base.
    if (first)
        timer.m_fPreset1 = cells.TimerPreset(start + 5, timer.m_nTimeBase1);
    else
        timer.m_fPreset2 = cells.TimerPreset(start + 5, timer.m_nTimeBase2);
    return HmiApply::Value;
}

CBlockRelayPanel::HmiApply CBlockRelayPanel::ApplyHmiCounterField(CCounter& counter, int z)
{
    const bool limits = counter.m_nMode == 7;
    if (limits && (z < 1 || z > 3))
        return HmiApply::NotFound;
    // In mode 7 the sub-numbers 1 to 3 stand for the fixed time, the upper and the lower value on
    // inputs 3 to 5. In the other modes the sub-number is ignored and the one preset is on input
    // 4.
    const int input = limits ? z + 2 : 4;
    HmiApply result = ApplyHmiOperand(counter, input, 6);
    if (result == HmiApply::NotFound) {
        const PanelFieldCells cells(m_Panel);
        const int start = kLineCells * (m_Panel.LcdCursor() / kLineCells);
        FeedHmiConstant(counter, input);
        if (!limits)
            counter.m_nPreset = cells.Decimal(start + 5, 6);
        else if (z == 1)
            counter.m_fFixedTime = cells.Fixed22(start + 5);
        else if (z == 2)
            counter.m_nUpper = cells.Decimal(start + 5, 6);
        else
            counter.m_nLower = cells.Decimal(start + 5, 6);
        result = HmiApply::Value;
    }
    // Done for a constant and for an operand alike, but not after a refused operand, where nothing
    // in the counter has changed.
    if (result == HmiApply::Value)
        m_host.ClampCounterAfterEdit(counter.m_strName);
    return result;
}

CBlockRelayPanel::HmiApply CBlockRelayPanel::ApplyHmiCompareField(CAnalogCompare& compare, int z)
{
    if (z < 1 || z > 3)
        return HmiApply::NotFound;
    // Below mode 3 the sub-numbers 1, 2 and 3 go to inputs 2, 3 and 4. In the other modes the
    // reference, sub-number 3, is on input 3.
    const int input = compare.m_nMode < 3 ? z + 1 : z == 1 ? 2 : 3;
    const HmiApply operand = ApplyHmiOperand(compare, input, 6);
    if (operand != HmiApply::NotFound)
        return operand;
    const PanelFieldCells cells(m_Panel);
    const int start = kLineCells * (m_Panel.LcdCursor() / kLineCells);
    FeedHmiConstant(compare, input);
    // The order follows the sub-numbers, and the check at the top keeps the index z - 1 between 0
    // and 2.
    float* const fields[] = {&compare.m_fAxValue, &compare.m_fAyValue, &compare.m_fReference};
    *fields[z - 1] = cells.Fixed22(start + 5);
    return HmiApply::Value;
}

CBlockRelayPanel::HmiApply CBlockRelayPanel::ApplyHmiRegisterField(CDR& dr)
{
    const HmiApply operand = ApplyHmiOperand(dr, 2, 7);
    if (operand != HmiApply::NotFound)
        return operand;
    const int start = kLineCells * (m_Panel.LcdCursor() / kLineCells);
    const int column = m_Panel.LcdCursor() - start;
    // Outside these columns the preset and the wire stay as they are, but the result is still
    // Value, so the edit ends.
    if (column >= 6 && column <= 12) {
        dr.m_nPreset = PanelFieldCells(m_Panel).Signed5(start + 6);
        m_host.DisconnectPin(&dr, 2, 0);
    }
    return HmiApply::Value;
}

CBlockRelayPanel::HmiApply CBlockRelayPanel::ApplyHmiOutputField(CAQ& output)
{
    const HmiApply operand = ApplyHmiOperand(output, 1, 6);
    if (operand != HmiApply::NotFound)
        return operand;
    const PanelFieldCells cells(m_Panel);
    const int start = kLineCells * (m_Panel.LcdCursor() / kLineCells);
    const int column = m_Panel.LcdCursor() - start;
    if (column >= 6 && column <= 10) {
        // The value is kept in hundredths, with the point at column 8 stepped over: 05.25 gives
        // 100 * 5 + 25 = 525.
        int value = 100 * cells.Decimal(start + 6, 2) + cells.Decimal(start + 9, 2);
        const int range = AqOutputMode(cells.Digit(start + 4));
        // In output modes 1 and 3 a quarter of the shown number is stored: 20.00 is read as 2000
        // and stored as 500. The division drops a remainder, so 1001 becomes 250.
        if (range == 1 || range == 3)
            value /= 4;
        output.m_nOutput = value;
        m_host.DisconnectPin(&output, 1, 0);
    }
    return HmiApply::Value;
}

void CBlockRelayPanel::ApplyHmiClockField(CRTC& rtc, int z)
{
    CPanelState& panel = m_Panel;
    // Returns a reference, so the limiting of the day below can write back into the panel's edit
    // registers.
    const auto reg = [&panel](int k) -> int& { return panel.HmiEditRegister(k); };
    const int mode = rtc.m_nMode;
    // Weekdays and times come from the edit registers: 0, 1 and 2 hold the on weekday, hour and
    // minute, and 6, 7 and 8 the off ones. The display's cells are not read.
    if (mode == 0 || mode == 1 || mode == 3) {
        // Mode 3 has a single weekday, which is stored as the on weekday but taken from register
        // 6.
        if (z == 1 && mode == 3) {
            rtc.m_nOnWeekday = reg(6);
        } else if (z == 1) {
            rtc.m_nOnWeekday = reg(0);
            rtc.m_nOffWeekday = reg(6);
        } else if (z == 2) {
            rtc.m_nOnHour = reg(1);
            rtc.m_nOnMinute = reg(2);
        } else if (z == 3) {
            rtc.m_nOffHour = reg(7);
            rtc.m_nOffMinute = reg(8);
        }
        return;
    }
    if (mode != 2)
        return;
    const int start = kLineCells * (panel.LcdCursor() / kLineCells);
    // Puts two edited digits together: 2 and 4 give 10 * 2 + 4 = 24.
    const auto editPair = [&panel, start](int cell) {
        return 10 * panel.HmiEditDigit(start + cell) + panel.HmiEditDigit(start + cell + 1);
    };
    // The years are two-digit; the day is limited to its month's length.
    const auto clampOn = [&] {
        // Uses the year in register 4 and the month in register 3, so both must be current before
        // this runs. The limited day goes to the register and to the block, which keeps the two
        // equal.
        reg(5) = ClampDayOfMonth(2000 + reg(4), reg(3), reg(5));
        rtc.m_nOnDay = reg(5);
    };
    const auto clampOff = [&] {
        reg(11) = ClampDayOfMonth(2000 + reg(9), reg(10), reg(11));
        rtc.m_nOffDay = reg(11);
    };
    // The year field shows both years, at columns 5 and 8. Both days are limited again, since a
    // new year can shorten February: 29 February becomes 28 when year 24 is changed to 23.
    if (z == 1) {
        reg(4) = editPair(5);
        reg(9) = editPair(8);
        rtc.m_strOnYear.Format("%.2d", reg(4));
        rtc.m_strOffYear.Format("%.2d", reg(9));
        clampOn();
        clampOff();
    } else if (z == 2) {
        // This field does not edit the year, so it is loaded from the block first; otherwise the
        // day would be limited by whatever the register still held.
        reg(4) = std::atoi(rtc.m_strOnYear.c_str());
        rtc.m_nOnMonth = reg(3);
        clampOn();
    } else if (z == 3) {
        // The off date works the same way with registers 9, 10 and 11 for year, month and day.
        reg(9) = std::atoi(rtc.m_strOffYear.c_str());
        rtc.m_nOffMonth = reg(10);
        clampOff();
    }
}
