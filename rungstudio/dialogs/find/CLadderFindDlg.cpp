/*
 * Searches the ladder by operand name or by element comment. Both searches read the controls,
 * check the operand in operand mode, and reduce the input to a list of names that the grid search
 * takes. Find next moves the cursor from its present place to a hit, while find all only fills the
 * result list and leaves the cursor until a row is clicked. m_Results runs parallel to the list's
 * rows, so the two must be cleared and filled together.
 */
#include "dialogs/find/CLadderFindDlg.h"

#include "dialogs/find/FindMessages.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
#include "view/find/OperandTextCheck.h"

#include "ui/DDX.h"

// Keeps the names of the latest find next; find all works on a local list and leaves these alone.
std::vector<CString> g_FindNames;

BEGIN_MESSAGE_MAP(CLadderFindDlg, CDialog)
    ON_BN_CLICKED(IDC_FIND_MODE_OPERAND, OnModeOperand)
    ON_BN_CLICKED(IDC_FIND_MODE_COMMENT, OnModeComment)
    ON_BN_CLICKED(IDC_FIND_NEXT, OnFindNext)
    ON_BN_CLICKED(IDC_FIND_ALL, OnFindAll)
    SUITE_ON_WM(WM_LBUTTONDOWN, self->OnResultClick(UINT(call.wParam), SUITE_MOUSE_POINT))
    ON_NOTIFY(NM_CLICK, IDC_FIND_RESULTS, OnResultListClick)
END_MESSAGE_MAP()

CLadderFindDlg::CLadderFindDlg(CWnd* pParent) : CDialog(IDD, pParent), m_ResultList("FindResults")
{
}

void CLadderFindDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIND_RESULTS, m_ResultList);
    DDX_Radio(pDX, IDC_FIND_MODE_OPERAND, m_nMode);
    DDX_Radio(pDX, IDC_FIND_UP, m_nDirection);
    DDX_Text(pDX, IDC_FIND_OPERAND, m_strOperand);
    // Each length check must directly follow the exchange of its own text, since it applies to the
    // control exchanged last.
    DDV_MaxChars(pDX, m_strOperand, 4);
    DDX_Text(pDX, IDC_FIND_COMMENT, m_strComment);
    DDV_MaxChars(pDX, m_strComment, 12);
}

BOOL CLadderFindDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Remembers the size the window was created with, which find all restores.
    GetWindowRect(&m_rcFull);
    SetUpResultList();
    GetDlgItem(IDC_FIND_COMMENT)->EnableWindow(FALSE);
    GetDlgItem(IDC_FIND_OPERAND)->EnableWindow(TRUE);
    GetDlgItem(IDC_FIND_OPERAND)->SetFocus();
    // FALSE tells the dialog manager that the focus has been set here; TRUE would move it to the
    // first control.
    return FALSE;
}

void CLadderFindDlg::SetUpResultList()
{
    CRect client;
    m_ResultList.GetClientRect(&client);
    CString operand;
    operand.LoadString(IDS_FIND_RESULT_OPERAND);
    CString line;
    line.LoadString(IDS_FIND_RESULT_LINE);
    m_ResultList.InsertColumn(0, "", LVCFMT_CENTER, 0);
    m_ResultList.InsertColumn(1, operand, LVCFMT_CENTER, client.Width() * 2 / 3);
    m_ResultList.InsertColumn(2, line, LVCFMT_CENTER, client.Width() / 3);
    m_ResultList.DeleteAllItems();
    m_Results.clear();
}

BOOL CLadderFindDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter is swallowed because it would otherwise press the default button, and the standard
    // OnOK ends the dialog.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CLadderFindDlg::OnCancel()
{
    // Only hides, without calling the base, so the window keeps its texts and results for the next
    // showing.
    ShowWindow(SW_HIDE);
}

void CLadderFindDlg::OnModeOperand()
{
    GetDlgItem(IDC_FIND_OPERAND)->EnableWindow(TRUE);
    GetDlgItem(IDC_FIND_COMMENT)->EnableWindow(FALSE);
}

void CLadderFindDlg::OnModeComment()
{
    GetDlgItem(IDC_FIND_COMMENT)->EnableWindow(TRUE);
    GetDlgItem(IDC_FIND_OPERAND)->EnableWindow(FALSE);
}

