/*
 * Edits which operands a data-link block ties to which link bits. The chosen group sets
 * m_nLinkBit, the first bit of eight, while the family sets the upper limit for the first operand.
 * The change handlers correct the count and the first operand during typing, with m_bPutting
 * keeping their own writes from being handled again. AcceptValues then checks the whole range,
 * since values valid one by one can still run past the end together.
 */
#include "dialogs/function/CLinkDlg.h"

#include "dialogs/blocks/BlockDialogMessages.h"
#include "models/CModelType.h"

#include "ui/DDX.h"
#include "ui/controls/CEdit.h"

#include <cctype>
#include <cstdlib>

namespace {
// The order is that of m_nFamily and must match the sizes in FamilySize.
const char* const kFamilies[] = {"I", "X", "Q", "Y", "M", "N"};
const int kFamilyCount = 6;
const int kLastLinkBit = 64;
} // namespace

BEGIN_MESSAGE_MAP(CLinkDlg, COperandDlg)
    ON_CBN_SELCHANGE(IDC_LINK_FAMILY, OnFamilyChange)
    ON_CBN_SELCHANGE(IDC_LINK_GROUP, OnGroupChange)
    ON_BN_CLICKED(IDC_LINK_OWN_GROUP, OnOwnGroup)
    ON_BN_CLICKED(IDC_LINK_FREE_GROUP, OnFreeGroup)
    ON_EN_CHANGE(IDC_LINK_COUNT, OnCountChange)
    ON_EN_CHANGE(IDC_LINK_FIRST, OnFirstChange)
END_MESSAGE_MAP()

CLinkDlg::CLinkDlg(CWnd* pParent) : COperandDlg(IDD, CResourceTable::FAMILY_L, IDC_BLOCK_LABEL, pParent)
{
}

void CLinkDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LINK_FAMILY, m_cbFamily);
    DDX_Control(pDX, IDC_LINK_GROUP, m_cbGroup);
    DDX_Text(pDX, IDC_LINK_FIRST, m_strFirst);
    DDX_Radio(pDX, IDC_LINK_OWN_GROUP, m_nGroupMode);
    DDX_Text(pDX, IDC_LINK_COUNT, m_nCount);
}

int CLinkDlg::FamilySize(int family) const
{
    // A size of 0, for a missing model or no selected family, makes AcceptValues refuse the link.
    if (!m_pModel)
        return 0;
    const int sizes[kFamilyCount] = {m_pModel->m_nInput, m_pModel->m_nX,      m_pModel->m_nOutput,
                                     m_pModel->m_nY,     m_pModel->m_nMarker, m_pModel->m_nNMarker};
    return family >= 0 && family < kFamilyCount ? sizes[family] : 0;
}

// The first operand is shown before the edits report changes, so that its
// own check sees the block's value and the family's size.
BOOL CLinkDlg::OnInitDialog()
{
    m_nFamilyCount = FamilySize(m_nFamily);
    m_strFirst.Format("%X", unsigned(m_nFirst));
    return COperandDlg::OnInitDialog();
}

void CLinkDlg::InitBeforeList()
{
    for (const char* family : kFamilies)
        m_cbFamily.AddString(family);
    CString format;
    format.LoadString(IDS_LINK_GROUP_ITEM);
    for (int group = 0; group < kGroups; ++group) {
        CString item;
        item.Format(format, group * kBitsPerGroup + 1, (group + 1) * kBitsPerGroup);
        m_cbGroup.AddString(item);
    }
    m_cbFamily.SetCurSel(m_nFamily);
    if (m_nGroupMode == 1) {
        // Link bits count from 1: bit 17 gives (17 - 1) / 8 = 2, the group of bits 17 to 24.
        m_cbGroup.SetCurSel((m_nLinkBit - 1) / kBitsPerGroup);
        m_cbGroup.EnableWindow(TRUE);
    } else {
        SelectGroup(m_nStationGroup);
        m_cbGroup.EnableWindow(FALSE);
    }
    // Moves the link bit to the start of its group, so 20 becomes 17.
    m_nLinkBit = m_cbGroup.GetCurSel() * kBitsPerGroup + 1;
    UpdateData(FALSE);
}

