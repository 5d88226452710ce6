#pragma once
// What list boxes and combo boxes share: a list of texts, each with a data
// value, one current item, sorted insertion when the control's style asks.
#include "ui/CWnd.h"
#include "ui/detail/ItemListOps.h"

class CStringListCtrl : public CWnd {
    DECLARE_DYNAMIC(CStringListCtrl)
public:
    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    virtual void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // Makes an item current (-1: none); LB_ERR when out of range.
    virtual int SetCurSel(int nSelect);
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
    // The first item after nStartAfter that begins with the text, case-blind.
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);

protected:
    CStringListCtrl() = default;
    // The text of an item into rString; its length, or LB_ERR.
    int ItemText(int nIndex, CString& rString) const;
    virtual BOOL IsSorted() const = 0;
    ItemListState& Items() const { return m_hWnd->items; }
};
