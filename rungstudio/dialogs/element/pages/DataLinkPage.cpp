/*
 * Shows and edits one of eight data link records, each joining a run of operands to a block of
 * link words, for sending or receiving. LoadElement sets m_nIndex, and the other methods reach the
 * record through it. The first and second lists swap roles with the direction, so handlers check
 * the direction before reading them. A handler writes its choice into the record, and where other
 * lists depend on it the page is loaded again, which rebuilds their entries.
 */
#include "dialogs/element/pages/CDataLinkPageDlg.h"
#include "dialogs/element/PageLists.h"
#include "dialogs/element/LoadedText.h"

#include "document/CQM5LADDERDoc.h"
#include "grid/LinkRecord.h"
#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "ui/controls/CComboBox.h"

#include <algorithm>
#include <cstring>

namespace {

const int kLinkBlockBytes = 400;
const int kRecordSize = 10;
const int kElementCount = 8;
const int kDirectionCount = 2;
const int kFullFamilies = 6;
const int kCompactFamilies = 5;    // no N

CString WordRange(int block, int count)
{
    // Word numbers are decimal: a first word of 9 and a count of 4 give "W09-12".
    const int first = LinkBlockFirstWord(block);
    CString text;
    text.Format("W%.2d-%.2d", first, first + count - 1);
    return text;
}

int EntryOfFamily(char family, int families)
{
    // A family byte of 0 is kept from strchr, which would match it to the string's terminator.
    const char* found = family ? std::strchr(kLinkFamilies, family) : nullptr;
    const int entry = found ? int(found - kLinkFamilies) : -1;
    // A letter beyond the families offered, such as N on the compact series, counts as not found.
    return entry < families ? entry : -1;
}

} // namespace

BEGIN_MESSAGE_MAP(CDataLinkPageDlg, CElementPageDlg)
    ON_CBN_SELCHANGE(IDC_PAGE_MODE, OnSelchangeDirection)
    ON_CBN_SELCHANGE(IDC_LINK_COUNT, OnSelchangeCount)
    ON_CBN_SELCHANGE(IDC_LINK_START, OnSelchangeStart)
    ON_CBN_SELCHANGE(IDC_LINK_FIRST_LIST, OnSelchangeFirstList)
    ON_CBN_SELCHANGE(IDC_LINK_SECOND_LIST, OnSelchangeSecondList)
END_MESSAGE_MAP()

CDataLinkPageDlg::CDataLinkPageDlg() : CElementPageDlg(IDD, kKindDataLink, kLinkBlockBytes)
{
}

BOOL CDataLinkPageDlg::OnInitDialog()
{
    CElementPageDlg::OnInitDialog();
    FillNumbers(NumberList(), 1, kElementCount, "%.2X");
    FillNumbers(&List(IDC_PAGE_MODE), 1, kDirectionCount, "%d");
    return TRUE;
}

CComboBox& CDataLinkPageDlg::List(int id) const
{
    return *dynamic_cast<CComboBox*>(GetDlgItem(id));
}

BYTE* CDataLinkPageDlg::Record()
{
    // Index 0 starts at byte 1 and index 7 at byte 71; a negative index or a record past the
    // block's end gives nullptr.
    const size_t offset = size_t(m_nIndex) * kRecordSize + 1;
    return m_nIndex >= 0 && offset + kRecordSize <= m_Block.size() ? &m_Block[offset] : nullptr;
}

bool CDataLinkPageDlg::ShowsReceiving() const
{
    // The list's entries start at direction 1, so entry 1 is direction 2, receiving.
    return List(IDC_PAGE_MODE).GetCurSel() == 1;
}

void CDataLinkPageDlg::LoadElement(int index)
{
    m_nIndex = index;
    BYTE* record = Record();
    if (!record)
        return;
    GetDlgItem(IDC_LINK_START)->EnableWindow(TRUE);
    SetDlgItemText(IDC_LINK_HEADING, LoadedText(IDS_LINK_HEADING));
    m_nDirection = LinkDirection(record);
    // A direction of 0 selects no entry; ShowWordLists then lays the lists out as for receiving.
    List(IDC_PAGE_MODE).SetCurSel(m_nDirection - 1);
    ShowNumberAndName(index);
    const UINT directionText = m_nDirection == 1 ? IDS_LINK_SEND : m_nDirection == 2 ? IDS_LINK_RECEIVE : IDS_LINK_HEADING;
    SetDlgItemText(IDC_PAGE_MODE_TEXT, LoadedText(directionText));
    ShowWordLists(record, LinkCount(record));
    ShowEditionNote(IDC_PAGE_NOTE, IDS_LINK_NOTE);
    // Kept last because the steps above enable the start list and, when receiving, the second
    // list.
    DisableWhileRunning({IDC_ELEMENT_NUMBER, IDC_PAGE_MODE, IDC_LINK_START, IDC_LINK_COUNT, IDC_LINK_FIRST_LIST,
                         IDC_LINK_SECOND_LIST});
}

