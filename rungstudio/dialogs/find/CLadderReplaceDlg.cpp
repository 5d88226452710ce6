/*
 * Both commands read the fields, prepare and check the two names, then let FindOccurrence put the
 * view's cursor on a match and leave its text index in m_nFoundPos. ReplaceFound writes at that
 * index and StepPastOccurrence moves the cursor on, so the grid cursor carries the progress from
 * one search to the next. A successful find must therefore come before a replacement or a step.
 * FinishEdit runs once after the last write, which makes a whole Replace All a single edit.
 */
#include "dialogs/find/CLadderReplaceDlg.h"

#include "dialogs/find/FindMessages.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
#include "view/find/GridReplace.h"
#include "view/find/OperandTextCheck.h"

#include "check/LadderProgramCheck.h"
#include "dialogs/CLadderConfirmDlg.h"
#include "grid/LadderGridLayout.h"
#include "ui/DDX.h"

BEGIN_MESSAGE_MAP(CLadderReplaceDlg, CDialog)
    ON_BN_CLICKED(IDC_REPLACE_ALL, OnReplaceAll)
END_MESSAGE_MAP()

namespace {

CString Loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

CString NamesIn(UINT id, const CString& oldName, const CString& newName)
{
    CString text;
    text.Format(Loaded(id).c_str(), oldName.c_str(), newName.c_str());
    return text;
}

BOOL Confirm(CWnd* parent, const CString& text)
{
    CLadderConfirmDlg dialog(parent);
    dialog.m_strText = text;
    return dialog.DoModal() == IDOK;
}

// A lone edge or wire character stands for the whole cell; an empty field
// for blank cells.
CString PreparedName(const CString& field, int blanks)
{
    // "D" becomes "D---" and "-" becomes "----", four characters like a full cell text.
    if (field == "D" || field == "d" || field == "-")
        return field + "---";
    if (field.IsEmpty())
        return CString(' ', blanks);
    return field;
}

} // namespace

CLadderReplaceDlg::CLadderReplaceDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CLadderReplaceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REPLACE_OLD, m_strOld);
    DDV_MaxChars(pDX, m_strOld, 4);
    DDX_Text(pDX, IDC_REPLACE_NEW, m_strNew);
    DDV_MaxChars(pDX, m_strNew, 4);
    DDX_Radio(pDX, IDC_REPLACE_UP, m_nDirection);
}

BOOL CLadderReplaceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The document supplies the relay model for the name check, so m_pView has to be set before
    // the window is created; without it the check runs with model code 0.
    if (m_pView)
        m_pDoc = m_pView->GetDocument();
    return TRUE;
}

void CLadderReplaceDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

int CLadderReplaceDlg::CheckReplaceName(CString& name) const
{
    return CheckOperandName(name, m_pDoc ? m_pDoc->m_nModelCode : 0);
}

// An empty field turns into `blanks` spaces, 4 from Replace and 3 from Replace All. The check may
// rewrite the prepared names in place, so callers search and write these, while a refusal quotes
// the field as typed.
BOOL CLadderReplaceDlg::PrepareNames(CString& oldName, CString& newName, int blanks)
{
    oldName = PreparedName(m_strOld, blanks);
    newName = PreparedName(m_strNew, blanks);
    const int oldAnswer = CheckReplaceName(oldName);
    if (oldAnswer != kOperandValid) {
        ShowNameRefusal(this, m_strOld, oldAnswer);
        return FALSE;
    }
    // A new name shorter than two characters is refused before the operand check sees it; the old
    // name has no such limit.
    const int newAnswer = newName.GetLength() < 2 ? kOperandInvalid : CheckReplaceName(newName);
    if (newAnswer != kOperandValid) {
        ShowNameRefusal(this, m_strNew, newAnswer);
        return FALSE;
    }
    return TRUE;
}

// A miss returns before anything is stored, so the cursor and m_nFoundPos keep their earlier
// values.
BOOL CLadderReplaceDlg::FindOccurrence(CString name)
{
    int column = 0;
    int line = 0;
    m_pView->FindCursor(&column, &line);
    GridCellPlace found;
    int textIndex = -1;
    if (!FindOccurrenceCell(*m_pView, name, m_nDirection, column, line, found, textIndex))
        return FALSE;
    m_nFoundPos = textIndex;
    // The search answers in cells but the cursor counts two columns per cell: cell 3 is column 6.
    // The qualified call runs the grid's own SetCursor even where the view overrides it.
    m_pView->CLadderGrid::SetCursor(2 * found.nCell, found.nLine);
    m_pView->ScrollLineIntoView(found.nLine);
    m_pView->Invalidate(TRUE);
    return TRUE;
}

void CLadderReplaceDlg::StepCursor(int n)
{
    int column = 0;
    int line = 0;
    m_pView->FindCursor(&column, &line);
    StepGridPosition(column, line, n);
    m_pView->CLadderGrid::SetCursor(column, line);
    m_pView->Invalidate(TRUE);
}

