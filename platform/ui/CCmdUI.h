#pragma once
// The state an update handler gives one command's menu item, toolbar button
// or status pane. The owner of the item fills m_nID, asks the command route
// with DoUpdate and shows what the handler set.
#include "core/CString.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    explicit CCmdUI(UINT id = 0) : m_nID(id) {}

    void Enable(BOOL bOn = TRUE);
    void SetCheck(int nCheck = 1);  // 0 unchecked, 1 checked, 2 indeterminate
    void SetRadio(BOOL bOn = TRUE);
    void SetText(LPCTSTR lpszText);

    // Asks `target` (which routes further) for the state of m_nID. Without an
    // update handler the item is enabled when a command handler exists, and
    // disabled when none does and `bDisableIfNoHandler` is set. TRUE when an
    // update handler ran.
    BOOL DoUpdate(CCmdTarget* target, BOOL bDisableIfNoHandler);

    UINT m_nID;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;   // the menu of a menu item, else nullptr
    CWnd* m_pOther = nullptr;   // the bar of a toolbar button or pane

    // What the handlers set; the owner applies it.
    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;
    int m_nCheck = 0;
    BOOL m_bCheckChanged = FALSE;
    BOOL m_bRadio = FALSE;
    CString m_strText;
    BOOL m_bTextChanged = FALSE;
};
