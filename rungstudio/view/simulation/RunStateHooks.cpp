// What the run's elements ask of the view: their timers, the document's
// station, the status panel's link words, the high-speed values and the
// simulation analog tool that follows the inputs it shares.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "view/toolwindows/CLadderSimAnalogToolDlg.h"

namespace {

const UINT kCounterGatePeriod = 500;
const UINT kPwmPeriod = 400;

} // namespace

void CQM5LADDERView::RunElementTimer(UINT_PTR id, BOOL run)
{
    if (run)
        SetTimer(id, id == kGateTimerId ? kCounterGatePeriod : kPwmPeriod, nullptr);
    else
        KillTimer(id);
}

int CQM5LADDERView::StationNumber() const
{
    const CQM5LADDERDoc* document = GetDocument();
    return document ? document->m_nStationNo : 0;
}

// The status panel shows the words; the operands a receive changed show on
// the grid with the next repaint.
void CQM5LADDERView::RefreshLinkWordTools(BOOL /*operandsChanged*/)
{
    if (m_pStatusPanelDlg && m_pStatusPanelDlg->GetSafeHwnd())
        m_pStatusPanelDlg->RefreshBits();
}

int CQM5LADDERView::HighSpeedValue(int input) const
{
    return input == 1 ? m_nHighSpeedValue1 : input == 2 ? m_nHighSpeedValue2 : 0;
}

void CQM5LADDERView::SharedInputSwitched(int channel, int on)
{
    // The tool windows' objects are made with their own classes.
    if (m_pSimAnalogDlg && m_pSimAnalogDlg->GetSafeHwnd())
        static_cast<CLadderSimAnalogToolDlg&>(*m_pSimAnalogDlg).SwitchChannel(channel, on);
}