// Sending: the families in the first list, this station's words in the
// second (fixed); receiving: the word blocks first, the families second.
void CDataLinkPageDlg::ShowWordLists(BYTE* record, int count)
{
    CComboBox& first = List(IDC_LINK_FIRST_LIST);
    CComboBox& second = List(IDC_LINK_SECOND_LIST);
    if (m_nDirection == 1) {
        FillOperandLists(IDC_LINK_FIRST_LIST, count);
        const CQM5LADDERDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
        const int block = LinkStationBlock(doc ? doc->m_nStationNo : 0);
        second.ResetContent();
        second.AddString(WordRange(block, count));
        // Loading a sending element also writes: the record takes the word block of the document's
        // station number, so it follows a change of station.
        SetLinkWordBlock(record, block);
        second.EnableWindow(FALSE);
        second.SetCurSel(0);
        return;
    }
    FillOperandLists(IDC_LINK_SECOND_LIST, count);
    first.ResetContent();
    for (int block = 0; block < kLinkWordBlocks; ++block)
        first.AddString(WordRange(block, count));
    first.SetCurSel(LinkWordBlock(record));
    // Undoes the disabling left by a sending element shown earlier.
    second.EnableWindow(TRUE);
}

void CDataLinkPageDlg::FillOperandLists(int familyListId, int count)
{
    const BYTE* record = Record();
    CComboBox& counts = List(IDC_LINK_COUNT);
    CComboBox& starts = List(IDC_LINK_START);
    CComboBox& families = List(familyListId);
    counts.ResetContent();
    starts.ResetContent();
    families.ResetContent();
    const int familyCount = IsCompact() ? kCompactFamilies : kFullFamilies;
    for (int entry = 0; entry < familyCount; ++entry)
    {
        CString text;
        text.Format("%c01-%.2X", kLinkFamilies[entry], count);
        families.AddString(text);
    }
    const char family = char(record[kLinkFamilyByte]);
    const int start = record[kLinkStartByte];
    const int entry = EntryOfFamily(family, familyCount);
    if (entry >= 0) {
        // The record's own family shows its real range instead of one starting at 01. The new text
        // goes in at the same position, so an entry's position still names its family.
        families.DeleteString(UINT(entry));
        CString range;
        // Operand numbers are hexadecimal: start 9 and count 4 end at 12, shown as 09-0C.
        range.Format("%c%.2X-%.2X", family, start, start + count - 1);
        families.InsertString(entry, range);
        families.SetCurSel(entry);
    }
    const int last = LinkFamilyLast(family, IsCompact());
    // Only counts that fit behind the start are offered: with a last number of 15 and a start of
    // 13 the list ends at 3, or earlier at kLinkMaxCount.
    for (int n = 1; n <= std::min(kLinkMaxCount, last - start + 1); ++n)
        counts.AddString(FormattedNumber("%d", n));
    counts.SetCurSel(count - 1);
    // The last start leaves room for the whole run: with a last number of 15 and a count of 4 it
    // is 12.
    for (int n = 1; n <= last - count + 1; ++n) {
        CString text;
        text.Format("%c%.2X", family, n);
        starts.AddString(text);
    }
    starts.SetCurSel(start - 1);
}

void CDataLinkPageDlg::Reload(int focusId)
{
    // Loading rebuilds the lists, so the focus is set afterwards, on the control the caller names.
    LoadElement(m_nIndex);
    GetDlgItem(focusId)->SetFocus();
}

void CDataLinkPageDlg::OnSelchangeDirection()
{
    SetLinkDirection(Record(), List(IDC_PAGE_MODE).GetCurSel() + 1);
    Reload(IDC_PAGE_MODE);
}

void CDataLinkPageDlg::OnSelchangeCount()
{
    SetLinkCount(Record(), List(IDC_LINK_COUNT).GetCurSel() + 1);
    Reload(IDC_LINK_COUNT);
}

void CDataLinkPageDlg::OnSelchangeStart()
{
    BYTE* record = Record();
    // The families are in the second list when receiving, else in the first. With none selected
    // the record keeps its letter.
    const int familyEntry = List(ShowsReceiving() ? IDC_LINK_SECOND_LIST : IDC_LINK_FIRST_LIST).GetCurSel();
    if (familyEntry >= 0 && familyEntry < kFullFamilies)
        record[kLinkFamilyByte] = BYTE(kLinkFamilies[familyEntry]);
    record[kLinkStartByte] = BYTE(List(IDC_LINK_START).GetCurSel() + 1);
    Reload(IDC_LINK_START);
}

void CDataLinkPageDlg::ChooseFamilyFrom(int familyListId)
{
    const int entry = List(familyListId).GetCurSel();
    // The page is loaded again only if ChooseLinkFamily returns true.
    if (entry >= 0 && entry < kFullFamilies && ChooseLinkFamily(Record(), kLinkFamilies[entry]))
        Reload(familyListId);
}

void CDataLinkPageDlg::OnSelchangeFirstList()
{
    if (!ShowsReceiving()) {
        ChooseFamilyFrom(IDC_LINK_FIRST_LIST);
        return;
    }
    // No other list depends on the word block, so the page need not be loaded again.
    SetLinkWordBlock(Record(), List(IDC_LINK_FIRST_LIST).GetCurSel());
    List(IDC_LINK_FIRST_LIST).SetFocus();
}

void CDataLinkPageDlg::OnSelchangeSecondList()
{
    // When sending, the second list holds just this station's words, and there is nothing to
    // store.
    if (ShowsReceiving())
        ChooseFamilyFrom(IDC_LINK_SECOND_LIST);
}
