#pragma once
// A list of texts with one current item (or several selected items with
// LBS_MULTIPLESEL / LBS_EXTENDEDSEL), each with a data value.
#include "ui/controls/CStringListCtrl.h"

class CListBox : public CStringListCtrl {
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetText(int nIndex, CString& rString) const { return ItemText(nIndex, rString); }
    int GetTextLen(int nIndex) const;
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);

protected:
    BOOL IsSorted() const override { return (GetStyle() & LBS_SORT) != 0; }
};
