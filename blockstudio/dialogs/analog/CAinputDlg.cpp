/*
 * Edits the analog input block's voltage and describes the registers of the chosen channel. The
 * voltage goes into the masked edit as text in InitBeforeList and comes back to m_fValue in
 * AcceptValues, so the member keeps its opening value until then. ShowSelectedOperand takes the
 * channel number out of the chosen name and builds the register note from it, which DDX carries to
 * its control.
 */
#include "dialogs/analog/CAinputDlg.h"

#include "blocks/OperandNumber.h"

#include "ui/DDX.h"

#include <cstdlib>

namespace {

const int kPrefixLength = 2;            // "Ai"
const int kValueRegisterBase = 231;     // channel n's value register
const int kExtraRegisterBase = 223;     // channels 5 up: their expansion register
const int kBaseUnitChannels = 4;

} // namespace

CAinputDlg::CAinputDlg(CWnd* pParent)
    : COperandDlg(IDD, CResourceTable::FAMILY_AI, IDC_BLOCK_LABEL, pParent)
{
}

void CAinputDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AINPUT_VALUE, m_editValue);
    DDX_Text(pDX, IDC_AINPUT_INFO, m_strInfo);
}

void CAinputDlg::InitBeforeList()
{
    m_editValue.m_rule.SetMask("#.##");
    CString value;
    value.Format("%f", double(m_fValue));
    m_editValue.SetText(value);
}

void CAinputDlg::ShowSelectedOperand()
{
    CString name;
    if (m_nSel >= 0 && m_nSel < m_cbOperand.GetCount())
        m_cbOperand.GetLBText(m_nSel, name);
    const int channel = OperandNumberInName(name, kPrefixLength);
    CString format;
    format.LoadString(IDS_AINPUT_INFO);
    m_strInfo.Format(format, channel, channel + kValueRegisterBase);
    // Channel 3 gets one line with register 234; channel 5 gets 236 and a second line with 228.
    if (channel > kBaseUnitChannels) {
        format.LoadString(IDS_AINPUT_EXTRA_INFO);
        CString extra;
        extra.Format(format, channel, channel + kExtraRegisterBase);
        m_strInfo += "\r\n" + extra;
    }
}

BOOL CAinputDlg::AcceptValues()
{
    // atof gives 0 for a text without a number, so an emptied edit stores 0 volts.
    m_fValue = float(std::atof(m_editValue.GetText()));
    return TRUE;
}
