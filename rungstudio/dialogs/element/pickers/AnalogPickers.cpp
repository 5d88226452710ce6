// The two analog operand pickers and the messages they post to their page.
#include "dialogs/element/pickers/AnalogPickerMessages.h"
#include "dialogs/element/pickers/CAnalogInPickerDlg.h"
#include "dialogs/element/pickers/CAnalogRegPickerDlg.h"

#include "ui/DDX.h"

namespace {

// The timer page adds the picked index to these same four bases when it stores a register, so a
// base changed here alone would make the list show one register and the page store another.
const int kInputRegisters = 0xE8;        // A01-A08
const int kUpperInputRegisters = 0xE4;   // A05-A08
const int kTempRegisters = 0xCA;         // AT01-AT04
const int kOutputRegisters = 0xD4;       // AQ01-AQ04
const int kFirstUpperInput = 5;

// Lists consecutive codes as two hex digits: 0xE8 with a count of 8 gives "E8" to "EF". Refilling
// also drops the selection, so the list's index reads -1 until one is set again.
void FillCodeList(CComboBox& list, int firstCode, int count)
{
    list.ResetContent();
    for (int code = firstCode; code < firstCode + count; ++code) {
        CString text;
        text.Format("%.2X", code);
        list.AddString(text);
    }
}

// Both pickers lay out the same controls: the unit choice and the code list.
void ExchangePickerControls(CDataExchange* pDX, CComboBox& codes, int& radio, int& codeIndex)
{
    DDX_Control(pDX, IDC_PICKER_CODES, codes);
    // The index counts from the first radio of the group, and both indexes travel in the direction
    // of the UpdateData call.
    DDX_Radio(pDX, IDC_PICKER_FIRST, radio);
    DDX_CBIndex(pDX, IDC_PICKER_CODES, codeIndex);
}

// The number is printed in hex, which matches decimal for the 1 to 8 used here: "AQ" and 1 give
// "--AQ01".
CString OperandLabel(const char* letters, int number)
{
    CString text;
    text.Format("--%s%.2X", letters, number);
    return text;
}

} // namespace

void PostToAnalogOwner(CWnd* owner, UINT first, int ownerId)
{
    // Posting lets the caller's handler finish before the page reads the picker. Owner 2 of
    // message 1061 arrives as 1062, which the timer page takes as its second operand. The default
    // id 0 posts nothing.
    if (owner && ownerId >= 1 && ownerId <= kAnalogOwnerIds)
        owner->PostMessage(first + UINT(ownerId - 1));
}

// ---- the analog input picker ---------------------------------------------

BEGIN_MESSAGE_MAP(CAnalogInPickerDlg, CDialog)
    ON_BN_CLICKED(IDC_PICKER_FIRST, OnInput)
    ON_BN_CLICKED(IDC_PICKER_SECOND, OnEightRegisters)
    ON_BN_CLICKED(IDC_PICKER_THIRD, OnFourRegisters)
    ON_CBN_SELCHANGE(IDC_PICKER_CODES, OnCodeChange)
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CAnalogInPickerDlg::CAnalogInPickerDlg() : CDialog(IDD)
{
}

void CAnalogInPickerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    ExchangePickerControls(pDX, m_listCodes, m_nRadio, m_nCodeIndex);
}

BOOL CAnalogInPickerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The mode is still 0 when the list first creates this window, so the codes are filled in but
    // stay disabled until a register choice is clicked.
    if (m_nMode == 0)
        FillCodes(kInputRegisters, 8);
    SetDlgItemText(IDC_PICKER_LABEL, OperandLabel("A", m_nCodeIndex + 1));
    m_listCodes.EnableWindow(FALSE);
    return TRUE;
}

void CAnalogInPickerDlg::OnActivate(UINT, CWnd*, BOOL)
{
}

void CAnalogInPickerDlg::FillCodes(int firstCode, int count)
{
    FillCodeList(m_listCodes, firstCode, count);
}

void CAnalogInPickerDlg::PostChange()
{
    PostToAnalogOwner(m_pOwner, kAnalogPickerChanged, m_nOwnerId);
}

void CAnalogInPickerDlg::OnInput()
{
    m_listCodes.EnableWindow(FALSE);
    m_nMode = 1;
    PostChange();
    // Refresh reads the index back from the list, so the selection must be set first or the index
    // would be lost.
    m_listCodes.SetCurSel(m_nCodeIndex);
    Refresh();
}

void CAnalogInPickerDlg::OnEightRegisters()
{
    UpdateData(TRUE);
    m_listCodes.EnableWindow(TRUE);
    // Refilling clears the selection, so Refresh reads -1 and sets the index to 0. The closing
    // UpdateData(FALSE) then selects that first register in the list.
    FillCodes(kInputRegisters, 8);
    m_nMode = 2;
    if (m_nCodeIndex < 0)
        m_nCodeIndex = 0;
    PostChange();
    Refresh();
    UpdateData(FALSE);
}

