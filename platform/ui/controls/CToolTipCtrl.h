#pragma once
// A tip window over parts of other windows. The layer keeps the tools and
// their texts; a backend shows the tip of the tool under the pointer.
#include "ui/CWnd.h"

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    struct Tool {
        HWND window;
        UINT id;
        CRect rect;
        CString text;
    };

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool = nullptr, UINT nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT nIDTool = 0);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT nIDTool = 0);
    void Activate(BOOL bActivate);
    BOOL IsActive() const { return m_bActive; }
    void SetTipBkColor(COLORREF clr) { m_crBackground = clr; }
    void SetTipTextColor(COLORREF clr) { m_crText = clr; }
    COLORREF GetTipBkColor() const { return m_crBackground; }
    COLORREF GetTipTextColor() const { return m_crText; }
    void RelayEvent(MSG* pMsg);
    void Pop();
    const std::vector<Tool>& GetTools() const { return m_tools; }

private:
    Tool* FindTool(CWnd* pWnd, UINT nIDTool);

    std::vector<Tool> m_tools;
    BOOL m_bActive = TRUE;
    COLORREF m_crBackground = RGB(255, 255, 225);
    COLORREF m_crText = RGB(0, 0, 0);
};
