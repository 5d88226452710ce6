// Clock rows of an HMI screen: the three parameter rows of a clock block,
// whose values are kept for editing on the panel, and its current-value row.
#include "view/panel/CHmiScreenRenderer.h"

#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "view/panel/CHmiClock.h"

#include "blocks/function/CRTC.h"
#include "hmi/LcdGlyphCodes.h"

#include <cstdlib>

namespace {

// The panel's edit registers of a clock's two times.
enum Register {
    // These numbers index HmiEditRegister, with the on time in 0 to 5 and the off time in 6 to 11.
    // 4 and 9 have no name here, so closing the gaps would move the values after them to other
    // registers.
    OnWeekday = 0, OnHour = 1, OnMinute = 2, OnMonth = 3, OnDay = 5,
    OffWeekday = 6, OffHour = 7, OffMinute = 8, OffMonth = 10, OffDay = 11,
};

} // namespace

// The row's sub number picks which part of the clock a parameter row shows. The clock's mode picks
// the layout, and a mode that is neither date nor seconds gets the week layout.
void CHmiScreenRenderer::RowClock(const HmiElement& row, const CRTC& clock)
{
    // Only row 1 carries the label, in cells 1 to 4, so the values of all the layouts can start at
    // cell 5 or later.
    if (row.sub == 1)
        PutLabel("R", clock.m_nNumber);
    if (!row.IsParameterRow())
        return ClockCurrent(clock);
    // The three layouts treat whatever is not row 1 or 2 as row 3, so other numbers have to be
    // stopped here.
    if (row.sub < 1 || row.sub > 3)
        return;
    if (clock.m_nMode == CRTC::kDateMode)
        ClockDateParameter(row, clock);
    else if (clock.m_nMode == CRTC::kSecondsMode)
        ClockSecondsParameter(row, clock);
    else
        ClockWeekParameter(row, clock);
}

// Row 1 shows the two years, row 2 the on month and day, row 3 the off month and day.
void CHmiScreenRenderer::ClockDateParameter(const HmiElement& row, const CRTC& clock)
{
    CPanelState& panel = m_view.m_Panel;
    if (row.sub == 1) {
        // The years are held as text; atoi turns text without leading digits into 0, which shows
        // as 00.
        const int on = std::atoi(clock.m_strOnYear);
        const int off = std::atoi(clock.m_strOffYear);
        PutTwoDigits(5, on);
        Put(7, LcdGlyph::Minus);
        PutTwoDigits(8, off);
        // Years are kept for editing digit by digit, not in registers. Year 24 as the on year
        // stores 2 for cell 5 and 4 for cell 6; abs and the remainder hold each stored digit
        // within 0 to 9.
        const int digits[4][2] = {{5, on / 10}, {6, on % 10}, {8, off / 10}, {9, off % 10}};
        for (const auto& digit : digits)
            panel.HmiEditDigit(m_nBase + digit[0]) = std::abs(digit[1]) % 10;
        Flag(5);
        return;
    }
    if (row.sub == 2)
        ClockSwitchTime(true, {clock.m_nOnMonth, OnMonth}, {clock.m_nOnDay, OnDay}, LcdGlyph::Point);
    else
        ClockSwitchTime(false, {clock.m_nOffMonth, OffMonth}, {clock.m_nOffDay, OffDay}, LcdGlyph::Point);
    Flag(6);
}

// The two values of a switching time joined by the separator, then the on
// or off word; both are kept for editing.
void CHmiScreenRenderer::ClockSwitchTime(bool on, ClockValue first, ClockValue second, int separator)
{
    PutTwoDigits(5, first.value);
    Put(7, separator);
    PutTwoDigits(8, second.value);
    PutText(10, on ? "ON" : "OFF");
    // The register takes the value as it is, while PutTwoDigits limits what is shown to 0 to 99.
    m_view.m_Panel.HmiEditRegister(first.editRegister) = first.value;
    m_view.m_Panel.HmiEditRegister(second.editRegister) = second.value;
}

