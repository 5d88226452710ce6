/*
 * Carries the link's calls to the ladder view, so that exchange code can read and change the
 * view's state through the CLinkedView interface. Flags are kept in the view itself, while the
 * station number lives both in the document and in the global the frames use. Changes of link and
 * station also go to the status bar when there is one.
 */
#include "view/link/CLinkedLadderView.h"

#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "grid/LadderRelaySettings.h"
#include "view/CQM5LADDERView.h"
#include "view/link/CLadderLinkPrompts.h"

#include "protocol/CRelayProtocol.h"

#include "rungstudio_ids.h"

namespace {

// The firmware pane while no relay is linked.
const char* const kNoFirmware = "x.x";

} // namespace

float CLinkedLadderView::GetFirmwareVersion() const
{
    return m_View.m_fFirmwareVersion;
}

BOOL CLinkedLadderView::IsMonitoring() const
{
    return m_View.m_bMonitoring;
}

BOOL CLinkedLadderView::IsLinked() const
{
    return m_View.m_bLinked;
}

// The status bar follows: the relay's firmware and "linked", or no
// firmware and "not linked".
void CLinkedLadderView::SetLinked(BOOL linked)
{
    m_View.m_bLinked = linked;
    // Linking again does not clear this mark.
    if (!linked)
        m_View.m_bLinkFailed = TRUE;
    CLadderStatusPanes* panes = GetLadderStatusPanes();
    // The flags are already set by now, so they hold without a status bar too.
    if (!panes)
        return;
    CString linkText;
    linkText.LoadString(linked ? IDS_LADDER_LINKED : IDS_LADDER_NOT_LINKED);
    panes->SetStatusText(CLadderStatusPanes::kPaneFirmware, linked ? m_View.m_strFirmware : CString(kNoFirmware));
    panes->SetStatusText(CLadderStatusPanes::kPaneLink, linkText);
}

void CLinkedLadderView::ForgetRunState()
{
    m_View.ShowNoRunState();
}

// The worker's exchange and the window's may both find the link lost; only
// the first reports it.
BOOL CLinkedLadderView::SetCommError()
{
    m_View.m_bMonitorAborted = TRUE;
    // exchange returns the old value: the first call gets 0 and returns TRUE, later calls get 1
    // and return FALSE until the flag is cleared.
    return g_bMonitorCommError.exchange(TRUE) == 0;
}

BOOL CLinkedLadderView::IsUploading() const
{
    return m_View.m_bReading;
}

void CLinkedLadderView::SetUploading(BOOL reading)
{
    m_View.m_bReading = reading;
}

BOOL CLinkedLadderView::IsDownloading() const
{
    return m_View.m_bWriting;
}

void CLinkedLadderView::SetDownloading(BOOL writing)
{
    m_View.m_bWriting = writing;
}

void CLinkedLadderView::StartViewTimer(UINT id, UINT elapse)
{
    m_View.SetTimer(id, elapse, nullptr);
}

void CLinkedLadderView::StopViewTimer(UINT id)
{
    m_View.KillTimer(id);
}

void CLinkedLadderView::HideProgress()
{
    // The window is only hidden, so the pointer stays usable.
    if (m_View.m_pProgressDlg)
        m_View.m_pProgressDlg->ShowWindow(SW_HIDE);
}

void CLinkedLadderView::RepaintView()
{
    m_View.Invalidate();
}

int CLinkedLadderView::GetStationId() const
{
    const CQM5LADDERDoc* doc = m_View.GetDocument();
    // Without a document the station of the frames is used.
    return doc ? doc->m_nStationNo : g_nStationNumber.load();
}

void CLinkedLadderView::SetStationId(int station)
{
    if (CQM5LADDERDoc* doc = m_View.GetDocument())
        doc->m_nStationNo = station;
    // Set even without a document, which is what GetStationId then falls back on.
    g_nStationNumber = station;
    CString text;
    text.Format("%.2d", station);
    if (CLadderStatusPanes* panes = GetLadderStatusPanes())
        panes->SetStatusText(CLadderStatusPanes::kPaneStation, text);
}

void CLinkedLadderView::AssignDataLinkStations()
{
    // Works from the document's station, so a new number must be set first: station 10 gives first
    // word 10 % 8 * 8 + 1 = 17.
    m_View.UpdateLinkBaseAddresses();
}

BOOL CLinkedLadderView::SearchStation(int& station)
{
    // station is written only when a relay was found; on FALSE it keeps its value.
    return m_View.RunStationSearch(TRUE, station);
}

void CLinkedLadderView::GetSystemSettings(int settings[SYSTEM_SETTING_COUNT]) const
{
    CLadderRelaySettings(m_View).GetDaylightSaving(settings);
}

void CLinkedLadderView::SetSystemSettings(const int settings[SYSTEM_SETTING_COUNT])
{
    CLadderRelaySettings(m_View).SetDaylightSaving(settings);
}