// Every search after an occurrence starts past it, so a cell that keeps
// matching (the same name, a data register coil) is not found again.
void CLadderReplaceDlg::StepPastOccurrence()
{
    if (m_nDirection == kReplaceUp)
        return;   // the upward search starts before the cursor's cell
    // A name starting three characters before the end of its text row is a coil, and one column is
    // enough to leave it; other cells take two. This reads m_nFoundPos, so the index may be reset
    // only after the step.
    const bool coil = m_nFoundPos % g_RowWidth == g_RowWidth - 3;
    StepCursor(coil ? 1 : 2);
}

BOOL CLadderReplaceDlg::AskRefusal(const CString& oldName, const CString& newName)
{
    return Confirm(this, NamesIn(IDS_REPLACE_CELL_REFUSES, oldName, newName));
}

// The answer is ignored: whichever button closes the window, the replacement ends.
void CLadderReplaceDlg::ShowDuplicate(const CString& oldName, const CString& newName)
{
    CString duplicate;
    duplicate.Format(Loaded(IDS_CHECK_DUPLICATE_COIL).c_str(), newName.c_str());
    Confirm(this, NamesIn(IDS_REPLACE_CELL_REFUSES, oldName, newName) + "\r\n" + duplicate);
}

// `written` is only ever set, so across a Replace All it tells whether at least one cell changed.
// Agreeing to a refusal skips that cell unwritten and goes on. The FALSE exits leave the cursor on
// the cell concerned.
BOOL CLadderReplaceDlg::ReplaceFound(const CString& oldName, const CString& newName, BOOL& written)
{
    switch (ApplyReplaceName(*m_pView, m_nFoundPos, newName)) {
    case ReplaceOutcome::kWritten:
        written = TRUE;
        break;
    case ReplaceOutcome::kNothingWritten:
        break;
    case ReplaceOutcome::kDuplicateCoil:
        ShowDuplicate(oldName, newName);
        return FALSE;
    case ReplaceOutcome::kContactNameAtCoil:
    case ReplaceOutcome::kCoilNameAtContact:
        if (!AskRefusal(oldName, newName))
            return FALSE;
        break;
    }
    StepPastOccurrence();
    m_nFoundPos = -1;
    return TRUE;
}

void CLadderReplaceDlg::FinishEdit()
{
    m_nFoundPos = -1;
    m_pView->FinishGridEdit(TRUE);
    m_pView->Invalidate(TRUE);
}

// The window may stay open into a run, which no replacement may change.
void CLadderReplaceDlg::OnOK()
{
    if (!m_pView || m_pView->IsProgramRunning())
        return;
    UpdateData(TRUE);
    CString oldName;
    CString newName;
    if (!PrepareNames(oldName, newName, 4))
        return;
    if (!FindOccurrence(oldName)) {
        ShowNotFound(this, IDS_FIND_NOT_FOUND, m_strOld);
        return;
    }
    if (!Confirm(this, NamesIn(IDS_REPLACE_ASK, oldName, newName))) {
        // Declining still moves on, so the next Replace downwards offers the following occurrence
        // instead of this one.
        StepPastOccurrence();
        return;
    }
    BOOL written = FALSE;
    ReplaceFound(oldName, newName, written);
    if (written)
        FinishEdit();
}

void CLadderReplaceDlg::OnReplaceAll()
{
    if (!m_pView || m_pView->IsProgramRunning())
        return;
    UpdateData(TRUE);
    CString oldName;
    CString newName;
    if (!PrepareNames(oldName, newName, 3))
        return;
    const int chosen = m_nDirection;
    int startColumn = 0;
    int startLine = 0;
    m_pView->FindCursor(&startColumn, &startLine);
    // The whole program: below the cursor first, then above it.
    m_nFoundPos = -1;
    m_nDirection = chosen == kReplaceWholeProgram ? kReplaceDown : chosen;
    auto findNext = [&]() {
        if (FindOccurrence(oldName))
            return true;
        // Only a whole program search gets a second pass, and only once: after the turn
        // m_nDirection is kReplaceUp, so the next miss ends it. The cursor returns to where the
        // user had it, because the downward pass has moved it away.
        if (chosen != kReplaceWholeProgram || m_nDirection == kReplaceUp)
            return false;
        m_nDirection = kReplaceUp;
        m_pView->CLadderGrid::SetCursor(startColumn, startLine);
        return FindOccurrence(oldName) == TRUE;
    };
    if (!findNext()) {
        m_nDirection = chosen;
        ShowNotFound(this, IDS_FIND_NOT_FOUND, m_strOld);
        return;
    }
    if (!Confirm(this, NamesIn(IDS_REPLACE_ASK, oldName, newName))) {
        m_nDirection = chosen;
        return;
    }
    BOOL written = FALSE;
    // Each cell is an occurrence at most once per pass.
    for (int bound = 2 * kMaxDisplayLines * kGridColumns; bound > 0; --bound)
        if (!ReplaceFound(oldName, newName, written) || !findNext())
            break;
    // The turn changed the member bound to the direction buttons, so the user's choice is put back
    // on this and each earlier exit after the search began.
    m_nDirection = chosen;
    if (written)
        FinishEdit();
}