int CLadderFindDlg::CheckOperandText(CString& text) const
{
    const CQM5LADDERDoc* doc = m_pView ? m_pView->GetDocument() : nullptr;
    // The text is passed by reference and may come back padded with blanks. Without a view or
    // document the model code is 0.
    return ::CheckOperandText(text, doc ? doc->m_nModelCode : 0);
}

BOOL CLadderFindDlg::ValidateOperand()
{
    // Starting as invalid refuses an empty field without running the check.
    int answer = kOperandInvalid;
    if (!m_strOperand.IsEmpty())
        answer = CheckOperandText(m_strOperand);
    if (answer == kOperandValid)
        return TRUE;
    // The blanks that fill the name up to four places are not shown.
    CString shown = m_strOperand;
    shown.TrimRight();
    ShowNameRefusal(this, shown, answer);
    return FALSE;
}

std::vector<CString> CLadderFindDlg::SearchedNames() const
{
    // Operand mode searches for one name, but one comment may belong to several elements. Without
    // a view or its notes the list is empty and the search reports nothing found.
    if (m_nMode == 0)
        return {m_strOperand};
    if (!m_pView || !m_pView->m_pElemNotes)
        return {};
    return NamesWithComment(*m_pView->m_pElemNotes, m_strComment);
}

void CLadderFindDlg::ShowNothingFound()
{
    if (m_nMode == 0)
        ShowNotFound(this, IDS_FIND_NOT_FOUND, m_strOperand);
    else
        ShowNotFound(this, IDS_FIND_NO_COMMENT, m_strComment);
}

void CLadderFindDlg::PutCursorAt(const GridCellPlace& place)
{
    // The cursor counts two columns to a cell, so cell 4 becomes column 8.
    m_pView->CLadderGrid::SetCursor(2 * place.nCell, place.nLine);
    m_pView->ScrollLineIntoView(place.nLine);
    m_pView->Invalidate(TRUE);
}

BOOL CLadderFindDlg::SearchFromCursor()
{
    int column = 0;
    int line = 0;
    m_pView->FindCursor(&column, &line);
    GridCellPlace found;
    // Direction 0 is the up radio and 1 the next one in its group. When nothing is found the
    // cursor stays where it was.
    if (!FindNextCell(*m_pView, g_FindNames, m_nDirection == 1, column, line, found))
        return FALSE;
    PutCursorAt(found);
    return TRUE;
}

void CLadderFindDlg::OnFindNext()
{
    if (!m_pView)
        return;
    UpdateData(TRUE);
    // A refused operand returns before the clearing below, so the earlier results stay listed and
    // clickable.
    if (m_nMode == 0 && !ValidateOperand())
        return;
    m_ResultList.DeleteAllItems();
    m_Results.clear();
    g_FindNames = SearchedNames();
    if (!SearchFromCursor())
        ShowNothingFound();
}

void CLadderFindDlg::OnFindAll()
{
    if (!m_pView)
        return;
    // Full size where the user left it.
    CRect now;
    GetWindowRect(&now);
    MoveWindow(now.left, now.top, m_rcFull.Width(), m_rcFull.Height());
    UpdateData(TRUE);
    if (m_nMode == 0 && !ValidateOperand())
        return;
    const std::vector<CString> names = SearchedNames();
    m_ResultList.DeleteAllItems();
    m_Results.clear();
    for (const GridSearchHit& hit : FindAllCells(*m_pView, names)) {
        // The size before the push is the new row's number, so row 0 matches m_Results[0] and a
        // click can use the row as index.
        const int row = m_ResultList.InsertItem(int(m_Results.size()), "");
        CString line;
        line.Format("%.3d", hit.place.nLine + 1);
        m_ResultList.SetItemText(row, 1, hit.strName);
        m_ResultList.SetItemText(row, 2, line);
        m_Results.push_back(hit.place);
    }
    if (m_Results.empty())
        ShowNothingFound();
    m_ResultList.Invalidate(TRUE);
}

void CLadderFindDlg::OnResultClick(UINT, CPoint point)
{
    const int row = m_ResultList.HitTest(point);
    // A click below the last row gives a negative row and changes nothing.
    if (row < 0 || row >= int(m_Results.size()) || !m_pView)
        return;
    m_ResultList.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_ResultList.Invalidate(TRUE);
    PutCursorAt(m_Results[size_t(row)]);
}

void CLadderFindDlg::OnResultListClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}
