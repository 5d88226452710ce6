/*
 * Shows how a V block's value follows from its analog input, and edits the settings behind it.
 * ShowSelectedOperand loads the chosen channel from the diagram; AcceptValues writes the edited
 * settings back and computes the V value anew. The gain travels outside DDX: OnGainChange keeps
 * m_nGain in step with the accepted text, while the offset is fetched by UpdateData.
 */
#include "dialogs/analog/CVDlg.h"

#include "dialogs/analog/AnalogTexts.h"
#include "diagram/CProgramDiagram.h"

#include "ui/DDX.h"

#include <cstdlib>

namespace {

const int kPrefixLength = 1;   // "V"

CString ValueText(double value)
{
    CString text;
    text.Format("%4.2f", value);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CVDlg, COperandDlg)
    ON_CBN_SELCHANGE(IDC_V_OPERAND_LIST, OnOperandSelChange)
    ON_EN_CHANGE(IDC_V_OFFSET, OnOffsetChange)
    ON_EN_CHANGE(IDC_V_GAIN, OnGainChange)
END_MESSAGE_MAP()

CVDlg::CVDlg(CWnd* pParent)
    : COperandDlg(IDD, CResourceTable::FAMILY_V, IDC_BLOCK_LABEL, pParent, IDC_V_OPERAND_LIST)
{
}

void CVDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_V_VALUE, m_editValue);
    DDX_Text(pDX, IDC_V_SOURCE, m_strSource);
    DDX_Text(pDX, IDC_V_OFFSET, m_strOffset);
    DDX_Text(pDX, IDC_V_RESULT, m_strResult);
}

void CVDlg::InitBeforeList()
{
    m_gain.GiveRoom(this);
    m_offset.GiveRoom(this);
    m_editValue.m_rule.SetMask("#.##");
    m_editValue.SetText(ValueText(m_fValue));
}

int CVDlg::SelectedChannelIndex() const
{
    return AnalogChannelIndex(m_strName, kPrefixLength, CProgramDiagram::kAnalogChannels);
}

void CVDlg::ShowSelectedOperand()
{
    // Without a valid selection the previous name stays in use.
    if (m_nSel >= 0 && m_nSel < m_cbOperand.GetCount())
        m_cbOperand.GetLBText(m_nSel, m_strName);
    // The source input has the same two-digit number: "V03" is fed by "Ai03".
    m_strSource = "Ai" + m_strName.Right(2);
    const int n = SelectedChannelIndex();
    // Without a channel or a diagram the source line is already changed, but the result, gain and
    // offset keep their former contents.
    if (n < 0 || !m_pDiagram)
        return;
    const CProgramDiagram& d = *m_pDiagram;
    // Gain 10, input 1.25 and offset 5 show 17.50.
    m_strResult = ValueText(d.m_nAnalogGain[n] * d.m_fAnalogIn[n] + d.m_nAnalogOffset[n]);
    m_fValue = d.m_fAnalogIn[n];
    m_editValue.SetText(ValueText(m_fValue));
    m_nGain = d.m_nAnalogGain[n];
    CString gain;
    gain.Format("%d", m_nGain);
    SetDlgItemText(IDC_V_GAIN, gain);
    m_strOffset = OffsetText(d.m_nAnalogOffset[n], d.m_nAnalogSign[n]);
}

void CVDlg::OnOffsetChange()
{
    m_offset.OnChange(this);
}

void CVDlg::OnGainChange()
{
    m_gain.OnChange(this);
    // Read after the check, so a refused text never reaches m_nGain.
    m_nGain = std::atoi(m_gain.GetText());
}

BOOL CVDlg::AcceptValues()
{
    UpdateData(TRUE);
    m_strValue = m_editValue.GetText();
    const int n = SelectedChannelIndex();
    // OK still succeeds here, with nothing written to the diagram.
    if (n < 0 || !m_pDiagram)
        return TRUE;
    CProgramDiagram& d = *m_pDiagram;
    const float value = float(std::atof(m_strValue));
    d.m_fAnalogIn[n] = value;
    d.m_nAnalogGain[n] = m_nGain;
    d.m_nAnalogOffset[n] = OffsetValue(m_strOffset);
    d.m_nAnalogSign[n] = OffsetPlusFlag(m_strOffset);
    // Uses the offset stored just above, so that assignment has to come first.
    d.m_fVValue[n] = float(d.m_nAnalogOffset[n] + value * m_nGain);
    return TRUE;
}
