/*
 * Edits the shift element directly in the record inside the page's data block. LoadElement copies
 * the record into the controls, and the handlers write a choice back into it; the list handlers
 * then reload the page, while the two edit field handlers don't. A Showing object marks the time
 * in which the page fills its own controls, so that the edit handlers can ignore the change
 * messages this causes.
 */
#include "dialogs/element/CShiftPageDlg.h"
#include "dialogs/element/TwoDigitEntry.h"

#include "grid/ShiftRecord.h"
#include "operands/ContactLetters.h"
#include "operands/OperandNumberText.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include <cstring>

namespace {

const int kShiftBlockBytes = 20;
// The record takes bytes 1 to 10 of the block, so Record needs a block of at least 11 bytes.
const int kRecordOffset = 1;
const int kRecordSize = 10;
const BYTE kNoOperand = 'L';
const BYTE kNoOperandNumber = 'o';
const int kFamilyCount = 4;

CString HexNumber(int number)
{
    CString text;
    text.Format("%.2X", number);
    return text;
}

CComboBox& List(CWnd& page, int id)
{
    return *dynamic_cast<CComboBox*>(page.GetDlgItem(id));
}

// The family of a list entry; an entry past the four counts as N.
char FamilyOfEntry(int entry)
{
    return entry >= 0 && entry < kFamilyCount ? kShiftFamilies[entry] : kShiftFamilies[kFamilyCount - 1];
}

int EntryOfFamily(char family)
{
    // The zero test is needed because strchr also finds the terminating zero, which would give an
    // entry past the last family.
    const char* found = family ? std::strchr(kShiftFamilies, family) : nullptr;
    return found ? int(found - kShiftFamilies) : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CShiftPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_SHIFT_FAMILY, OnSelchangeFamily)
    ON_CBN_SELCHANGE(IDC_SHIFT_COUNT, OnSelchangeCount)
    ON_CBN_SELCHANGE(IDC_SHIFT_OPERAND, OnSelchangeOperand)
    ON_EN_CHANGE(IDC_SHIFT_FIRST, OnChangeStart)
    ON_EN_CHANGE(IDC_SHIFT_OPERAND_NUMBER, OnChangeSecondNumber)
END_MESSAGE_MAP()

CShiftPageDlg::CShiftPageDlg() : CElementPageDlg(IDD, kKindShift, kShiftBlockBytes)
{
    m_nIndex = 0;
}

void CShiftPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CElementPageDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SHIFT_FIRST, m_strStart);
    DDX_Text(pDX, IDC_SHIFT_OPERAND_NUMBER, m_strSecondNumber);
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
    CComboBox& operands = List(*this, IDC_SHIFT_OPERAND);
    operands.ResetContent();
    // "None" takes entry 0, so the entry of a contact equals the index that ContactLetterFromIndex
    // expects.
    operands.AddString("None");
    for (int entry = 1; entry <= ContactEntryCount(IsCompact()); ++entry)
        operands.AddString(CString(ContactLetterFromIndex(entry, IsCompact())));
    return TRUE;
}

BYTE* CShiftPageDlg::Record()
{
    // Points into m_Block, so the pointer holds only until the block is resized.
    return m_Block.size() >= size_t(kRecordOffset + kRecordSize) ? &m_Block[kRecordOffset] : nullptr;
}

