#include "edits/CListNumberEdit.h"
#include "edits/CEditableListCtrl.h"
#include "edits/ListCellEditing.h"

#include "ui/CClientDC.h"
#include "ui/KeyState.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CListNumberEdit, CInPlaceCellEdit)

BEGIN_MESSAGE_MAP(CListNumberEdit, CInPlaceCellEdit)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {
const UINT kEnter = 13;
const UINT kEscape = 27;
const int kTextMargin = 5;

// Enter and Esc pressed: the keys that end an edit.
BOOL EndsEdit(const MSG* msg)
{
    return msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE);
}

BOOL IsCtrlDown()
{
    return GetKeyState(VK_CONTROL) < 0;
}
}  // namespace

CListNumberEdit::CListNumberEdit(CEditableListCtrl* pList, int nItem, int nSubItem, const CString& strInitText)
    : CInPlaceCellEdit(nItem, nSubItem, strInitText), m_pList(pList)
{
}

// Padding to the text limit in modes 1 to 3; other modes, and an editor
// without a limit, keep the text as typed.
CString CListNumberEdit::AlignedText() const
{
    CString text = GetWindowText();
    if (m_nAlign < 1 || m_nAlign > 3 || m_hWnd->edit.limit <= 0)
        return text;
    const int limit = m_hWnd->edit.limit;
    text.Trim();
    if (m_nAlign == 1) {
        while (text.GetLength() < limit)
            text += ' ';
    } else if (m_nAlign == 2) {
        while (text.GetLength() < limit)
            text.Insert(0, ' ');
    } else if (m_nAlign == 3) {
        while (text.GetLength() < limit - 1)
            text = " " + text + " ";
        if (text.GetLength() < limit)
            text.Insert(0, ' ');
    }
    return text;
}

void CListNumberEdit::EndEdit()
{
    CString text = AlignedText();
    SendEndLabelEdit(*m_pList, UINT_PTR(GetDlgCtrlID()), m_nItem, m_nSubItem, m_bEscape ? nullptr : &text);
}

// Opens the editor on another row of the same column; when the list
// refuses, this editor stays. On success this editor is gone on return.
void CListNumberEdit::MoveToRow(int nItem)
{
    m_pList->EditSubItem(nItem, m_nSubItem);
}

void CListNumberEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const BOOL ctrl = IsCtrlDown();
    if (nChar == VK_UP) {
        if (m_nItem > 0)
            MoveToRow(m_nItem - 1);
        return;
    }
    if (nChar == VK_DOWN) {
        MoveToRow(m_nItem + 1);
        return;
    }
    if (ctrl && nChar == VK_HOME) {
        MoveToRow(0);
        return;
    }
    if (ctrl && nChar == VK_END) {
        MoveToRow(m_pList->GetItemCount() - 1);
        return;
    }
    if (ctrl && (nChar == 'C' || nChar == 'V')) {
        if (CWnd* owner = m_pList->GetOwner())
            owner->SendMessage(WM_KEYDOWN, nChar, 0);
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CListNumberEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const int perPage = m_pList->GetCountPerPage();
    if (nChar == VK_PRIOR)
        MoveToRow(std::max(m_nItem - perPage, 0));
    else if (nChar == VK_NEXT)
        MoveToRow(std::min(m_nItem + perPage, m_pList->GetItemCount() - 1));
    else
        CEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CListNumberEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == '0' || nChar == '1') {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        WidenToText();
    } else if (nChar == kEnter) {
        EndEdit();
        // Column 0 is never edited, so the editor stays on its cell.
        m_pList->EditSubItem(m_nItem + 1, 0);
    } else if (nChar == kEscape) {
        m_bEscape = TRUE;
        m_pList->SetFocus();
    }
}

void CListNumberEdit::WidenToText()
{
    CClientDC dc(this);
    CFont* font = m_pList->GetFont();
    CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
    const int needed = dc.GetTextExtent(GetWindowText()).cx + kTextMargin;
    if (oldFont)
        dc.SelectObject(oldFont);
    CRect editor, client;
    GetWindowRect(&editor);
    m_pList->ScreenToClient(&editor);
    m_pList->GetClientRect(&client);
    if (needed <= editor.Width())
        return;
    const int width = std::min(needed, int(client.right) - int(editor.left));
    MoveWindow(editor.left, editor.top, width, editor.Height());
}

UINT CListNumberEdit::OnGetDlgCode()
{
    return CEdit::OnGetDlgCode() | DLGC_WANTARROWS | DLGC_WANTTAB;
}

// While it is open the editor also keeps Enter and Esc, which end its
// edit: the dialog around the list must not take them for its default
// button or its cancel. (Asked with the key's message, as a dialog asks.)
LRESULT CListNumberEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PASTE) {
        if (CWnd* owner = m_pList->GetOwner())
            owner->SendMessage(WM_PASTE, wParam, lParam);
    }
    const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
    if (message == WM_GETDLGCODE && EndsEdit(reinterpret_cast<const MSG*>(lParam)))
        return result | DLGC_WANTMESSAGE;
    return result;
}
