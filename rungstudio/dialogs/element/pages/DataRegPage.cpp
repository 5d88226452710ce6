/*
 * Shows one data register element at a time over the page's block. LoadElement stores the index,
 * Record turns it into a bounds-checked pointer, and the one value field is placed on bytes inside
 * that record, so it has to be placed again for each element.
 */
#include "dialogs/element/pages/CDataRegPageDlg.h"

#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/controls/CComboBox.h"

namespace {

const int kDataRegBlockBytes = 2500;
const int kRecordSize = 10;
const int kRegisterCount = 240;

} // namespace

CDataRegPageDlg::CDataRegPageDlg()
    : CElementPageDlg(IDD, kKindDataReg, kDataRegBlockBytes),
      m_fieldValue(*this, {{IDC_DR_SOURCE, IDC_DR_REF_NUMBER, IDC_DR_VALUE}, IDC_DR_HEX})
{
    AddField(m_fieldValue);
}

BOOL CDataRegPageDlg::OnInitDialog()
{
    const Showing showing(*this);
    CElementPageDlg::OnInitDialog();
    CComboBox& numbers = *NumberList();
    numbers.ResetContent();
    for (int number = 1; number <= kRegisterCount; ++number) {
        CString text;
        text.Format("%.2X", number);
        numbers.AddString(text);
    }
    numbers.SetCurSel(0);
    m_fieldValue.Init();
    return TRUE;
}

BYTE* CDataRegPageDlg::Record()
{
    const size_t offset = size_t(m_nIndex) * kRecordSize + 1;
    // The records start after one leading byte: index 0 is at byte 1, index 239 at 2391. A
    // negative index gives null before the wrapped offset counts.
    return m_nIndex >= 0 && offset + kRecordSize <= m_Block.size() ? &m_Block[offset] : nullptr;
}

void CDataRegPageDlg::LoadElement(int index)
{
    m_nIndex = index;
    BYTE* record = Record();
    if (!record)
        return;
    const Showing showing(*this);
    ShowNumberAndName(index);
    m_fieldValue.m_bSignedValues = m_pView && m_pView->m_bSignedValues;
    m_fieldValue.Place(record + 1);
    m_fieldValue.Show();
    if (IsViewRunning()) {
        DisableWhileRunning({IDC_ELEMENT_NUMBER});
        // The live value replaces the stored one, so it has to follow Show.
        m_fieldValue.ShowLive(m_pView->m_DRValues[index][0]);
    }
    UpdateData(FALSE);
}
