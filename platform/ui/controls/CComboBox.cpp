#include "ui/controls/CComboBox.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNAMIC(CComboBox, CStringListCtrl)

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("COMBOBOX", "", dwStyle, rect, pParentWnd, nID);
}

void CComboBox::ResetContent()
{
    CStringListCtrl::ResetContent();
    if (m_hWnd) {
        m_hWnd->text.Empty();
        NotifyChanged(WC_TEXT);
    }
}

int CComboBox::SetCurSel(int nSelect)
{
    if (CStringListCtrl::SetCurSel(nSelect) == CB_ERR && nSelect != -1)
        return CB_ERR;
    m_hWnd->text = nSelect == -1 ? CString() : Items().texts[size_t(nSelect)];
    NotifyChanged(WC_TEXT);
    return nSelect;
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    CString text;
    return GetLBText(nIndex, text);
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    m_bDropped = bShowIt;
}

BOOL CComboBox::LimitText(int nMaxChars)
{
    if (!m_hWnd)
        return FALSE;
    m_hWnd->edit.limit = nMaxChars;
    return TRUE;
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        NotifyParent(CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(CBN_KILLFOCUS);
        return 0;
    default:
        return CStringListCtrl::DefWindowProc(message, wParam, lParam);
    }
}
