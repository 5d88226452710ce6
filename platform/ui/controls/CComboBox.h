#pragma once
// A drop-down list of texts; the window text is the edit part (or, for
// CBS_DROPDOWNLIST, the chosen item's text).
#include "ui/controls/CStringListCtrl.h"

class CComboBox : public CStringListCtrl {
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void ResetContent() override;
    // Makes an item current and shows its text (-1: none); CB_ERR when out
    // of range.
    int SetCurSel(int nSelect) override;
    int GetLBText(int nIndex, CString& rString) const { return ItemText(nIndex, rString); }
    int GetLBTextLen(int nIndex) const;
    // Opens or closes the list; the layer keeps the state the program set.
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const { return m_bDropped; }
    BOOL LimitText(int nMaxChars);

protected:
    // Gaining and losing the focus is told to the parent (CBN_SETFOCUS,
    // CBN_KILLFOCUS).
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL IsSorted() const override { return (GetStyle() & CBS_SORT) != 0; }

private:
    BOOL m_bDropped = FALSE;
};
