// The contact operand dialog: its tabs, showing a kind, the number list and
// the cell it hands back.
#include "dialogs/element/CContactOperandDlg.h"
#include "dialogs/element/CSymbolTableDlg.h"
#include "dialogs/element/fields/NumberTypeAhead.h"
#include "dialogs/element/LoadedText.h"

#include "operands/OperandKinds.h"
#include "view/CQM5LADDERView.h"

#include "protocol/HexDigits.h"
#include "ui/DDX.h"
#include "ui/controls/CComboBox.h"

#include "rungstudio_ids.h"

#include <algorithm>
#include <cctype>
#include <iterator>

// A contact kind of the dialog's tabs. numbers 0: the kind has no number.
struct ContactKind {
    // Held as a capital here; in a cell the small letter of the same kind means the negated
    // contact.
    char letter;             // ' ' for the wire and the empty cell
    const char* caption;
    const char* range;
    const char* compactRange;
    // Highest number of the kind and so the length of its list: 0x0C gives the entries 01 to 0C,
    // twelve in all.
    int numbers;
    int compactNumbers;
    UINT note;
    int commentKind;         // kKindNone: no symbol name
    bool fullCapacityOnly;
};

namespace {

// Besides being the letter of the wire, this fills the unused places of a cell: an M contact with
// number 0B is stored as M0B-.
const char kWire = '-';
const char kEdge = 'D';
const char kEditionWithOwnNote[] = "Hultor";

// The order here is the order of the tabs. The empty cell has to stay last, because EmptyKind and
// TabOfLetter take the last entry as their fallback.
const ContactKind kKinds[] = {
    {'I', "I", "01~09,0A~0C", "01~09,0A~0C", 0x0C, 0x0C, IDS_CONTACT_NOTE_I, kKindInput, false},
    {'X', "X", "01~09,0A~0C", "01~09,0A~0C", 0x0C, 0x0C, IDS_CONTACT_NOTE_X, kKindExtInput, false},
    {'Z', "Z", "", "", 4, 4, IDS_CONTACT_NOTE_Z, kKindPanelKey, false},
    {'Q', "Q", "01~08", "01~08", 8, 8, IDS_CONTACT_NOTE_Q, kKindOutput, false},
    {'Y', "Y", "01~09,0A~0C", "01~09,0A~0C", 0x0C, 0x0C, IDS_CONTACT_NOTE_Y, kKindExtOutput, false},
    {'M', "M", "01~3F", "01~0F", 0x3F, 0x0F, IDS_CONTACT_NOTE_M, kKindMarker, false},
    {'N', "N", "01~3F", "01~3F", 0x3F, 0x3F, IDS_CONTACT_NOTE_M, kKindMarker2, true},
    {'T', "T", "01~1F", "01~0F", 0x1F, 0x0F, IDS_CONTACT_NOTE_T, kKindTimer, false},
    {'C', "C", "01~1F", "01~0F", 0x1F, 0x0F, IDS_CONTACT_NOTE_C, kKindCounter, false},
    {'R', "R", "01~1F", "01~0F", 0x1F, 0x0F, IDS_CONTACT_NOTE_R, kKindClock, false},
    {'G', "G", "01~1F", "01~0F", 0x1F, 0x0F, IDS_CONTACT_NOTE_G, kKindCompare, false},
    {kEdge, "D", " ", " ", 0, 0, IDS_CONTACT_NOTE_D, kKindNone, false},
    {kWire, "'-'", " ", " ", 0, 0, IDS_CONTACT_NOTE_WIRE, kKindNone, false},
    {' ', "' '", " ", " ", 0, 0, IDS_CONTACT_NOTE_EMPTY, kKindNone, false},
};

const ContactKind& EmptyKind()
{
    return kKinds[std::size(kKinds) - 1];
}

bool HasNumbers(const ContactKind& kind)
{
    return kind.numbers > 0;
}

// The wire and the empty cell are neither normal nor negated.
bool HasPolarity(const ContactKind& kind)
{
    return kind.letter != kWire && kind.letter != ' ';
}

} // namespace

BEGIN_MESSAGE_MAP(CContactOperandDlg, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_CONTACT_TABS, OnSelchangeTab)
    ON_CBN_SELCHANGE(IDC_CONTACT_NUMBER, OnSelchangeNumber)
    ON_CBN_CLOSEUP(IDC_CONTACT_NUMBER, OnCloseupNumber)
    ON_BN_CLICKED(IDC_ELEMENT_SYMBOL, OnSymbolName)
END_MESSAGE_MAP()

CContactOperandDlg::CContactOperandDlg(CQM5LADDERView* pView, CWnd* pParent)
    : CDialog(IDD, pParent), m_pView(pView)
{
}

void CContactOperandDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTACT_TABS, m_Tab);
    DDX_Check(pDX, IDC_CONTACT_Z_OPTION, m_bZOption);
}

bool CContactOperandDlg::IsCompact() const
{
    return m_pView && m_pView->m_nCapacityMode == 1;
}

