#include "edits/CLadderCellEdit.h"
#include "edits/CLadderGridListCtrl.h"
#include "edits/DataRegisterValues.h"

#include "ui/MessageBeep.h"

IMPLEMENT_DYNAMIC(CLadderCellEdit, CListCellEdit)

BEGIN_MESSAGE_MAP(CLadderCellEdit, CListCellEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_MESSAGE(WM_PASTE, OnPaste)
    ON_CONTROL_REFLECT(EN_MAXTEXT, OnMaxText)
END_MESSAGE_MAP()

namespace {
const UINT kTab = 9;
const UINT kEnter = 13;
const UINT kEscape = 27;
}  // namespace

CLadderCellEdit::CLadderCellEdit(CLadderGridListCtrl* pList, int nItem, int nSubItem, const CString& strInitText)
    : CListCellEdit(pList, nItem, nSubItem, strInitText)
{
}

// The list this editor was made for.
CLadderGridListCtrl& CLadderCellEdit::LadderList() const
{
    return static_cast<CLadderGridListCtrl&>(*m_pList);
}

int CLadderCellEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCellEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    LadderList().m_pCellEdit = this;
    return 0;
}

// Enter ends the edit: the next row's column 0 is never edited, so no
// editor follows it. The other control characters type nothing: Backspace
// and the clipboard's Ctrl+X, Ctrl+C and Ctrl+V do what they do in any
// field.
void CLadderCellEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == kTab) {
        return;
    } else if (nChar == kEnter) {
        m_pList->SetFocus();
    } else if (nChar == kEscape) {
        m_bCancel = TRUE;
        m_pList->SetFocus();
    } else if (nChar < ' ') {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    } else {
        const BYTE* record = LadderList().Record(m_nItem);
        int start = 0, end = 0;
        GetSel(start, end);
        const BOOL signedRegs = LadderList().m_bSignedDataRegs;
        if (record && DataRegValueTakes(record[1], signedRegs, GetWindowText(), start, end, nChar))
            CEdit::OnChar(nChar, nRepCnt, nFlags);
        else
            MessageBeep(MB_ICONWARNING);
    }
}

// The paste is carried out, then the text it put in is checked as typed:
// a paste typing could not give, or one the limit cut short, puts back the
// text and selection from before it.
LRESULT CLadderCellEdit::OnPaste(WPARAM, LPARAM)
{
    const CString before = GetWindowText();
    int start = 0, end = 0;
    GetSel(start, end);
    m_bTextCut = FALSE;
    Default();
    const CString after = GetWindowText();
    const CString pasted = after.Mid(start, after.GetLength() - before.GetLength() + (end - start));
    const BYTE* record = LadderList().Record(m_nItem);
    if (!m_bTextCut && record
        && DataRegValueTakesText(record[1], LadderList().m_bSignedDataRegs, before, start, end, pasted))
        return 0;
    MessageBeep(MB_ICONWARNING);
    SetWindowText(before);
    SetSel(start, end);
    return 0;
}

void CLadderCellEdit::OnMaxText()
{
    m_bTextCut = TRUE;
}

void CLadderCellEdit::StoreValue()
{
    BYTE* record = LadderList().Record(m_nItem);
    if (!record)
        return;
    CString text = GetWindowText();
    StoreDataRegValue(record, LadderList().m_bSignedDataRegs, text);
    if (text != GetWindowText()) {
        SetWindowText(text);
        LadderList().SetItemText(m_nItem, m_nSubItem, text);
    }
}

void CLadderCellEdit::EndEdit()
{
    if (!m_bCancel)
        StoreValue();
    CListCellEdit::EndEdit();
    if (LadderList().m_pCellEdit == this)
        LadderList().m_pCellEdit = nullptr;
}
