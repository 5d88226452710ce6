/*
 * Keeps the shift register's kind, first output and count in step with the controls. Kind and
 * first output share m_nKindStart, and each handler writes its change into the members at once, so
 * no OnOK of its own is needed for them. A new kind or count goes through ShowShiftSettings, which
 * rebuilds the count list; a typed start is normalised, checked against the count and put back by
 * PutStart.
 */
#include "dialogs/function/CShiftDlg.h"

#include "dialogs/blocks/OperandIndex.h"
#include "models/CResourceTable.h"

#include "ui/DDX.h"
#include "ui/controls/CEdit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {
const char* const kKinds[] = {"Q", "Y", "M", "N"};
const int kKindCount = 4;
const int kStartDigits = 2;
} // namespace

BEGIN_MESSAGE_MAP(CShiftDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_SHIFT_COUNT, OnCountSelChange)
    ON_CBN_SELCHANGE(IDC_SHIFT_KIND, OnKindSelChange)
    ON_EN_CHANGE(IDC_SHIFT_START, OnStartChange)
END_MESSAGE_MAP()

CShiftDlg::CShiftDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

int CShiftDlg::KindLimit(int kind)
{
    return kind == 0 ? 9 : kind == 1 ? 13 : 64;
}

int CShiftDlg::FindOperandIndex(const CString& name) const
{
    // The leading :: is needed to reach the free function, which the member of the same name
    // hides.
    return ::FindOperandIndex(m_pModel, m_pResources, CResourceTable::FAMILY_S, name);
}

void CShiftDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SHIFT_KIND, m_cbKind);
    DDX_Control(pDX, IDC_SHIFT_COUNT, m_cbCount);
    DDX_Text(pDX, IDC_SHIFT_START, m_strStart);
    DDX_Text(pDX, IDC_SHIFT_LABEL, m_strLabel);
}

BOOL CShiftDlg::OnInitDialog()
{
    // Set before the base class call, whose data exchange writes it to the edit.
    m_strStart.Format("%.2X", unsigned(m_nKindStart % 256));
    CDialog::OnInitDialog();
    const int kinds = m_nModelFamily == kCompactFamily ? 2 : kKindCount;
    for (int kind = 0; kind < kinds; ++kind)
        m_cbKind.AddString(kKinds[kind]);
    if (m_nModelFamily == kCompactFamily)
        GetDlgItem(IDC_SHIFT_START)->EnableWindow(FALSE);
    ShowShiftSettings();
    return TRUE;
}

void CShiftDlg::ShowShiftSettings()
{
    const int start = m_nKindStart % 256;
    const int kind = Kind();
    m_strStart.Format("%.2X", unsigned(start));
    m_cbCount.ResetContent();
    // For Y08 this gives 13 - 8 = 5 counts, outputs 08 to 0C; for Q01 it gives the full 8.
    const int counts = std::min(kMaxCount, KindLimit(kind) - start);
    for (int count = 1; count <= counts; ++count) {
        CString item;
        item.Format("%.1d", count);
        m_cbCount.AddString(item);
    }
    m_cbCount.SetCurSel(m_nCount - 1);
    m_cbKind.SetCurSel(kind >= 0 && kind < m_cbKind.GetCount() ? kind : 0);
    if (!m_bEditable) {
        for (int id : {IDC_SHIFT_COUNT, IDC_SHIFT_KIND, IDC_SHIFT_START})
            GetDlgItem(id)->EnableWindow(FALSE);
    }
    m_bPutting = true;
    UpdateData(FALSE);
    m_bPutting = false;
}

void CShiftDlg::OnCountSelChange()
{
    // Saves the typed label before ShowShiftSettings writes the members back to the controls.
    UpdateData(TRUE);
    m_nCount = m_cbCount.GetCurSel() + 1;
    ShowShiftSettings();
}

void CShiftDlg::OnKindSelChange()
{
    UpdateData(TRUE);
    // Y gives 1 * 256 + 1 = 257. Starting at 1 leaves room for a count of 8 in every kind, even Q
    // with its limit of 9.
    m_nKindStart = m_cbKind.GetCurSel() * 256 + 1;
    ShowShiftSettings();
}

// A third character typed replaces the one after the caret; an emptied
// text or a zero start means output 01, one digit d means 0d.
CString CShiftDlg::TwoDigitStart(const CString& typed, int caret, const CString& previous)
{
    CString text = typed;
    // Typing 1 before "08" gives "108" with the caret at 1; dropping the 0 leaves "18".
    if (text.GetLength() > kStartDigits && caret < text.GetLength())
        text = text.Left(caret) + text.Mid(caret + 1);
    text = text.Right(kStartDigits);
    text.MakeUpper();
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return previous;
    }
    if (text.IsEmpty() || text == "0" || text == "00")
        return "01";
    if (text.GetLength() == 1)
        return "0" + text;
    return text;
}

void CShiftDlg::PutStart(const CString& text, int caret)
{
    // Setting the text raises the edit's change message at once, and the flag keeps OnStartChange
    // from answering it.
    m_bPutting = true;
    SetDlgItemText(IDC_SHIFT_START, text);
    m_bPutting = false;
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_SHIFT_START)))
        edit->SetSel(caret, caret);
}

void CShiftDlg::OnStartChange()
{
    if (m_bPutting)
        return;
    const CString previous = m_strStart;
    CString typed;
    GetDlgItemText(IDC_SHIFT_START, typed);
    int start = 0, caret = 0;
    static_cast<CEdit*>(GetDlgItem(IDC_SHIFT_START))->GetSel(start, caret);
    CString text = TwoDigitStart(typed, caret, previous);
    const int number = int(std::strtol(text, nullptr, 16));
    // With a count of 8, Q02 is refused since 2 + 8 exceeds 9; with a count of 7 it just fits.
    if (number == 0 || number + m_nCount > KindLimit(Kind()))
        text = previous;
    else
        m_nKindStart = Kind() * 256 + number;
    m_strStart = text;
    // After the second digit the caret returns to the front, so the next digit typed replaces the
    // first.
    PutStart(text, caret >= kStartDigits ? 0 : caret);
}
