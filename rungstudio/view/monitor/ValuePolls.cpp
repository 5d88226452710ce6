// The view's value polls while monitoring: after the states of a cycle on
// the worker, and on the window thread's refresh timers for older relays.
#include "view/CQM5LADDERView.h"

#include "view/LadderViewTimers.h"
#include "view/monitor/CLadderValuePoll.h"

#include "grid/LadderCoilRows.h"
#include "protocol/RelayFirmwareVersion.h"

namespace {

constexpr double kNewerFirmwareAbove = 2.5;

} // namespace

void CQM5LADDERView::PollBlockValues()
{
    CLadderValuePoll(*this, m_MonitorBand).PollBlockValues();
}

void CQM5LADDERView::PollBlockStates()
{
    CLadderValuePoll(*this, m_MonitorBand).PollBlockStates();
}

void CQM5LADDERView::PollBlockStatesOld()
{
    CLadderValuePoll(*this, m_MonitorBand).PollBlockStatesOld();
}

int CQM5LADDERView::ReadOperandValue(int kind, int number, int unused)
{
    if (!CRelayFirmwareVersion::Above(m_fFirmwareVersion, kNewerFirmwareAbove))
        return ReadOperandValueOld(kind, number, unused);
    int value = 0;
    return CLadderValuePoll(*this, m_MonitorBand).ReadLiveValue(kind, number, value) == PollRead::Read ? value : 0;
}

int CQM5LADDERView::ReadOperandValueOld(int kind, int number, int /*unused*/)
{
    int value = 0;
    return CLadderValuePoll(*this, m_MonitorBand).ReadLiveValue(kind, number, value) == PollRead::Read ? value : 0;
}

void CQM5LADDERView::PollCycleValues()
{
    PollBlockValues();
    if (CRelayFirmwareVersion::Above(m_fFirmwareVersion, kNewerFirmwareAbove))
        PollBlockStates();
    else
        PollBlockStatesOld();
}

namespace {

LadderRowBand BandOfView(const CQM5LADDERView& view)
{
    CRect client;
    view.GetClientRect(&client);
    return RowBandOnScreen(view.GetScrollPosition().y, client.Height(), CoilRowsOfFormat(view.m_nRowFormat).rowCount);
}

} // namespace

void CQM5LADDERView::TakeMonitorBand()
{
    m_MonitorBand = BandOfView(*this);
}

// The worker may be reading the band of its cycle: these polls take the
// rows on screen now without storing them.
void CQM5LADDERView::RunOlderMonitorRefresh(UINT_PTR id)
{
    if (!m_bMonitoring || CRelayFirmwareVersion::Above(m_fFirmwareVersion, kNewerFirmwareAbove))
        return;
    CLadderValuePoll poll(*this, BandOfView(*this));
    if (id == kLadderMonitorRefreshTimer)
        poll.PollBlockStatesOld();
    else
        poll.PollBlockValues();
}
