#pragma once
// The status bar: a row of text panes, each named by an indicator id whose
// string gives the pane's first text and width (ID_SEPARATOR: an empty
// pane, the first one usually for messages).
#include "ui/docview/CControlBar.h"

#include <vector>

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    struct Pane {
        UINT id;
        UINT style;
        int width;
        CString text;
    };

    static const int kAverageCharWidth = 7;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return int(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    const std::vector<Pane>& GetPanes() const { return m_panes; }

    // A command's prompt, shown in pane 0 over the pane's own text while a
    // menu item is highlighted or the pointer rests on a button; an empty
    // prompt shows the pane's text again. The pane's text stays what the
    // program set (a file name is not lost to a prompt).
    void SetPrompt(const CString& prompt);
    const CString& GetPrompt() const { return m_strPrompt; }
    // What the pane shows now: the prompt over pane 0, else the pane's text.
    CString GetShownText(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

private:
    BOOL IsPane(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }
    std::vector<Pane> m_panes;
    CString m_strPrompt;
};