void CAnalogInPickerDlg::OnFourRegisters()
{
    UpdateData(TRUE);
    m_listCodes.EnableWindow(TRUE);
    FillCodes(kUpperInputRegisters, 4);
    m_nMode = 3;
    m_nCodeIndex = 0;
    PostChange();
    Refresh();
    UpdateData(FALSE);
}

void CAnalogInPickerDlg::OnCodeChange()
{
    Refresh();
}

void CAnalogInPickerDlg::Refresh()
{
    UpdateData(TRUE);
    // The message goes out before the index is corrected, which works only because it is posted:
    // the page reads the picker later and finds 0, not -1.
    PostChange();
    if (m_nCodeIndex < 0)
        m_nCodeIndex = 0;
    CString label;
    // Index 2 is labelled A03 among the eight registers (E8 + 2 = EA) but A07 among the upper four
    // (E4 + 2 = E6).
    if (m_nMode == 2)
        label = OperandLabel("A", m_nCodeIndex + 1);
    else if (m_nMode == 3)
        label = OperandLabel("A", m_nCodeIndex + kFirstUpperInput);
    SetDlgItemText(IDC_PICKER_LABEL, label);
}

// ---- the temperature input and analog output picker ------------------------

BEGIN_MESSAGE_MAP(CAnalogRegPickerDlg, CDialog)
    ON_BN_CLICKED(IDC_PICKER_FIRST, OnFirstUnit)
    ON_BN_CLICKED(IDC_PICKER_SECOND, OnSecondUnit)
    ON_CBN_SELCHANGE(IDC_PICKER_CODES, OnCodeChange)
END_MESSAGE_MAP()

CAnalogRegPickerDlg::CAnalogRegPickerDlg() : CDialog(IDD)
{
}

void CAnalogRegPickerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    ExchangePickerControls(pDX, m_listCodes, m_nRadio, m_nCodeIndex);
}

const char* CAnalogRegPickerDlg::FamilyLetters() const
{
    return m_nFamily == kFamilyAQ ? "AQ" : "AT";
}

// Runs when the window is created and again each time the list shows it, because the codes depend
// on the family: CA to CD for AT, D4 to D7 for AQ.
BOOL CAnalogRegPickerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillCodeList(m_listCodes, m_nFamily == kFamilyAQ ? kOutputRegisters : kTempRegisters, 4);
    m_listCodes.SetCurSel(0);
    SetDlgItemText(IDC_PICKER_LABEL, OperandLabel(FamilyLetters(), m_nCodeIndex + 1));
    m_listCodes.EnableWindow(FALSE);
    return TRUE;
}

void CAnalogRegPickerDlg::SetFamilyTexts()
{
    const bool output = m_nFamily == kFamilyAQ;
    SetDlgItemText(IDC_PICKER_FIRST, output ? "10 bit" : "C(-1000~6000)");
    SetDlgItemText(IDC_PICKER_SECOND, output ? "12 bit(0~4095)" : "F(-1480~11120)");
    SetDlgItemText(IDC_PICKER_LABEL, output ? "--AQ01" : "--AT01");
}

void CAnalogRegPickerDlg::PostChange()
{
    PostToAnalogOwner(m_pOwner, kAnalogPickerChanged, m_nOwnerId);
}

// Both units share one code list, so nothing is refilled and the chosen index carries over. With
// AT and index 2 the label reads "--AT03" and the timer page stores number 3.
void CAnalogRegPickerDlg::OnFirstUnit()
{
    m_listCodes.EnableWindow(FALSE);
    m_nMode = 1;
    PostChange();
    m_listCodes.SetCurSel(m_nCodeIndex);
    Refresh();
}

void CAnalogRegPickerDlg::OnSecondUnit()
{
    // Picks up the current selection before the mode changes. Index 1 of AQ then stands for
    // register D5, which is 0xD4 + 1.
    UpdateData(TRUE);
    m_listCodes.EnableWindow(TRUE);
    m_nMode = 2;
    if (m_nCodeIndex < 0)
        m_nCodeIndex = 0;
    PostChange();
    Refresh();
    UpdateData(FALSE);
}

void CAnalogRegPickerDlg::OnCodeChange()
{
    Refresh();
}

void CAnalogRegPickerDlg::Refresh()
{
    UpdateData(TRUE);
    PostChange();
    if (m_nCodeIndex < 0)
        m_nCodeIndex = 0;
    SetDlgItemText(IDC_PICKER_LABEL, OperandLabel(FamilyLetters(), m_nCodeIndex + 1));
}
