/*
 * Keeps each output's record in the block in step with the texts on the screen. In a record, byte
 * 1 is zero for a constant, whose hundredths are BCD in bytes 2 and 3; otherwise its high nibble
 * is the register kind and byte 2 the register number. The change handlers read the controls with
 * UpdateData, correct or refuse the input, update the record and show the result through ShowData
 * or RefreshTexts. The edit handlers return at once while IsShowingData is true, so texts written
 * by the dialog are not treated as typing.
 */
#include "dialogs/analog/CAnalogOutputDlg.h"
#include "dialogs/element/LoadedText.h"

#include "document/LadderGlobals.h"
#include "protocol/HexDigits.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The value edits are found through this table, and have single entries in the message map,
// because their ids are not taken to be consecutive as those of the other controls are.
const int kValueIds[CAnalogOutputDlg::kOutputs] = {IDC_AQ_VALUE_1, IDC_AQ_VALUE_2, IDC_AQ_VALUE_3, IDC_AQ_VALUE_4};
const int kModes = 4;
const int kVoltageMaximum = 4095;
const int kCurrentMaximum = 2047;
const int kValueDigits = 4;
const int kRegisterDigits = 2;
const char* const kSourceEntries[] = {"Constant", "V", "A", "T", "C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
const char kDecimal[] = "0123456789";
const char kHexadecimal[] = "0123456789ABCDEFabcdef";

bool IsCurrentMode(int mode)
{
    return mode == 1 || mode == 3;
}

// Packs 0 to 99 into two decimal nibbles: 37 becomes 0x37.
int BcdByte(int value)
{
    return (value / 10) * 16 + value % 10;
}

int BcdValue(BYTE b)
{
    return (b >> 4) * 10 + (b & 0x0F);
}

// The characters a register of a kind nibble takes and its largest number.
struct RegisterRule {
    const char* chars;
    int highest;
};

// The nibble is the source entry's position plus one, so V is 2 and DR is 8. An unlisted nibble
// has an empty character set and takes no typed character.
RegisterRule RegisterRuleOf(int nibble)
{
    switch (nibble) {
    case 2:
    case 3: return {"012345678", 8};
    case 6:
    case 7: return {"01234", 4};
    case 8: return {kHexadecimal, 240};
    case 11:
    case 12:
    case 13: return {kHexadecimal, 15};
    case 4:
    case 5:
    case 9:
    case 10: return {kHexadecimal, 31};
    default: return {"", 0};
    }
}

bool OnlyOf(const CString& text, const char* allowed)
{
    // strchr also finds the terminating zero of the allowed set, hence the separate test for '\0'.
    // An empty text passes.
    for (int i = 0; i < text.GetLength(); ++i)
        if (!std::strchr(allowed, text[i]) || text[i] == '\0')
            return false;
    return true;
}

CString PaddedLeft(CString text, int length)
{
    while (text.GetLength() < length)
        text.Insert(0, '0');
    return text;
}

int OutputOfValueId(UINT id)
{
    for (int output = 0; output < CAnalogOutputDlg::kOutputs; ++output)
        if (kValueIds[output] == int(id))
            return output;
    return -1;
}

} // namespace

BEGIN_MESSAGE_MAP(CAnalogOutputDlg, CDialog)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_AQ_SOURCE_1, IDC_AQ_SOURCE_1 + 3, OnSelchangeSource)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AQ_VALUE_1, IDC_AQ_VALUE_1, OnChangeValue)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AQ_VALUE_2, IDC_AQ_VALUE_2, OnChangeValue)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AQ_VALUE_3, IDC_AQ_VALUE_3, OnChangeValue)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AQ_VALUE_4, IDC_AQ_VALUE_4, OnChangeValue)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AQ_REGISTER_1, IDC_AQ_REGISTER_1 + 3, OnChangeRegister)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_AQ_MODE_1, IDC_AQ_MODE_1 + 3, OnSelchangeMode)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_AQ_VALUE_1, IDC_AQ_VALUE_1, OnFocusControl)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_AQ_VALUE_2, IDC_AQ_VALUE_2, OnFocusControl)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_AQ_VALUE_3, IDC_AQ_VALUE_3, OnFocusControl)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_AQ_VALUE_4, IDC_AQ_VALUE_4, OnFocusControl)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_AQ_REGISTER_1, IDC_AQ_REGISTER_1 + 3, OnFocusControl)
    ON_CONTROL_RANGE(CBN_SETFOCUS, IDC_AQ_SOURCE_1, IDC_AQ_SOURCE_1 + 3, OnFocusControl)
    ON_CONTROL_RANGE(CBN_SETFOCUS, IDC_AQ_MODE_1, IDC_AQ_MODE_1 + 3, OnFocusControl)
END_MESSAGE_MAP()

