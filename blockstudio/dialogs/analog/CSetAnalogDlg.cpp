/*
 * Copies the gains and offsets of eight channels from the view into paired edits and back. Typing
 * goes through OnEditChange to the entry that owns the edit, and that entry keeps the last
 * accepted text. OK takes those accepted texts, not the raw window texts, into the dialog's
 * arrays, then stores them in the view, which the sending and the panel refresh rely on.
 */
#include "dialogs/analog/CSetAnalogDlg.h"
#include "view/panel/CBlockRelayPanel.h"

#include "dialogs/analog/AnalogTexts.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "protocol/RelayCommandTable.h"

#include <cstdlib>

namespace {

const int kFirstPairedGainID = IDC_ANALOG_GAIN2;

} // namespace

// A handler of EN_CHANGE over a range of edits, given the edit's id.
#define ON_EN_CHANGE_RANGE(first, last, fn) \
    {WM_COMMAND, int(EN_CHANGE), UINT(first), UINT(last), SUITE_MSG_THUNK(self->fn(UINT(call.wParam)))},

// Two ranges are needed because channel 1's ids are separate from the run that holds channels 2 to
// 8.
BEGIN_MESSAGE_MAP(CSetAnalogDlg, CDialog)
    ON_EN_CHANGE_RANGE(IDC_ANALOG_GAIN1, IDC_ANALOG_OFFSET1, OnEditChange)
    ON_EN_CHANGE_RANGE(IDC_ANALOG_GAIN2, IDC_ANALOG_OFFSET8, OnEditChange)
END_MESSAGE_MAP()

CSetAnalogDlg::CSetAnalogDlg(CTamblePCView* pView, CWnd* pParent) : CDialog(IDD, pParent), m_pView(pView)
{
    // The entries have no default constructor and cannot be copied, so each is built here with its
    // own id.
    for (int i = 0; i < kChannels; ++i) {
        m_gain[i] = std::make_unique<CGainEntry>(GainID(i));
        m_offset[i] = std::make_unique<COffsetEntry>(OffsetID(i));
    }
}

int CSetAnalogDlg::GainID(int index)
{
    // Gain and offset ids alternate from channel 2 on: index 3 gives the first paired id + 4 for
    // the gain and + 5 for the offset.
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
        m_gain[i]->GiveRoom(this);
        m_offset[i]->GiveRoom(this);
        m_anGain[i] = m_pView->m_nAnalogGain[i];
        m_astrOffset[i] = OffsetText(m_pView->m_nAnalogOffset[i], m_pView->m_nAnalogSign[i]);
        CString gain;
        gain.Format("%d", m_anGain[i]);
        // The entries are not seeded; the EN_CHANGE raised by these calls is what gives them the
        // text ReadEdits takes later.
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
        // Value and plus flag come from the same text, and OnInitDialog needs both to build it
        // again.
        m_pView->m_nAnalogOffset[i] = OffsetValue(m_astrOffset[i]);
        m_pView->m_nAnalogSign[i] = OffsetPlusFlag(m_astrOffset[i]);
    }
}

void CSetAnalogDlg::SendToRelay()
{
    g_nStationNumber = m_pView->GetDocument()->m_nStationId;
    m_pView->Panel().SendAnalogSettings();
}

void CSetAnalogDlg::RefreshPanelAnalogPage()
{
    m_pView->Panel().RefreshPanelAnalogPage();
}

void CSetAnalogDlg::OnOK()
{
    ReadEdits();
    // Must come before the sending, which is handed no values of its own. A failed exchange is not
    // reported back here, so the values stay stored and the dialog still closes.
    StoreInProgram();
    if (m_pView->m_bLinked)
        SendToRelay();
    m_pView->GetDocument()->SetModifiedFlag();
    RefreshPanelAnalogPage();
    CDialog::OnOK();
}
