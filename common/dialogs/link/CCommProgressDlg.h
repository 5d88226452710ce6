#pragma once
// Searches a range of station numbers for the relay: one "MR" status request
// per number, from the range start up, until one is answered; after the
// range, the document's own number once more. Two alternating timers drive
// the probes so the window stays responsive between them. The caller sets
// the range, the document's station and the quiet flag, runs it modally and
// reads the found flag and number.
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayFrame.h"

#include "ui/CDialog.h"
#include "ui/controls/CProgressCtrl.h"

class CCommProgressDlg : public CDialog {
public:
    enum { IDD = 789 };
    enum : UINT_PTR { TIMER_PROBE = 1, TIMER_PAUSE = 2 };
    static constexpr UINT FIRST_PROBE_DELAY = 300;
    static constexpr UINT PROBE_PAUSE = 40;
    static constexpr UINT COMMUNICATION_ERROR_TEXT = 62126;

    // failureText: the text shown when nothing answered (unless quiet).
    explicit CCommProgressDlg(CWnd* pParent = nullptr, UINT failureText = COMMUNICATION_ERROR_TEXT);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);

    // The "MR" request with the number as its station digits.
    static void BuildIdProbe(int number, BYTE* frame);

    int m_nFirst = 0;
    int m_nLast = 99;
    int m_nDocumentStation = 0; // tried once more after the range
    int m_bQuiet = 0;           // no message of its own when nothing answers
    int m_bFound = 0;
    int m_nFoundStation = 0;
    int m_nCurrent = 0;         // the next number probed

private:
    void ProbeNextId();
    void ProbeDocumentStation();
    void StopTimers();

    UINT m_nFailureText;
    CProgressCtrl m_progress;
    CRelayProtocol m_protocol;
    BYTE m_Probe[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE m_Reply[RELAY_FRAME_BUFFER_SIZE] = {};

    DECLARE_MESSAGE_MAP()
};
