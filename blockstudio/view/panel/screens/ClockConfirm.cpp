// OK on the two clock pages: the date and time edited there, and the
// summer-time rule, go to the linked relay.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "view/panel/screens/SummerRuleCells.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCalendar.h"

namespace {

const int kValueEditing = 10;
const int kYearTensCell = 20;
const int kRuleModeCell = 16;
const int kUserRule = 3;
const int kOffPageCursor = 64;       // below the four visible lines

} // namespace

void CBlockRelayPanel::TakeEditedClock()
{
    CPanelState& panel = m_Panel;
    // Leaving the edit state here makes the later ShowClockScreen draw the g_nRtc values instead
    // of the edit digits.
    m_nPanelEditState = 0;
    g_nRtcWeekday = panel.HmiEditRegister(0);
    g_nRtcHour = panel.HmiEditRegister(1);
    g_nRtcMinute = panel.HmiEditRegister(2);
    // The year is kept as two digits: tens 2 and units 4 give 24.
    g_nRtcYear = panel.HmiEditDigit(kYearTensCell) * 10 + panel.HmiEditDigit(kYearTensCell + 1);
    g_nRtcMonth = panel.HmiEditRegister(3);
    // Held by reference, so the corrected day goes back into the edit register as well as into
    // g_nRtcDay.
    int& day = panel.HmiEditRegister(5);
    day = WrapDayOfMonth(g_nRtcYear, g_nRtcMonth, day, 1);
    g_nRtcDay = day;
}

void CBlockRelayPanel::ConfirmClockEdit()
{
    if (!m_program.m_bLinked || m_nPanelEditState != kValueEditing)
        return;
    // The globals must be filled before the screen is redrawn, since it reads them.
    TakeEditedClock();
    ShowClockScreen();
    CRelayProtocol::WriteClock();
}

void CBlockRelayPanel::ConfirmSummerTimeEdit()
{
    if (m_nPanelEditState != kValueEditing)
        return;
    CPanelState& panel = m_Panel;
    m_program.m_SysSettings.m_nSummerTimeMode = panel.HmiEditDigit(kRuleModeCell);
    // The rule's digits are taken for the user rule alone; with another mode the stored table
    // stays untouched.
    if (m_program.m_SysSettings.m_nSummerTimeMode == kUserRule) {
        for (int v = 0; v < SummerRuleCells::kValues; ++v) {
            const int cell = SummerRuleCells::kValueCell[v];
            m_program.m_SysSettings.m_nSummerTimeRule[kUserRule - 1][v] =
                panel.HmiEditDigit(cell) * 10 + panel.HmiEditDigit(cell + 1);
        }
    }
    if (m_program.m_bLinked)
        CRelayProtocol::WriteClock();
    // Cleared after the digits are read and before the redraw, which then shows the stored
    // settings.
    m_nPanelEditState = 0;
    ShowSummerTimeScreen();
    panel.LcdCursor() = kOffPageCursor;
    // Read after the redraw, so the saved glyph belongs to the new page.
    panel.m_nCursorSavedGlyph = panel.LcdCell(kOffPageCursor);
}
