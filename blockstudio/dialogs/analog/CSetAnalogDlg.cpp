#include "dialogs/analog/CSetAnalogDlg.h"

#include "dialogs/analog/AnalogTexts.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "protocol/RelayCommandTable.h"

#include <cstdlib>

namespace {

const int kOldFirmwareChannels = 4;
// Relays whose firmware text reads above this take all eight channels.
const double kEightChannelFirmware = 1.6;
const int kFirstPairedGainID = IDC_ANALOG_GAIN2;

} // namespace

// A handler of EN_CHANGE over a range of edits, given the edit's id.
#define ON_EN_CHANGE_RANGE(first, last, fn) \
    {WM_COMMAND, int(EN_CHANGE), UINT(first), UINT(last), SUITE_MSG_THUNK(self->fn(UINT(call.wParam)))},

BEGIN_MESSAGE_MAP(CSetAnalogDlg, CDialog)
    ON_EN_CHANGE_RANGE(IDC_ANALOG_GAIN1, IDC_ANALOG_OFFSET1, OnEditChange)
    ON_EN_CHANGE_RANGE(IDC_ANALOG_GAIN2, IDC_ANALOG_OFFSET8, OnEditChange)
END_MESSAGE_MAP()

CSetAnalogDlg::CSetAnalogDlg(CTamblePCView* pView, CWnd* pParent) : CDialog(IDD, pParent), m_pView(pView)
{
    for (int i = 0; i < kChannels; ++i) {
        m_gain[i] = std::make_unique<CGainEntry>(GainID(i));
        m_offset[i] = std::make_unique<COffsetEntry>(OffsetID(i));
    }
}

int CSetAnalogDlg::GainID(int index)
{
    return index == 0 ? IDC_ANALOG_GAIN1 : kFirstPairedGainID + 2 * (index - 1);
}

int CSetAnalogDlg::OffsetID(int index)
{
    return index == 0 ? IDC_ANALOG_OFFSET1 : GainID(index) + 1;
}

BOOL CSetAnalogDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_nStationNumber = m_pView->GetDocument()->m_nStationId;
    for (int i = 0; i < kChannels; ++i) {
        m_anGain[i] = m_pView->m_nAnalogGain[i];
        m_astrOffset[i] = OffsetText(m_pView->m_nAnalogOffset[i], m_pView->m_nAnalogSign[i]);
        CString gain;
        gain.Format("%d", m_anGain[i]);
        SetDlgItemText(GainID(i), gain);
        SetDlgItemText(OffsetID(i), m_astrOffset[i]);
    }
    return TRUE;
}

void CSetAnalogDlg::OnEditChange(UINT nID)
{
    for (int i = 0; i < kChannels; ++i) {
        if (int(nID) == GainID(i))
            m_gain[i]->OnChange(this);
        if (int(nID) == OffsetID(i))
            m_offset[i]->OnChange(this);
    }
}

void CSetAnalogDlg::ReadEdits()
{
    for (int i = 0; i < kChannels; ++i) {
        m_anGain[i] = std::atoi(m_gain[i]->GetText());
        m_astrOffset[i] = m_offset[i]->GetText();
    }
}

void CSetAnalogDlg::StoreInProgram()
{
    for (int i = 0; i < kChannels; ++i) {
        m_pView->m_nAnalogGain[i] = m_anGain[i];
        m_pView->m_nAnalogOffset[i] = OffsetValue(m_astrOffset[i]);
        m_pView->m_nAnalogSign[i] = OffsetPlusFlag(m_astrOffset[i]);
    }
}

BOOL CSetAnalogDlg::SendChannel(int index)
{
    const int gain = m_pView->m_nAnalogGain[index];
    const int offset = std::abs(m_pView->m_nAnalogOffset[index]);
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildAnalogWrite(frame);
    frame[7] = BYTE(CRelayProtocol::NibbleToHex(index + 1));
    frame[8] = BYTE(CRelayProtocol::NibbleToHex(gain / 100));
    frame[9] = BYTE(CRelayProtocol::NibbleToHex(gain / 10 % 10));
    frame[10] = BYTE(CRelayProtocol::NibbleToHex(gain % 10));
    frame[11] = m_pView->m_nAnalogSign[index] ? '+' : '-';
    frame[12] = BYTE(CRelayProtocol::NibbleToHex(offset / 10));
    frame[13] = BYTE(CRelayProtocol::NibbleToHex(offset % 10));
    CRelayProtocol::FinishFrame(frame, CRelayCommandTable::RequestLength(RELAY_CMD_ANALOG_WRITE));
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    return CRelayProtocol::SendAndCheck(frame, RELAY_CMD_ANALOG_WRITE, reply) != 0;
}

void CSetAnalogDlg::SendToRelay()
{
    g_nStationNumber = m_pView->GetDocument()->m_nStationId;
    const bool eight = std::atof(m_pView->m_strFirmware) > kEightChannelFirmware;
    const int channels = eight ? kChannels : kOldFirmwareChannels;
    for (int i = 0; i < channels; ++i) {
        if (!SendChannel(i))
            return;
    }
}

void CSetAnalogDlg::OnOK()
{
    ReadEdits();
    StoreInProgram();
    if (m_pView->m_bLinked)
        SendToRelay();
    m_pView->GetDocument()->SetModifiedFlag();
    RefreshPanelAnalogPage();
    CDialog::OnOK();
}