void CShiftPageDlg::LoadElement(int index)
{
    const BYTE* record = Record();
    if (!record)
        return;
    const Showing showing(*this);
    m_nIndex = index;
    m_strStart = HexNumber(record[kShiftFirstByte]);
    const char family = char(record[kShiftFamilyByte]);
    // Has to come before the count is selected, because it empties and refills that list. A stored
    // count of 3 then selects entry 2.
    FillCounts(family, record[kShiftFirstByte]);
    List(*this, IDC_SHIFT_COUNT).SetCurSel(record[kShiftCountByte] - 1);
    // Index 0 is "None": the number field is disabled and left blank.
    const int operand = ContactIndexFromLetter(char(record[kShiftOperandLetterByte]), IsCompact());
    List(*this, IDC_SHIFT_OPERAND).SetCurSel(operand);
    GetDlgItem(IDC_SHIFT_OPERAND_NUMBER)->EnableWindow(operand != 0);
    m_strSecondNumber = operand == 0 ? CString() : HexNumber(record[kShiftOperandNumberByte]);
    // Comes after the EnableWindow call above, which could otherwise turn the number field on
    // again.
    DisableWhileRunning({IDC_SHIFT_OPERAND, IDC_SHIFT_OPERAND_NUMBER, IDC_SHIFT_COUNT, IDC_SHIFT_FAMILY, IDC_SHIFT_FIRST});
    m_strComment = m_pView ? m_pView->GetOperandComment(kKindShift, index) : CString();
    // Writing the two edit fields raises EN_CHANGE, so this has to happen while the Showing object
    // is alive.
    UpdateData(FALSE);
}

// The counts a run from the first coil may have; a family the list lacks
// offers none.
void CShiftPageDlg::FillCounts(char family, int first)
{
    CComboBox& counts = List(*this, IDC_SHIFT_COUNT);
    counts.ResetContent();
    // A family without a last coil is unknown and shows as the first entry, though the record
    // keeps its letter.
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
    ChooseShiftFamily(Record(), FamilyOfEntry(List(*this, IDC_SHIFT_FAMILY).GetCurSel()));
    LoadElement(0);
}

void CShiftPageDlg::OnSelchangeCount()
{
    // Entry 0 is a count of 1.
    Record()[kShiftCountByte] = BYTE(List(*this, IDC_SHIFT_COUNT).GetCurSel() + 1);
    LoadElement(0);
}

// "None" stores no operand; a contact starts at its number 1.
void CShiftPageDlg::OnSelchangeOperand()
{
    BYTE* record = Record();
    const int entry = List(*this, IDC_SHIFT_OPERAND).GetCurSel();
    if (entry <= 0) {
        record[kShiftOperandLetterByte] = kNoOperand;
        record[kShiftOperandNumberByte] = kNoOperandNumber;
    } else {
        record[kShiftOperandLetterByte] = BYTE(ContactLetterFromIndex(entry, IsCompact()));
        record[kShiftOperandNumberByte] = 1;
    }
    // The reload brings the number field in line with the record: disabled and blank for "None",
    // otherwise enabled and showing 01.
    LoadElement(m_nIndex);
    GetDlgItem(IDC_SHIFT_OPERAND)->SetFocus();
}

// The first coil within the family; a count that no longer fits goes back
// to 1 (the count list shows it at the next reload).
void CShiftPageDlg::OnChangeStart()
{
    BYTE* record = Record();
    if (IsShowingData() || !record)
        return;
    // The highest coil depends on the family in the record, so the same digits can be accepted in
    // one family and refused in another.
    const int last = ShiftFamilyLast(char(record[kShiftFamilyByte]));
    const int first = EnterTwoDigitNumber(*this, IDC_SHIFT_FIRST, m_strStart, [last](CString& text, int caret) {
        return CheckNumberTextUpTo(text, caret, last);
    });
    // A result of 0 or less leaves the record as it was. The page isn't reloaded here, as that
    // would rewrite the field in the middle of typing.
    if (first > 0)
        SetShiftFirst(record, first);
}

void CShiftPageDlg::OnChangeSecondNumber()
{
    BYTE* record = Record();
    if (IsShowingData() || !record)
        return;
    // The selected contact decides which numbers the check accepts, together with the capacity.
    const int entry = List(*this, IDC_SHIFT_OPERAND).GetCurSel();
    const bool compact = IsCompact();
    const int number = EnterTwoDigitNumber(*this, IDC_SHIFT_OPERAND_NUMBER, m_strSecondNumber,
                                           [entry, compact](CString& text, int caret) {
                                               return CheckContactNumberText(text, entry, caret, compact);
                                           });
    // The letter is tested too, so that a number can't overwrite the mark that stands for no
    // operand.
    if (number > 0 && record[kShiftOperandLetterByte] != kNoOperand)
        record[kShiftOperandNumberByte] = BYTE(number);
}
