// OK on the clock page and the summer-time page: the edited date and time
// become the relay clock's values, the edited summer-time rule the
// program's, and a linked relay gets them. Without a link the clock page
// changes nothing: the clock it shows is the PC's.
#include "view/panel/CLadderRelayPanel.h"

#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCalendar.h"

namespace {

const int kDigitEditing = 10;
const int kYearTensDigit = 20;
// Off the four lines shown: no cursor while the page is not edited.
const int kHiddenCursor = 64;
const int kUserRule = 3;
const int kRuleValues = 5;
// The tens digit of each of the user rule's values, in the rule's order:
// start month, first week, hour, end month, second week.
const int kRuleDigits[kRuleValues] = {41, 46, 30, 57, 62};

int TwoDigits(const int* digit, int tens)
{
    return 10 * digit[tens] + digit[tens + 1];
}

} // namespace

void CLadderRelayPanel::CommitClock()
{
    CQM5LADDERView& v = m_view;
    if (!v.m_bLinked || v.m_nPanelEdit != kDigitEditing)
        return;
    v.m_nPanelEdit = 0;
    const int year = TwoDigits(v.m_anEditDigit, kYearTensDigit);
    v.m_nEditDay = WrapDayOfMonth(year, v.m_nEditMonth, v.m_nEditDay, 1);
    g_nRtcWeekday = v.m_nEditWeekday;
    g_nRtcHour = v.m_nEditHour;
    g_nRtcMinute = v.m_nEditMinute;
    g_nRtcYear = year;
    g_nRtcMonth = v.m_nEditMonth;
    g_nRtcDay = v.m_nEditDay;
    ShowClockScreen();
    PlaceCursor(kHiddenCursor, v.m_anLcdGlyph[kHiddenCursor]);
    CRelayProtocol::WriteClock();
}

// The mode is the one the Select key stepped to on the page; the user
// rule's values come from their digits.
void CLadderRelayPanel::CommitDaylightSaving()
{
    CQM5LADDERView& v = m_view;
    if (v.m_nPanelEdit != kDigitEditing)
        return;
    if (CQM5LADDERDoc* doc = v.GetDocument())
        doc->SetModifiedFlag();
    v.m_nDstMode = v.m_nDstModeEdit;
    if (v.m_nDstMode == kUserRule) {
        for (int k = 0; k < kRuleValues; ++k)
            v.m_DstRules[kUserRule - 1][k] = TwoDigits(v.m_anEditDigit, kRuleDigits[k]);
    }
    if (v.m_bLinked)
        CRelayProtocol::WriteClock();
    v.m_nPanelEdit = 0;
    ShowStartScreen();
    PlaceCursor(kHiddenCursor, v.m_anLcdGlyph[kHiddenCursor]);
}