CAnalogOutputDlg::CAnalogOutputDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CAnalogOutputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int output = 0; output < kOutputs; ++output) {
        DDX_CBIndex(pDX, IDC_AQ_SOURCE_1 + output, m_nSource[output]);
        DDX_CBIndex(pDX, IDC_AQ_MODE_1 + output, m_nMode[output]);
        DDX_Text(pDX, kValueIds[output], m_strValue[output]);
        DDX_Text(pDX, IDC_AQ_REGISTER_1 + output, m_strRegister[output]);
        DDX_Text(pDX, IDC_AQ_INFO_1 + output, m_strInfo[output]);
    }
    DDX_Text(pDX, IDC_AQ_FOCUS_INFO, m_strLabel);
}

BOOL CAnalogOutputDlg::OnInitDialog()
{
    const Showing showing(*this);
    for (int output = 0; output < kOutputs; ++output) {
        if (CComboBox* sources = dynamic_cast<CComboBox*>(GetDlgItem(IDC_AQ_SOURCE_1 + output)))
            for (const char* entry : kSourceEntries)
                sources->AddString(entry);
        if (CComboBox* modes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_AQ_MODE_1 + output)))
            for (int mode = 0; mode < kModes; ++mode)
                modes->AddString(LoadedText(UINT(IDS_AQ_MODE_FIRST + mode)));
        if (CEdit* value = dynamic_cast<CEdit*>(GetDlgItem(kValueIds[output])))
            value->LimitText(kValueDigits);
        if (CEdit* reg = dynamic_cast<CEdit*>(GetDlgItem(IDC_AQ_REGISTER_1 + output)))
            reg->LimitText(kRegisterDigits);
        // A constant kept without its 12-bit value takes the value it
        // stands for.
        const BYTE* record = Record(output);
        // The BCD bytes 0x05 and 0x25 stand for 525 hundredths and give 525 * 4096 / 1000 = 2150.
        if (m_nValue[output] == 0 && record[1] == 0 && record[2] != 0 && record[3] != 0)
            m_nValue[output] = (BcdValue(record[2]) * 100 + BcdValue(record[3])) * 4096 / 1000;
        // The mode must be valid before the value is limited, because MaximumOf picks the limit by
        // the mode.
        if (m_nMode[output] < 0 || m_nMode[output] >= kModes)
            m_nMode[output] = 0;
        m_nValue[output] = std::min(std::max(m_nValue[output], 0), MaximumOf(output));
    }
    m_strLabel = ModeText(0);
    // The base call runs the exchange that selects the combo entries, so the lists have to be
    // filled and the modes corrected before it.
    CDialog::OnInitDialog();
    RefreshTexts();
    return TRUE;
}

int CAnalogOutputDlg::MaximumOf(int output) const
{
    return IsCurrentMode(m_nMode[output]) ? kCurrentMaximum : kVoltageMaximum;
}

CString CAnalogOutputDlg::ModeText(int output) const
{
    const int mode = m_nMode[output];
    return LoadedText(UINT(IDS_AQ_MODE_FIRST + (mode >= 0 && mode < kModes ? mode : 0)));
}

CString CAnalogOutputDlg::Description(int output)
{
    const BYTE* record = Record(output);
    if (record[1] != 0)
        return CString();
    const bool current = IsCurrentMode(m_nMode[output]);
    const int hundredths = BcdValue(record[2]) * 100 + BcdValue(record[3]);
    CString pattern;
    pattern.Format("  DRD%d", 4 + output);
    // The loaded text becomes part of a format string, so a percent sign in it would be read as a
    // conversion.
    pattern += LoadedText(IDS_AQ_LEVEL);
    pattern += current ? "%.4d mA" : "%.4d V";
    CString text;
    // In the current modes the hundredths count four times: 500 hundredths show as 20.00 mA, where
    // a voltage mode would show 5.00 V.
    text.Format(pattern.c_str(), current ? 4 * hundredths : hundredths);
    // The text up to the colon is the same in pattern and result, so the pattern's colon position
    // holds for both. The point goes in after two digits: "1000" becomes "10.00".
    const int colon = pattern.Find(':');
    if (colon >= 0 && colon + 3 <= text.GetLength())
        text.Insert(colon + 3, '.');
    return text;
}

// Maps the focused control back to its output by its id; -1 when the focus is outside this dialog
// or on a control of no output.
int CAnalogOutputDlg::FocusedOutput() const
{
    const CWnd* focus = CWnd::GetFocus();
    if (!focus || focus->GetParent() != this)
        return -1;
    const int id = focus->GetDlgCtrlID();
    for (int first : {IDC_AQ_SOURCE_1, IDC_AQ_MODE_1, IDC_AQ_REGISTER_1})
        if (id >= first && id < first + kOutputs)
            return id - first;
    return OutputOfValueId(UINT(id));
}