// One weekday in row 1, hour and minute in row 2, and a single value behind the colon in row 3.
// All three rows are flagged at cell 9, the last cell of their right-hand value.
void CHmiScreenRenderer::ClockSecondsParameter(const HmiElement& row, const CRTC& clock)
{
    CPanelState& panel = m_view.m_Panel;
    if (row.sub == 1) {
        m_view.PutStateGlyphs(clock.m_nOnWeekday, m_nBase + 8, m_nBase + 9);
        // The weekday stands in cells 8 and 9, where the week layout has its off weekday, and is
        // kept in the register of that position.
        panel.HmiEditRegister(OffWeekday) = clock.m_nOnWeekday;
    } else if (row.sub == 2) {
        PutTwoDigits(5, clock.m_nOnHour);
        Put(7, LcdGlyph::Colon);
        PutTwoDigits(8, clock.m_nOnMinute);
        panel.HmiEditRegister(OnHour) = clock.m_nOnHour;
        panel.HmiEditRegister(OnMinute) = clock.m_nOnMinute;
    } else {
        Put(7, LcdGlyph::Colon);
        PutTwoDigits(8, clock.m_nOffMinute);
        panel.HmiEditRegister(OffMinute) = clock.m_nOffMinute;
    }
    Flag(9);
}

void CHmiScreenRenderer::ClockWeekParameter(const HmiElement& row, const CRTC& clock)
{
    CPanelState& panel = m_view.m_Panel;
    if (row.sub == 1) {
        // PutStateGlyphs takes panel cells, not offsets in the field, so m_nBase is added here;
        // Put adds it by itself.
        m_view.PutStateGlyphs(clock.m_nOnWeekday, m_nBase + 5, m_nBase + 6);
        Put(7, LcdGlyph::Minus);
        m_view.PutStateGlyphs(clock.m_nOffWeekday, m_nBase + 8, m_nBase + 9);
        panel.HmiEditRegister(OnWeekday) = clock.m_nOnWeekday;
        panel.HmiEditRegister(OffWeekday) = clock.m_nOffWeekday;
    } else if (row.sub == 2) {
        ClockSwitchTime(true, {clock.m_nOnHour, OnHour}, {clock.m_nOnMinute, OnMinute}, LcdGlyph::Colon);
    } else {
        ClockSwitchTime(false, {clock.m_nOffHour, OffHour}, {clock.m_nOffMinute, OffMinute}, LcdGlyph::Colon);
    }
    Flag(6);
}

void CHmiScreenRenderer::ClockCurrent(const CRTC& clock)
{
    const bool dates = clock.m_nMode == CRTC::kDateMode;
    if (!Live()) {
        // The placeholders cover cells 5 to 12, including the separator cells 7 and 10, so the
        // separators must be written after them.
        PutPlaceholders(5, 8);
        Put(7, dates ? int(LcdGlyph::Point) : int(LcdGlyph::Blank));
        Put(10, dates ? LcdGlyph::Point : LcdGlyph::Colon);
        return;
    }
    // Simulation is asked first and wins over monitoring. With neither on, the time keeps its
    // initial state.
    LcdClockTime time;
    if (m_view.m_program.m_bSimulating)
        time = m_view.PcClock().Now();
    else if (m_view.m_program.m_bMonitoring)
        time = RelayClockTime();
    if (dates) {
        PutTwoDigits(5, time.year);
        Put(7, LcdGlyph::Point);
        PutTwoDigits(8, time.month);
        Put(10, LcdGlyph::Point);
        PutTwoDigits(11, time.day);
        return;
    }
    m_view.PutStateGlyphs(time.weekday, m_nBase + 5, m_nBase + 6);
    Put(7, LcdGlyph::Blank);
    PutTwoDigits(8, time.hour);
    Put(10, LcdGlyph::Colon);
    PutTwoDigits(11, time.minute);
}
