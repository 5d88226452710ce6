/*
 * Each TIMER_PROBE tick handles one number through ProbeNextId, and TIMER_PAUSE only arms the next
 * tick. The dialog ends with IDOK whether or not a relay answered, so the caller must read
 * m_bFound. m_Reply carries over between probes, because a refusal is noticed only at the start of
 * the next one.
 */
#include "dialogs/link/CCommProgressDlg.h"

#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayReply.h"

#include "ui/DDX.h"

#include "common_link_dialog_ids.h"

BEGIN_MESSAGE_MAP(CCommProgressDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CCommProgressDlg::CCommProgressDlg(CWnd* pParent, UINT failureText)
    : CDialog(IDD, pParent), m_nFailureText(failureText)
{
}

void CCommProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMM_PROGRESS_BAR, m_progress);
}

BOOL CCommProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bFound = 0;
    m_nFoundStation = 0;
    m_nCurrent = m_nFirst;
    m_Probe[0] = 0;
    m_Reply[0] = 0;
    SetTimer(TIMER_PROBE, FIRST_PROBE_DELAY);
    return TRUE;
}

void CCommProgressDlg::OnCancel()
{
    StopTimers();
    m_bFound = 0;
    CDialog::OnCancel();
}

void CCommProgressDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == TIMER_PROBE) {
        KillTimer(TIMER_PROBE);
        // The pause timer starts before the probe so that StopTimers, called when the search ends,
        // kills it too; started afterwards, it would still be set after EndDialog.
        SetTimer(TIMER_PAUSE, PROBE_PAUSE);
        ProbeNextId();
        ++m_nCurrent;
    } else if (nIDEvent == TIMER_PAUSE) {
        KillTimer(TIMER_PAUSE);
        SetTimer(TIMER_PROBE, PROBE_PAUSE);
    }
}

void CCommProgressDlg::BuildIdProbe(int number, BYTE* frame)
{
    // BuildReadMode is given no number, so the global is swapped for the call and then put back.
    const int saved = g_nStationNumber;
    g_nStationNumber = number;
    CRelayProtocol::BuildReadMode(frame);
    g_nStationNumber = saved;
}

void CCommProgressDlg::StopTimers()
{
    KillTimer(TIMER_PROBE);
    KillTimer(TIMER_PAUSE);
}

void CCommProgressDlg::ProbeNextId()
{
    m_progress.SetRange32(0, m_nLast - m_nFirst);
    if (m_nCurrent > m_nLast) {
        StopTimers();
        if (!m_bFound)
            ProbeDocumentStation();
        EndDialog(IDOK);
        return;
    }
    m_progress.SetPos(m_nCurrent - m_nFirst);
    BuildIdProbe(m_nCurrent, m_Probe);
    // This checks the reply to the previous probe; OnInitDialog empties m_Reply for the first one.
    // A refusal ends the search without trying the document's station.
    if (CRelayReply::IsRefusal(m_Reply, RELAY_FRAME_BUFFER_SIZE)) {
        StopTimers();
        m_bFound = 0;
        EndDialog(IDOK);
        return;
    }
    if (CRelayProtocol::Exchange(m_Probe, RELAY_CMD_READ_MODE, m_Reply)) {
        StopTimers();
        m_bFound = 1;
        m_nFoundStation = m_nCurrent;
        EndDialog(IDOK);
    }
}

void CCommProgressDlg::ProbeDocumentStation()
{
    // Unlike BuildIdProbe, this leaves the document's station in the global.
    g_nStationNumber = m_nDocumentStation;
    CRelayProtocol::BuildReadMode(m_Probe);
    if (CRelayProtocol::Exchange(m_Probe, RELAY_CMD_READ_MODE, m_Reply)) {
        m_bFound = 1;
        m_nFoundStation = m_nDocumentStation;
        return;
    }
    m_bFound = 0;
    if (!m_bQuiet) {
        CString text;
        text.LoadString(m_nFailureText);
        g_LinkPort.GetPrompts().ShowMessage(text);
    }
}