BOOL CContactOperandDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Leaving out N moves the later tabs down by one: T is tab 7 in full capacity and tab 6 in
    // compact. A tab index therefore has to be turned into a kind through m_tabKinds, not through
    // kKinds. The pointers stay valid because kKinds is static.
    for (const ContactKind& kind : kKinds)
        if (!kind.fullCapacityOnly || !IsCompact())
            m_tabKinds.push_back(&kind);
    for (size_t tab = 0; tab < m_tabKinds.size(); ++tab)
        m_Tab.InsertItem(int(tab), m_tabKinds[tab]->caption);
    const char letter = m_szCell[0];
    const int tab = TabOfLetter(letter);
    m_Tab.SetCurSel(tab);
    // Numbers start at 1 and list entries at 0, so the digits 0A select entry 9.
    const int entry = HexPairValue(m_szCell + 1) - 1;
    ShowKind(KindOfTab(tab), entry);
    // A small letter is a negated contact. The wire and the blank are neither small nor capital,
    // which leaves both radio buttons disabled.
    const bool lower = std::islower(static_cast<unsigned char>(letter)) != 0;
    const bool upper = std::isupper(static_cast<unsigned char>(letter)) != 0;
    ShowRadios(lower, lower || upper);
    // The view's shift flag preselects the negated contact, whatever the case of the letter in the
    // cell.
    if (m_pView && m_pView->m_bShiftHeld)
        ShowRadios(true, lower || upper);
    // Lookup form of a cell: a blank, the capital letter and the digits, so that m0B and M0B share
    // one symbol name. CommentOfEntry builds the same form.
    const char cell[] = {' ', char(std::toupper(static_cast<unsigned char>(letter))), m_szCell[1], m_szCell[2]};
    m_strComment = HasNumbers(KindOfTab(tab)) && m_pView ? m_pView->GetCellBytesComment(cell) : CString();
    if (!m_ToolTip.m_hWnd)
        m_ToolTip.Create(this);
    m_ToolTip.Activate(TRUE);
    m_ToolTip.AddTool(GetDlgItem(IDC_ELEMENT_SYMBOL), m_strComment);
    // The number list has the keys from the start, so the digits typed right
    // after the letter that opened the dialog choose the number.
    if (HasNumbers(KindOfTab(tab))) {
        GotoDlgCtrl(&NumberList());
        // FALSE tells the framework that the focus is already set; with TRUE it would set the
        // focus itself and take it from the list.
        return FALSE;
    }
    return TRUE;
}

// A letter of either case finds its kind; the wire its tab; anything else
// the empty cell.
int CContactOperandDlg::TabOfLetter(char letter) const
{
    const char upper = letter == kWire ? kWire : char(std::toupper(static_cast<unsigned char>(letter)));
    // The blank is kept from matching and falls through to the last tab, the empty cell. So does
    // an N in compact capacity, which has no tab there.
    for (size_t tab = 0; tab < m_tabKinds.size(); ++tab)
        if (m_tabKinds[tab]->letter == upper && upper != ' ')
            return int(tab);
    return int(m_tabKinds.size()) - 1;
}

const ContactKind& CContactOperandDlg::KindOfTab(int tab) const
{
    // GetCurSel gives -1 when no tab is selected; that and an index past the end count as the
    // empty cell.
    return tab >= 0 && size_t(tab) < m_tabKinds.size() ? *m_tabKinds[size_t(tab)] : EmptyKind();
}

CComboBox& CContactOperandDlg::NumberList() const
{
    return static_cast<CComboBox&>(*GetDlgItem(IDC_CONTACT_NUMBER));
}

// A number the list lacks (a damaged cell) shows as the first.
void CContactOperandDlg::ShowKind(const ContactKind& kind, int entry)
{
    const bool compact = IsCompact();
    const int numbers = compact ? kind.compactNumbers : kind.numbers;
    CComboBox& list = NumberList();
    list.ResetContent();
    // An entry is the number less 1; OnOK and CommentOfEntry rely on this when they add 1 to the
    // selection.
    for (int number = 1; number <= numbers; ++number) {
        CString text;
        text.Format("%.2X", number);
        list.AddString(text);
    }
    list.SetCurSel(entry >= 0 && entry < numbers ? entry : 0);
    // CommentOfEntry reads the letter back from this control, so it has to be set before a name is
    // looked up by entry.
    SetDlgItemText(IDC_CONTACT_LETTER, CString(kind.letter == kWire ? ' ' : kind.letter));
    SetDlgItemText(IDC_CONTACT_RANGE, compact ? kind.compactRange : kind.range);
    const bool z = kind.letter == 'Z';
    GetDlgItem(IDC_CONTACT_RANGE)->ShowWindow(z ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_CONTACT_RANGE)->EnableWindow(kind.letter != kEdge);
    GetDlgItem(IDC_CONTACT_Z_LABEL)->ShowWindow(z ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_CONTACT_Z_OPTION)->ShowWindow(z ? SW_SHOW : SW_HIDE);
    list.EnableWindow(HasNumbers(kind));
    GetDlgItem(IDC_ELEMENT_SYMBOL)->EnableWindow(HasNumbers(kind));
    ShowNote(kind);
}

