/*
 * Shows and edits the single shift element, keeping its ten-byte record in the working block as
 * the only source of what is on the page. Loading reads the record into the controls; the list
 * handlers write a choice to the record and load it again. The counts on offer depend on both the
 * coil family and the first coil, so they are rebuilt before a count is selected. Typing a first
 * coil only updates the record and reloads nothing, which leaves the user's text alone.
 */
#include "dialogs/element/pages/CShiftPageDlg.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/fields/TwoDigitEntry.h"

#include "grid/ShiftRecord.h"
#include "operands/OperandNumberText.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include <cstring>

namespace {

const int kShiftBlockBytes = 20;
const int kRecordOffset = 1;
const int kRecordSize = 10;
const int kFamilyCount = 4;

CComboBox& List(CWnd& page, int id)
{
    return *dynamic_cast<CComboBox*>(page.GetDlgItem(id));
}

// The family of a list entry; an entry past the four counts as N.
char FamilyOfEntry(int entry)
{
    // No selection, -1, takes the last family too.
    return entry >= 0 && entry < kFamilyCount ? kShiftFamilies[entry] : kShiftFamilies[kFamilyCount - 1];
}

int EntryOfFamily(char family)
{
    // strchr also finds the closing zero of a string, so a zero family byte would give a position
    // past the last family without this test.
    const char* found = family ? std::strchr(kShiftFamilies, family) : nullptr;
    return found ? int(found - kShiftFamilies) : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CShiftPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_SHIFT_FAMILY, OnSelchangeFamily)
    ON_CBN_SELCHANGE(IDC_SHIFT_COUNT, OnSelchangeCount)
    ON_EN_CHANGE(IDC_SHIFT_FIRST, OnChangeStart)
END_MESSAGE_MAP()

CShiftPageDlg::CShiftPageDlg()
    : CElementPageDlg(IDD, kKindShift, kShiftBlockBytes),
      m_fieldOperand(*this, IDC_SHIFT_OPERAND, IDC_SHIFT_OPERAND_NUMBER)
{
    // There is just one element, so the index is set from the start and the handlers load 0.
    m_nIndex = 0;
    AddField(m_fieldOperand);
}

void CShiftPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    DDX_TwoDigitNumber(pDX, IDC_SHIFT_FIRST, m_strStart);
}

BOOL CShiftPageDlg::OnInitDialog()
{
    const Showing showing(*this);
    CElementPageDlg::OnInitDialog();
    NumberList()->ResetContent();
    NumberList()->AddString("01");
    NumberList()->SetCurSel(0);
    CComboBox& families = List(*this, IDC_SHIFT_FAMILY);
    families.ResetContent();
    for (int entry = 0; entry < kFamilyCount; ++entry)
        families.AddString(CString(kShiftFamilies[entry]));
    m_fieldOperand.FillList();
    return TRUE;
}

BYTE* CShiftPageDlg::Record()
{
    // The record is bytes 1 to 10, so the block needs at least 11 bytes.
    return m_Block.size() >= size_t(kRecordOffset + kRecordSize) ? &m_Block[kRecordOffset] : nullptr;
}

void CShiftPageDlg::LoadElement(int index)
{
    BYTE* record = Record();
    if (!record)
        return;
    // Filling the first coil's edit raises EN_CHANGE; OnChangeStart leaves the record alone while
    // data is being shown.
    const Showing showing(*this);
    m_nIndex = index;
    m_strStart = HexNumber(record[kShiftFirstByte]);
    const char family = char(record[kShiftFamilyByte]);
    // Has to come before the count is selected, as it empties the list. Counts start at 1 and
    // positions at 0, so a count of 3 is position 2.
    FillCounts(family, record[kShiftFirstByte]);
    List(*this, IDC_SHIFT_COUNT).SetCurSel(record[kShiftCountByte] - 1);
    m_fieldOperand.Place(&record[kShiftOperandLetterByte], &record[kShiftOperandNumberByte]);
    m_fieldOperand.Show();
    DisableWhileRunning({IDC_SHIFT_OPERAND, IDC_SHIFT_OPERAND_NUMBER, IDC_SHIFT_COUNT, IDC_SHIFT_FAMILY, IDC_SHIFT_FIRST});
    m_strComment = m_pView ? m_pView->GetOperandComment(kKindShift, index) : CString();
    UpdateData(FALSE);
}

// The counts a run from the first coil may have; a family the list lacks
// offers none.
void CShiftPageDlg::FillCounts(char family, int first)
{
    CComboBox& counts = List(*this, IDC_SHIFT_COUNT);
    counts.ResetContent();
    // A family ShiftFamilyLast does not know shows as the first entry, but the record keeps its
    // own letter.
    List(*this, IDC_SHIFT_FAMILY).SetCurSel(ShiftFamilyLast(family) ? EntryOfFamily(family) : 0);
    for (int count = 1; count <= ShiftCountLimit(family, first); ++count) {
        CString text;
        text.Format("%.1d", count);
        counts.AddString(text);
    }
}

// A new family starts at its coil 1 and keeps the count.
void CShiftPageDlg::OnSelchangeFamily()
{
    // The record is loaded again because the first coil, and with it the list of counts, may have
    // changed.
    ChooseShiftFamily(Record(), FamilyOfEntry(List(*this, IDC_SHIFT_FAMILY).GetCurSel()));
    LoadElement(0);
}

void CShiftPageDlg::OnSelchangeCount()
{
    Record()[kShiftCountByte] = BYTE(List(*this, IDC_SHIFT_COUNT).GetCurSel() + 1);
    LoadElement(0);
}

// The first coil within the family; a count that no longer fits goes back
// to 1 (the count list shows it at the next reload).
void CShiftPageDlg::OnChangeStart()
{
    BYTE* record = Record();
    if (IsShowingData() || !record)
        return;
    const int last = ShiftFamilyLast(char(record[kShiftFamilyByte]));
    // The check gets the family's last coil as its upper limit. A result of 0 or less means no
    // usable number, and the record keeps its former first coil.
    const int first = EnterTwoDigitNumber(*this, IDC_SHIFT_FIRST, m_strStart, [last](CString& text, int caret) {
        return CheckNumberTextUpTo(text, caret, last);
    });
    if (first > 0)
        SetShiftFirst(record, first);
}
