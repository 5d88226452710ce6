/*
 * Edits the mode and raw value of an analog output and keeps an information line in step with
 * them. ShowSelectedOperand fills the controls, and OnModeChange and OnValueChange hold the value
 * within the mode's limit while it is edited. AcceptValues then stores the result in m_nValue and
 * in the channel's table entries.
 */
#include "dialogs/analog/CAQDlg.h"

#include "dialogs/analog/AnalogTexts.h"

#include "ui/DDX.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kPrefixLength = 2;          // "AQ"
const int kRegisterBase = 211;        // AQ n is shown in register DR(211 + n)
const int kScaledLength = 5;          // "05.00"
const UINT kModeTexts[] = {IDS_AQ_MODE0, IDS_AQ_MODE1, IDS_AQ_MODE2, IDS_AQ_MODE3};
const int kModes = 4;

} // namespace

BEGIN_MESSAGE_MAP(CAQDlg, COperandDlg)
    ON_CBN_SELCHANGE(IDC_AQ_MODE, OnModeChange)
    ON_EN_CHANGE(IDC_AQ_VALUE, OnValueChange)
END_MESSAGE_MAP()

CAQDlg::CAQDlg(CWnd* pParent) : COperandDlg(IDD, CResourceTable::FAMILY_AQ, IDC_LABEL_1004, pParent)
{
}

void CAQDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AQ_MODE, m_cbMode);
    DDX_Control(pDX, IDC_AQ_VALUE, m_editValue);
    DDX_Text(pDX, IDC_AQ_INFO, m_strInfo);
}

void CAQDlg::InitBeforeList()
{
    // SelectedMode uses the list index as the mode, so the items have to be added in mode order.
    for (int mode = 0; mode < kModes; ++mode) {
        CString item;
        item.LoadString(IDS_AQ_MODE_ITEM0 + UINT(mode));
        m_cbMode.AddString(item);
    }
    m_editValue.m_rule.SetMask("####");
}

int CAQDlg::SelectedChannelIndex() const
{
    CString name;
    if (m_nSel >= 0 && m_nSel < m_cbOperand.GetCount())
        m_cbOperand.GetLBText(m_nSel, name);
    return AnalogChannelIndex(name, kPrefixLength, kChannels);
}

// No selection, -1, counts as mode 0, which keeps the result usable as an index into kModeTexts.
int CAQDlg::SelectedMode() const { return std::max(0, m_cbMode.GetCurSel()); }

CString CAQDlg::InfoText(int mode, int raw) const
{
    CString info;
    info.LoadString(kModeTexts[mode]);
    const int channel = SelectedChannelIndex() + 1;
    CString scaled;
    scaled.LoadString(IDS_AQ_SCALED);
    // The register number is written in hexadecimal: channel 1 is 212, shown as "DRD4".
    info.AppendFormat("   DR%.2X", kRegisterBase + channel);
    return info + scaled + AqScaledText(raw);
}

// The mode shown is the opening channel's, the value the block's own.
void CAQDlg::ShowSelectedOperand()
{
    // m_strName and the list selection are looked up separately: the first decides the mode, the
    // second the register and scaled value in the information line.
    const int opening = AnalogChannelIndex(m_strName, kPrefixLength, kChannels);
    const int mode = opening >= 0 && m_anMode[opening] >= 0 && m_anMode[opening] < kModes ? m_anMode[opening] : 0;
    m_cbMode.SetCurSel(mode);
    CString value;
    value.Format("%.4d", m_nValue);
    m_editValue.SetText(value);
    m_editValue.EnableWindow(!m_bValueLocked);
    const int selected = SelectedChannelIndex();
    m_strInfo = InfoText(mode, selected >= 0 ? m_anValue[selected] : 0);
}

void CAQDlg::OnModeChange()
{
    // Reads the controls into the members first, so that the closing UpdateData(FALSE) writes back
    // current contents with the new information line.
    UpdateData(TRUE);
    const int mode = SelectedMode();
    CString value = m_editValue.GetText();
    const int limit = AqValueLimit(mode);
    // The raw value is cut to the new limit, not rescaled: 3000 becomes 2047 on a change to mode
    // 1.
    if (std::atoi(value) > limit) {
        value.Format("%d", limit);
        m_editValue.SetText(value);
    }
    m_strInfo = InfoText(mode, std::atoi(value));
    UpdateData(FALSE);
}

void CAQDlg::OnValueChange()
{
    const CString text = m_editValue.GetText();
    // A value above the limit is replaced by the last accepted text, so 2048 is refused in mode 1
    // but taken in mode 0.
    if (std::atoi(text) <= AqValueLimit(SelectedMode()))
        m_strValue = text;
    else
        m_editValue.SetText(m_strValue);
    // Only the five characters after the first colon are replaced, so the scaled number has to
    // follow that colon directly and keep its fixed length.
    const int colon = m_strInfo.Find(':');
    if (colon >= 0)
        m_strInfo = m_strInfo.Left(colon + 1) + AqScaledText(std::atoi(m_strValue))
                    + m_strInfo.Mid(colon + 1 + kScaledLength);
    SetDlgItemText(IDC_AQ_INFO, m_strInfo);
}

BOOL CAQDlg::AcceptValues()
{
    m_nValue = std::atoi(m_editValue.GetText());
    const int channel = AnalogChannelIndex(m_strName, kPrefixLength, kChannels);
    // A name without a valid channel leaves both tables as they were, yet m_nValue is still taken.
    if (channel >= 0) {
        m_anMode[channel] = SelectedMode();
        m_anValue[channel] = m_nValue;
    }
    return TRUE;
}