void CContactOperandDlg::ShowNote(const ContactKind& kind)
{
    if (LoadedText(IDS_LADDER_EDITION) != kEditionWithOwnNote)
        SetDlgItemText(IDC_CONTACT_NOTE, LoadedText(kind.note));
}

void CContactOperandDlg::ShowRadios(bool negated, bool enabled)
{
    // CheckDlgButton doesn't clear the other button of a group, so both are set.
    CheckDlgButton(IDC_CONTACT_NORMAL, negated ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_CONTACT_NEGATED, negated ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_CONTACT_NORMAL)->EnableWindow(enabled);
    GetDlgItem(IDC_CONTACT_NEGATED)->EnableWindow(enabled);
}

// A new tab starts at its first number and as a normal contact, even if the contact shown before
// was negated.
void CContactOperandDlg::OnSelchangeTab(NMHDR*, LRESULT* pResult)
{
    const ContactKind& kind = KindOfTab(m_Tab.GetCurSel());
    ShowKind(kind, 0);
    ShowRadios(false, HasPolarity(kind));
    m_strComment = m_pView && HasNumbers(kind) ? m_pView->GetOperandComment(kind.commentKind, 0) : CString();
    if (pResult)
        *pResult = 0;
}

// Builds the lookup form from the letter on view and the entry: entry 10 on the T tab gives a
// blank and T0B. No selection, no letter or no view gives an empty name.
CString CContactOperandDlg::CommentOfEntry(int entry) const
{
    CString letter;
    GetDlgItemText(IDC_CONTACT_LETTER, letter);
    if (!m_pView || letter.IsEmpty() || entry < 0)
        return CString();
    CString cell;
    cell.Format(" %c%.2X", letter[0], entry + 1);
    return m_pView->GetCellBytesComment(cell.c_str());
}

void CContactOperandDlg::OnSelchangeNumber()
{
    UpdateData(FALSE);
    m_strComment = CommentOfEntry(NumberList().GetCurSel());
}

void CContactOperandDlg::OnCloseupNumber()
{
    m_strComment = CommentOfEntry(NumberList().GetCurSel());
}

void CContactOperandDlg::OnSymbolName()
{
    CSymbolTableDlg dialog;
    dialog.m_strText = m_strComment;
    if (dialog.DoModal() == IDOK)
        m_strComment = dialog.m_strText;
}

// The tip of the symbol button is the name of the operand on view; two
// hexadecimal keys typed into the number list choose a number.
BOOL CContactOperandDlg::PreTranslateMessage(MSG* pMsg)
{
    // Messages can arrive before OnInitDialog has created the tip. The text is refreshed before
    // the event is relayed, so a tip that pops up shows the current name.
    if (m_ToolTip.m_hWnd) {
        m_ToolTip.UpdateTipText(m_strComment, GetDlgItem(IDC_ELEMENT_SYMBOL));
        m_ToolTip.RelayEvent(pMsg);
    }
    CComboBox* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CONTACT_NUMBER));
    if (pMsg->message == WM_KEYDOWN && list && CWnd::GetFocus() == list
        && HasNumbers(KindOfTab(m_Tab.GetCurSel()))
        && TypeAheadNumberKey(*list, UINT(pMsg->wParam), m_nTypeAheadKey)) {
        // The key is consumed here and never reaches the list, so the name has to be refreshed by
        // hand.
        m_strComment = CommentOfEntry(list->GetCurSel());
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// Writes the four characters of the cell, the case of the letter carrying the polarity: M with
// entry 10 and the negated button gives m0B-. D gives D--- or d---, the wire four dashes, and the
// empty cell three blanks and a zero byte.
void CContactOperandDlg::OnOK()
{
    m_bNormal = IsDlgButtonChecked(IDC_CONTACT_NORMAL) == BST_CHECKED ? 1 : 0;
    const ContactKind& kind = KindOfTab(m_Tab.GetCurSel());
    CString digits;
    digits.Format("%.2X", NumberList().GetCurSel() + 1);
    const char letter = char(m_bNormal ? kind.letter : std::tolower(static_cast<unsigned char>(kind.letter)));
    if (HasNumbers(kind)) {
        const char cell[] = {letter, digits[0], digits[1], kWire};
        std::copy(cell, cell + 4, m_szCell);
    } else if (kind.letter == kEdge) {
        const char cell[] = {letter, kWire, kWire, kWire};
        std::copy(cell, cell + 4, m_szCell);
    } else if (kind.letter == kWire) {
        std::fill(m_szCell, m_szCell + 4, kWire);
    } else {
        const char cell[] = {' ', ' ', ' ', '\0'};
        std::copy(cell, cell + 4, m_szCell);
    }
    CDialog::OnOK();
}