// Selecting from code sends no change notification, so the link bit is set here as well.
void CLinkDlg::SelectGroup(int group)
{
    m_cbGroup.SetCurSel(group);
    m_nLinkBit = group * kBitsPerGroup + 1;
}

void CLinkDlg::OnFamilyChange()
{
    m_nFamily = m_cbFamily.GetCurSel();
    m_nFamilyCount = FamilySize(m_nFamily);
    // Fetches the typed count and label before they are written back below. The first operand is
    // reset after this, or the old text would replace it.
    UpdateData(TRUE);
    m_nFirst = 1;
    m_strFirst = "1";
    UpdateData(FALSE);
}

void CLinkDlg::OnGroupChange()
{
    m_nLinkBit = m_cbGroup.GetCurSel() * kBitsPerGroup + 1;
}

void CLinkDlg::OnOwnGroup()
{
    m_nGroupMode = 0;
    SelectGroup(m_nStationGroup);
    UpdateData(FALSE);
    m_cbGroup.EnableWindow(FALSE);
}

void CLinkDlg::OnFreeGroup()
{
    // The selected group stays, so m_nLinkBit remains valid until another is chosen.
    m_nGroupMode = 1;
    m_cbGroup.EnableWindow(TRUE);
}

// More than eight operands cannot be linked: the count stops at 8.
void CLinkDlg::OnCountChange()
{
    if (m_bPutting)
        return;
    CString text;
    GetDlgItemText(IDC_LINK_COUNT, text);
    if (std::atoi(text) <= kMaxCount)
        return;
    m_nCount = kMaxCount;
    // SetDlgItemText raises the change notification again, and the flag makes that nested call
    // return at once.
    m_bPutting = true;
    SetDlgItemText(IDC_LINK_COUNT, "8");
    m_bPutting = false;
    // The 8 is left selected so that the next digit replaces it.
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_LINK_COUNT)))
        edit->SetSel(0, 1);
}

// Hexadecimal digits only; a number past the family's last operand becomes
// that operand.
void CLinkDlg::OnFirstChange()
{
    if (m_bPutting)
        return;
    CString text;
    GetDlgItemText(IDC_LINK_FIRST, text);
    char* end = nullptr;
    const long value = text.IsEmpty() ? 0 : std::strtol(text, &end, 16);
    // strtol accepts a leading blank or sign, as in "-5", so the first character is tested too.
    // For empty text end stays null and is not read.
    const bool onlyDigits = text.IsEmpty() || (*end == '\0' && std::isxdigit(static_cast<unsigned char>(text[0])));
    CString shown = text;
    if (!onlyDigits) {
        // m_strFirst still holds the last accepted text, which is put back.
        shown = m_strFirst;
    } else if (value > m_nFamilyCount) {
        // In a family of 24 operands, typing 1F (31) turns into 18, hexadecimal for 24.
        m_nFirst = m_nFamilyCount;
        shown.Format("%X", unsigned(m_nFamilyCount));
    } else {
        // Empty text or 0 is let through while typing, and AcceptValues refuses it later.
        m_nFirst = int(value);
    }
    m_strFirst = shown;
    if (shown != text) {
        m_bPutting = true;
        SetDlgItemText(IDC_LINK_FIRST, shown);
        m_bPutting = false;
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_LINK_FIRST)))
            edit->SetSel(shown.GetLength(), shown.GetLength());
    }
}

BOOL CLinkDlg::AcceptValues()
{
    if (!UpdateData(TRUE))
        return FALSE;
    // m_nFirst comes from OnFirstChange, as the exchange fetches just the text and the count.
    const bool linked = m_nFirst >= 1 && m_nCount >= 1 && m_nCount <= kMaxCount;
    // Both sums are one past the last item used. Eight operands from link bit 57 give 65 and end
    // at bit 64; first operand 17 with count 8 gives 25 and fits a family of 24.
    if (linked && m_nCount + m_nLinkBit <= kLastLinkBit + 1 && m_nFirst + m_nCount <= m_nFamilyCount + 1)
        return TRUE;
    ShowBlockMessage(IDS_LINK_BIT_ERROR);
    return FALSE;
}
