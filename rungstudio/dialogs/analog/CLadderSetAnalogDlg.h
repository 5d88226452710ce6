#pragma once
// Set Analog: the gain (1 to 999) and offset (-50 to 50) of the relay's
// eight analog inputs, kept in the program's analog input settings. OK
// stores all eight, then, while the view is linked, writes each input whose
// setting is not the default (gain 10, offset +0) to the relay, inputs 1 to
// 4 only for firmware 1.6 and older; the first failed exchange ends the
// sending, the values stay stored.
#include "protocol/CLadderRelayProtocol.h"

#include "ui/CDialog.h"

#include "rungstudio_sim_tool_ids.h"

class CQM5LADDERView;

class CLadderSetAnalogDlg : public CDialog {
public:
    enum { IDD = IDD_LADDER_SET_ANALOG };
    static constexpr int kInputs = 8;

    explicit CLadderSetAnalogDlg(CQM5LADDERView* pView, CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The offset text as stored: a sign and two digits, or two digits.
    static CString NormalisedOffset(CString text);
    // The "AW" request of the input (1 to 8) from its settings record.
    static void BuildAnalogInWrite(BYTE* frame, int input, const BYTE* record);

    CLadderRelayProtocol m_Protocol;
    CQM5LADDERView* m_pView;
    int m_anGain[kInputs] = {10, 10, 10, 10, 10, 10, 10, 10};
    CString m_astrOffset[kInputs];

protected:
    void OnGainChanged(UINT id);
    void OnOffsetChanged(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    void StoreRecords();
    void SendToRelay();
};
