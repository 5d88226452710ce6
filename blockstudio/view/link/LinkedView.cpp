/*
 * Passes what the link exchanges ask for through to one program view and its document, and keeps
 * no state of its own. Flags, timers and settings live in the view, the station number in the
 * document, so a change made here is at once what the program's own commands see.
 */
#include "view/link/CLinkedProgramView.h"

#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include <algorithm>

namespace {
const int kRuleValues = 3 * 5;
} // namespace

float CLinkedProgramView::GetFirmwareVersion() const { return m_View.m_fFirmwareVersion; }
BOOL CLinkedProgramView::IsMonitoring() const { return m_View.m_bMonitoring; }
BOOL CLinkedProgramView::IsLinked() const { return m_View.m_bLinked; }
// The status bar follows every change of the link.
void CLinkedProgramView::SetLinked(BOOL linked)
{
    m_View.m_bLinked = linked ? 1 : 0;
    m_View.ShowLinkPanes();
}
void CLinkedProgramView::ForgetRunState() { CTamblePCView::ShowNoRunState(); }
// The exchange hands back the old value, so only the call that turns the flag from 0 to 1 gets
// TRUE; repeats get FALSE while it stays set.
BOOL CLinkedProgramView::SetCommError() { return m_View.m_bCommError.exchange(1) == 0; }
BOOL CLinkedProgramView::IsUploading() const { return m_View.m_bReading; }
void CLinkedProgramView::SetUploading(BOOL uploading) { m_View.m_bReading = uploading; }
BOOL CLinkedProgramView::IsDownloading() const { return m_View.m_bWriting; }
void CLinkedProgramView::SetDownloading(BOOL downloading) { m_View.m_bWriting = downloading; }
void CLinkedProgramView::StartViewTimer(UINT id, UINT elapse) { m_View.SetTimer(id, elapse); }
void CLinkedProgramView::StopViewTimer(UINT id) { m_View.KillTimer(id); }
void CLinkedProgramView::RepaintView() { m_View.Invalidate(TRUE); }
void CLinkedProgramView::AssignDataLinkStations() { m_View.AssignDataLinkStation(); }

void CLinkedProgramView::HideProgress()
{
    if (m_View.m_dlgProgress.GetSafeHwnd())
        m_View.m_dlgProgress.ShowWindow(SW_HIDE);
}

int CLinkedProgramView::GetStationId() const
{
    const CTamblePCDoc* document = m_View.GetDocument();
    return document ? document->m_nStationId : 0;
}

void CLinkedProgramView::SetStationId(int station)
{
    if (CTamblePCDoc* document = m_View.GetDocument())
        document->m_nStationId = station;
}

BOOL CLinkedProgramView::SearchStation(int& station)
{
    return m_View.RunStationSearch(m_View.m_nSearchIdFrom, m_View.m_nSearchIdTo, TRUE, station);
}

void CLinkedProgramView::GetSystemSettings(int settings[SYSTEM_SETTING_COUNT]) const
{
    settings[0] = m_View.m_SysSettings.m_nSummerTimeMode;
    const int* rules = &m_View.m_SysSettings.m_nSummerTimeRule[0][0];
    // The rule table is copied as one flat run: rule 1, value 2 (both from 0) is element 1 * 5 + 2
    // = 7 and lands in settings[8].
    std::copy(rules, rules + kRuleValues, settings + 1);
}

void CLinkedProgramView::SetSystemSettings(const int settings[SYSTEM_SETTING_COUNT])
{
    m_View.m_SysSettings.m_nSummerTimeMode = settings[0];
    // The length here follows SYSTEM_SETTING_COUNT, not kRuleValues, so the two must agree: 16
    // settings are one mode and 15 rule values.
    std::copy(settings + 1, settings + SYSTEM_SETTING_COUNT, &m_View.m_SysSettings.m_nSummerTimeRule[0][0]);
}
