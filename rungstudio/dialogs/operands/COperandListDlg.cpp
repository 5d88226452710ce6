/*
 * Lists the operands of one category with their comments, a mark for those the program uses and
 * their on/off state. Fill builds the window from the document and view, and a timer then
 * refreshes the marks and states. Typed comments live only in the list's cells until SaveComments
 * copies them to the notes, so changing the category, applying and hiding all close the cell
 * editor and save first. Row numbers double as note keys and as indexes into the state arrays.
 */
#include "dialogs/operands/COperandListDlg.h"

#include "comments/CElemNote.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "edits/CListNumberEdit.h"
#include "protocol/HexDigits.h"
#include "ui/DDX.h"

namespace {

// Column 0 gets no width and no text; what the user sees starts at column 1. kHeadings and the
// widths in FillColumns follow this order.
enum Columns { kEmptyColumn = 0, kNameColumn, kCommentColumn, kUsedColumn, kStateColumn, kColumnCount };

const UINT kHeadings[kColumnCount] = {0, IDS_OPERAND_NAME, IDS_OPERAND_COMMENT, IDS_OPERAND_USED,
                                      IDS_OPERAND_STATE};
const int kModelHasP = 0x04;
const int kModelHasL = 0x20;
// The categories whose operands have an on/off state.
const int kLastStateCode = 14;
// Combo entries 0 to 10 stand for codes 1 to 11 whatever the model lists.
const int kLastFixedEntry = 10;
// An operand that is off gets a space, while a category without states, or a program that isn't
// running, gets an empty cell.
const char kMark[] = "*";
const char kNoMark[] = " ";

CString LoadedText(UINT id)
{
    CString text;
    if (id)
        text.LoadString(id);
    return text;
}

// The on/off states of a category with states, one int per operand.
const int* OperandStates(const CLadderRunState& run, int code)
{
    // A code past 14 gives null, which PutStates turns into empty cells.
    switch (code) {
    case 1: return run.m_IState;
    case 2: return run.m_XState;
    case 3: return run.m_ZState;
    case 4: return run.m_QState;
    case 5: return run.m_YState;
    case 6: return run.m_MState;
    case 7: return run.m_NState;
    case 8: return run.m_TOutput;
    case 9: return run.m_COutput;
    case 10: return run.m_ROutput;
    case 11: return run.m_GOutput;
    case 12: return run.m_HState;
    case 13: return run.m_POutput;
    case 14: return run.m_LOutput;
    default: return nullptr;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(COperandListDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_OPERAND_CATEGORY, OnSelChangeCategory)
    ON_BN_CLICKED(IDC_OPERAND_APPLY, OnApply)
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_MESSAGE(WM_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

COperandListDlg::COperandListDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_List("OperandList"), m_pOwnNotes(std::make_unique<CElemNote>())
{
    // Comments have somewhere to go from the start: m_pNotes points at the dialog's own notes,
    // which m_pOwnNotes keeps alive.
    m_pNotes = m_pOwnNotes.get();
}

COperandListDlg::~COperandListDlg() = default;

void COperandListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The exchange runs again with every UpdateData, so the two controls are attached only the
    // first time.
    if (!m_List.m_hWnd) {
        DDX_Control(pDX, IDC_OPERAND_LIST, m_List);
        DDX_Control(pDX, IDC_OPERAND_CATEGORY, m_Combo);
    }
    DDX_CBIndex(pDX, IDC_OPERAND_CATEGORY, m_nCategoryIndex);
}

bool COperandListDlg::IsListed(const OperandCategory& category) const
{
    return (!category.optionalP || m_bHasP) && (!category.optionalL || m_bHasL);
}

void COperandListDlg::Fill()
{
    if (m_pDoc) {
        // A model once seen with P or L keeps them listed.
        if (m_pDoc->m_nModelCode & kModelHasP)
            m_bHasP = 1;
        if (m_pDoc->m_nModelCode & kModelHasL)
            m_bHasL = 1;
    }
    // Needs the P and L flags set above, since IsListed tests them; the selection below in turn
    // needs the filled combo.
    FillCombo();
    FillColumns();
    FillLabelChoice();
    m_nCategoryIndex = m_nCategory - 1;
    m_Combo.SetCurSel(m_nCategoryIndex);
    FillCategory(m_nCategory);
    // Fill can run more than once, so the old timer is stopped before a new one starts.
    KillTimer(kRefreshTimerId);
    SetTimer(kRefreshTimerId, kRefreshMilliseconds);
}

void COperandListDlg::FillCombo()
{
    m_Combo.ResetContent();
    for (const OperandCategory& category : OperandCategoryTable())
        if (IsListed(category))
            m_Combo.AddString(category.letters);
}

void COperandListDlg::FillColumns()
{
    // Removes the columns of an earlier Fill, which would otherwise stay beside the new ones.
    while (m_List.GetColumnCount() > 0)
        m_List.DeleteColumn(0);
    m_List.SetExtendedStyle(LVS_EX_GRIDLINES);
    m_List.m_nPaintMode = 2;
    CRect client;
    m_List.GetClientRect(&client);
    const int fifth = client.Width() / 5;
    // The last column takes what rounding leaves over: a width of 503 gives 0, 100, 201, 100 and
    // 102, which adds up to 503.
    const int widths[kColumnCount] = {0, fifth, 2 * client.Width() / 5, fifth,
                                      client.Width() - fifth - 2 * client.Width() / 5 - fifth};
    for (int column = 0; column < kColumnCount; ++column)
        m_List.InsertColumn(column, LoadedText(kHeadings[column]),
                            column == kEmptyColumn ? LVCFMT_CENTER : LVCFMT_LEFT, widths[column]);
}

void COperandListDlg::FillLabelChoice()
{
    if (!m_pView)
        return;
    // With operand text off, the comments button is checked whatever the comment flag says.
    // OnApply turns the button back into the two flags.
    int radio = IDC_LABEL_COMMENTS;
    if (m_pView->m_bShowOperandText)
        radio = m_pView->m_bShowOperandComment ? IDC_LABEL_BOTH : IDC_LABEL_NAMES;
    CheckRadioButton(IDC_LABEL_NAMES, IDC_LABEL_BOTH, radio);
}

void COperandListDlg::FillCategory(int code)
{
    const OperandCategory* category = FindOperandCategory(code);
    if (!category)
        return;
    m_List.DeleteAllItems();
    for (int row = 0; row < category->rows; ++row) {
        m_List.InsertItem(row, "");
        m_List.SetItemText(row, kNameColumn, OperandRowName(*category, row));
    }
    // The state column stays empty here until the next timer tick fills it.
    PutComments(*category);
    PutUsedMarks(*category);
    m_List.Invalidate();
    m_List.UpdateWindow();
}

void COperandListDlg::PutComments(const OperandCategory& category)
{
    const CElemNoteList* notes = m_pNotes ? m_pNotes->FindList(category.code) : nullptr;
    if (!notes)
        return;
    // Keys outside the category's rows are skipped and stay in the notes unshown.
    for (const CElemNoteEntry& entry : notes->m_entries)
        if (entry.m_nKey >= 0 && entry.m_nKey < category.rows)
            m_List.SetItemText(entry.m_nKey, kCommentColumn, entry.m_strText);
}

ProgramCells COperandListDlg::Cells() const
{
    // A row takes 6 cells in row format 1 and 4 in the others, so the same grid buffer holds fewer
    // rows in format 1. The view must be set; PutUsedMarks checks that before calling.
    const int rowWidth = m_pView->m_nRowFormat == 1 ? 6 * kCellWidth : 4 * kCellWidth;
    return ProgramCells{m_pView->m_Text, kGridCellBytes / rowWidth, rowWidth};
}

void COperandListDlg::PutUsedMarks(const OperandCategory& category)
{
    if (!m_pView)
        return;
    const std::vector<bool> used = UsedOperandRows(category, Cells());
    for (int row = 0; row < category.rows; ++row)
        m_List.SetItemText(row, kUsedColumn, used[row] ? kMark : "");
}

void COperandListDlg::PutStates(const OperandCategory& category)
{
    const bool running = m_pView && (m_pView->m_bSimulating || m_pView->m_bMonitoring);
    const int* states = running && category.code <= kLastStateCode ? OperandStates(*m_pView, category.code) : nullptr;
    for (int row = 0; row < category.rows; ++row)
        m_List.SetItemText(row, kStateColumn, !states ? "" : states[row] ? kMark : kNoMark);
}

void COperandListDlg::SaveComments()
{
    const OperandCategory* category = FindOperandCategory(m_nCategory);
    if (!category || !m_pNotes || !m_List.GetSafeHwnd())
        return;
    CElemNoteList* notes = m_pNotes->FindList(m_nCategory);
    if (!notes)
        notes = m_pNotes->AddList(m_nCategory);
    for (int row = 0; row < m_List.GetItemCount(); ++row) {
        CString comment = m_List.GetItemText(row, kCommentColumn);
        comment.Trim();
        const CString name = m_List.GetItemText(row, kNameColumn);
        // The key comes from the last two digits of the name, counted from 1: a name ending in 05
        // gives key 4. PutComments uses the key as the row, so names and rows must keep this
        // relation.
        const int key = name.GetLength() < 2 ? -1 : HexPairValue(name.Right(2)) - 1;
        if (key < 0)
            continue;
        // An empty or all-blank comment deletes the note, so clearing a cell is how the user
        // removes one.
        if (comment.IsEmpty())
            notes->RemoveKey(key);
        else
            notes->SetText(key, comment);
    }
}

void COperandListDlg::CloseCommentEditor()
{
    // Taking the focus away ends an open edit. SaveComments reads the cells and not the editor, so
    // this has to come before it. The focus change may also bring in OnKillFocus, which clears the
    // same pointer.
    if (m_pInPlaceEdit && m_pInPlaceEdit->GetSafeHwnd())
        m_List.SetFocus();
    m_pInPlaceEdit = nullptr;
    m_nEditRow = -1;
}

void COperandListDlg::HideKeepingComments()
{
    CloseCommentEditor();
    SaveComments();
    ShowWindow(SW_HIDE);
}

int COperandListDlg::SelectedCategoryCode()
{
    if (m_nCategoryIndex < 0)
        return 0;
    if (m_nCategoryIndex <= kLastFixedEntry)
        return m_nCategoryIndex + 1;
    // Past entry 10 the position depends on whether P and L are listed, so the code is found from
    // the entry's text. Up to there it is the index plus 1: entry 3 is code 4.
    CString text;
    m_Combo.GetLBText(m_nCategoryIndex, text);
    return OperandCategoryCodeFromText(text);
}

void COperandListDlg::OnSelChangeCategory()
{
    const int previous = m_nCategoryIndex;
    UpdateData(TRUE);
    if (m_nCategoryIndex == previous)
        return;
    CloseCommentEditor();
    // Must come before m_nCategory changes: the rows still belong to the old category, and
    // SaveComments files them under m_nCategory.
    SaveComments();
    m_nCategory = SelectedCategoryCode();
    FillCategory(m_nCategory);
    m_pInPlaceEdit = nullptr;
}

void COperandListDlg::OnApply()
{
    CloseCommentEditor();
    SaveComments();
    if (m_pView) {
        const int radio = GetCheckedRadioButton(IDC_LABEL_NAMES, IDC_LABEL_BOTH);
        // Names gives text only, comments gives comment only, and both sets the two flags.
        m_pView->m_bShowOperandComment = radio == IDC_LABEL_BOTH || radio == IDC_LABEL_COMMENTS;
        m_pView->m_bShowOperandText = radio != IDC_LABEL_COMMENTS;
        m_pView->Invalidate(TRUE);
    }
    // Calls the base class directly, because this class's own OnOK saves again and merely hides
    // the window.
    CDialog::OnOK();
}

void COperandListDlg::OnOK()
{
    HideKeepingComments();
}

void COperandListDlg::OnCancel()
{
    // Cancel keeps the typed comments too, exactly as OK does.
    HideKeepingComments();
}

// Clicks reach the window from the list first, in the list's own
// coordinates, so the hit test finds the cell under the pointer.
void COperandListDlg::OnLButtonDown(UINT, CPoint point)
{
    m_nEditRow = -1;
    int column = -1;
    const int row = m_List.HitTestCell(point, &column);
    // An editor opens only on a comment cell, and only while the list has the label editing style.
    if (row < 0 || column != kCommentColumn || !(m_List.GetStyle() & LVS_EDITLABELS))
        return;
    m_pInPlaceEdit = m_List.EditSubItem(row, column);
    if (!m_pInPlaceEdit)
        return;
    m_pInPlaceEdit->SetLimitText(kCommentLimit);
    m_nEditRow = row;
}

// The comment editor tells the window when it loses the focus, with the
// list's control id in place of a window.
LRESULT COperandListDlg::OnKillFocus(WPARAM, LPARAM)
{
    m_pInPlaceEdit = nullptr;
    return Default();
}

// The used marks follow the program as it is edited; the states show
// only while the program runs or the relay is monitored.
void COperandListDlg::OnTimer(UINT_PTR nIDEvent)
{
    const OperandCategory* category = FindOperandCategory(m_nCategory);
    if (nIDEvent != kRefreshTimerId || !category || !m_List.GetSafeHwnd())
        return;
    PutUsedMarks(*category);
    PutStates(*category);
    // Rewriting the cells can repaint the list beneath an open editor, so the editor is drawn
    // again on top.
    if (m_pInPlaceEdit && m_pInPlaceEdit->GetSafeHwnd())
        m_pInPlaceEdit->Invalidate();
}
