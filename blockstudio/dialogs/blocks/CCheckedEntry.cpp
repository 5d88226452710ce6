/*
 * Checks an edit after each change and restores the last accepted text on refusal. OnChange first
 * normalises the text, then judges that form, and stores it only if it passes.
 */
#include "dialogs/blocks/CCheckedEntry.h"

#include "ui/controls/CEdit.h"

CEdit* CCheckedEntry::FindEdit(CWnd* pDialog) const
{
    return pDialog ? static_cast<CEdit*>(pDialog->GetDlgItem(m_nIDC)) : nullptr;
}

void CCheckedEntry::GiveRoom(CWnd* pDialog) const
{
    const CString widest = WidestText();
    if (CEdit* edit = FindEdit(pDialog); edit && !widest.IsEmpty())
        edit->SetWidestText(widest);
}

void CCheckedEntry::PutText(CEdit* pEdit, const CString& text)
{
    // SetWindowText raises EN_CHANGE while it runs; the flag makes that nested OnChange return at
    // once.
    m_bPutting = true;
    pEdit->SetWindowText(text);
    m_bPutting = false;
}

void CCheckedEntry::OnChange(CWnd* pDialog)
{
    CEdit* edit = FindEdit(pDialog);
    if (m_bPutting || !edit)
        return;
    int start = 0, caret = 0;
    // Taken before any text is put, since replacing the text loses the caret.
    edit->GetSel(start, caret);
    const CString typed = edit->GetWindowText();
    const CString text = Normalise(typed);
    if (IsAcceptable(text)) {
        if (text != typed) {
            PutText(edit, text);
            edit->SetSel(caret, text.GetLength());
        }
        m_strAccepted = text;
        return;
    }
    // Before anything is accepted or seeded this empties the edit.
    PutText(edit, m_strAccepted);
    if (SelectAllOnRefusal())
        edit->SetSel(0, -1);
    else
        edit->SetSel(caret, m_strAccepted.GetLength());
}
