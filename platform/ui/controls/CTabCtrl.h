#pragma once
// A row of tabs with one current tab; the user's choice reaches the parent
// as WM_NOTIFY TCN_SELCHANGE (the backend calls SelectTabByUser).
#include "ui/CWnd.h"

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int InsertItem(int nItem, LPCTSTR lpszItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    CString GetItemText(int nItem) const;
    int GetCurSel() const;
    int SetCurSel(int nItem);  // returns the previous tab, or -1
    // A tab chosen by the user: selects it and tells the parent.
    void SelectTabByUser(int nItem);
};