void CAnalogOutputDlg::RefreshTexts()
{
    for (int output = 0; output < kOutputs; ++output) {
        const BYTE* record = Record(output);
        const bool reference = record[1] != 0;
        if (reference) {
            // Undoes the coding of OnSelchangeSource: 0x20 gives 2 - 1 = 1, the entry "V".
            m_nSource[output] = record[1] / 16 - 1;
            m_strRegister[output].Format("%.2x", record[2]);
        } else {
            m_nSource[output] = 0;
            m_strValue[output].Format("%.4d", m_nValue[output]);
        }
        // The register edit and the value edit take turns: the source decides which of the two is
        // visible.
        GetDlgItem(IDC_AQ_REGISTER_1 + output)->ShowWindow(reference ? SW_SHOW : SW_HIDE);
        GetDlgItem(kValueIds[output])->ShowWindow(reference ? SW_HIDE : SW_SHOW);
        m_strInfo[output] = ModeText(output) + Description(output);
    }
    const int focused = FocusedOutput();
    m_strLabel = focused >= 0 ? m_strInfo[focused] : LoadedText(IDS_AQ_MODE_FIRST);
    ShowData();
}

void CAnalogOutputDlg::OnFocusControl(UINT)
{
    // Without this test a focus notice arriving while texts are written would start another
    // refresh inside the first.
    if (!IsShowingData())
        RefreshTexts();
}

void CAnalogOutputDlg::OnSelchangeSource(UINT id)
{
    const int output = int(id) - IDC_AQ_SOURCE_1;
    // Taken before UpdateData, which overwrites the member with the new selection.
    const int previous = m_nSource[output];
    UpdateData(TRUE);
    const int entry = m_nSource[output];
    // Choosing the same entry again must not reset the stored constant or register number.
    if (entry == previous)
        return;
    BYTE* record = Record(output);
    // Entry 7, "DR", is stored as 8 * 16 = 0x80. A new register source starts at register 1, a new
    // constant at 0.
    record[1] = entry <= 0 ? 0 : BYTE((entry + 1) * 16);
    record[2] = entry <= 0 ? 0 : 1;
    record[3] = 0;
    m_nValue[output] = 0;
    RefreshTexts();
}

void CAnalogOutputDlg::OnChangeValue(UINT id)
{
    const int output = OutputOfValueId(id);
    if (IsShowingData() || output < 0)
        return;
    const CString previous = m_strValue[output];
    UpdateData(TRUE);
    const CString typed = m_strValue[output];
    // Padding makes an empty edit count as 0, so the user can clear it before typing a new number.
    const int value = std::atoi(PaddedLeft(typed, kValueDigits).c_str());
    if (!OnlyOf(typed, kDecimal) || value > MaximumOf(output)) {
        m_strValue[output] = previous;
        ShowData();
        return;
    }
    CString hundredths;
    // The factor is 1000 / 4096, rounded to the nearest hundredth: 4095 gives 1000, stored as the
    // bytes 0x10 and 0x00.
    hundredths.Format("%.4d", int(value * 0.244140625 + 0.5));
    BYTE* record = Record(output);
    record[1] = 0;
    record[2] = BYTE(BcdByte(std::atoi(hundredths.Left(2).c_str())));
    record[3] = BYTE(BcdByte(std::atoi(hundredths.Mid(2).c_str())));
    m_nValue[output] = value;
    // Description reads the record, so the record is written first. RefreshTexts is not used here
    // because it would turn a half-typed "7" into "0007".
    m_strInfo[output] = ModeText(output) + Description(output);
    m_strLabel = m_strInfo[output];
    ShowData();
}

void CAnalogOutputDlg::OnChangeRegister(UINT id)
{
    const int output = int(id) - IDC_AQ_REGISTER_1;
    if (IsShowingData())
        return;
    const CString previous = m_strRegister[output];
    UpdateData(TRUE);
    m_strRegister[output] = CheckRegisterText(previous, m_strRegister[output], Record(output)[1] / 16, output);
    ShowData();
}

// Refuses a text by returning the old one, with the record untouched. For kind nibble 8, "F0" is
// 240 and is taken, while "F1" is refused.
CString CAnalogOutputDlg::CheckRegisterText(const CString& oldText, const CString& newText, int kindNibble,
                                            int output)
{
    const RegisterRule rule = RegisterRuleOf(kindNibble);
    if (!OnlyOf(newText, rule.chars))
        return oldText;
    const CString digits = PaddedLeft(newText, kRegisterDigits);
    const int number = HexPairValue(digits.c_str());
    if (number < 0 || number > rule.highest)
        return oldText;
    BYTE* record = Record(output);
    // Zero is stored as register 1 but the typed text stays, so "0" can still grow into "05".
    record[2] = BYTE(number == 0 ? 1 : number);
    record[3] = 0;
    return newText;
}

void CAnalogOutputDlg::OnSelchangeMode(UINT id)
{
    const int output = int(id) - IDC_AQ_MODE_1;
    UpdateData(TRUE);
    BYTE* record = Record(output);
    // Only a constant is cut down on a change to a current mode; a register source keeps its
    // number. The bytes 0x05 and 0x00 are the 500 hundredths that OnChangeValue would work out for
    // 2047.
    if (record[1] == 0 && IsCurrentMode(m_nMode[output]) && m_nValue[output] > kCurrentMaximum) {
        record[2] = 0x05;
        record[3] = 0x00;
        m_nValue[output] = kCurrentMaximum;
        m_strValue[output] = "2047";
    }
    RefreshTexts();
}
