#pragma once
// A frame: a window with a title, a menu, accelerators, control bars along
// its edges and a view (or, in an MDI frame, the child frames) in the rest.
// Commands reach the active view first (and its document), then the frame,
// then, for a top-level frame, the application.
#include "core/ResAcceleratorTable.h"
#include "ui/CMenu.h"
#include "ui/CWnd.h"

#include <vector>

class CControlBar;
class CDocument;
class CView;
struct CCreateContext;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame with the title (string nIDResource up to its first
    // line break), menu and accelerators of that id; FALSE when the window
    // cannot be created.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

    // --- view and document ----------------------------------------------------
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame commands go to: the active MDI child of an MDI frame, else this.
    virtual CFrameWnd* GetActiveFrame();
    CFrameWnd* GetTopLevelFrame();
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // Sends the initial update to the frame's views and shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : ""; }
    CString GetTitle() const { return m_strTitle; }

    // --- bars and layout -------------------------------------------------------
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    CControlBar* GetControlBar(UINT nID) const;
    const std::vector<CControlBar*>& GetControlBars() const { return m_bars; }
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    // Pane 0 of the status bar.
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    CWnd* GetMessageBar() const;
    // The prompt of a command: its string up to the line break (the tool
    // tip follows the break); empty when the command has no string.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    // Shows the prompt of a command in pane 0 over the pane's text; 0, or a
    // command without a prompt, shows the pane's own text again.
    void ShowCommandPrompt(UINT nID);
    // A menu item highlighted (its id and MF_ flags) shows its prompt; a
    // pop-up, a separator or the menu closing (nFlags 0xFFFF with no system
    // menu) ends it.
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);

    // --- command states --------------------------------------------------------------
    // Updates the bars' buttons and panes from the update handlers (the
    // backend calls it when the program is idle).
    void OnIdleUpdateCmdUI();
    // Updates the items of a menu before it opens.
    void UpdateMenuItems(CMenu* pMenu);
    // Puts a loaded menu on the frame's menu bar unless it is there already.
    void ShowMenu(CMenu* pMenu);
    // A menu item, toolbar button or accelerator chosen: runs the command
    // when its update handler leaves it enabled. FALSE when it is disabled.
    BOOL ExecuteCommand(UINT nID);
    BOOL LoadAccelTable(UINT nIDResource);
    const ResAcceleratorTable* GetAccelerators() const { return m_bHasAccel ? &m_accel : nullptr; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();

    BOOL m_bAutoMenuEnable = TRUE;
    CMenu m_menuDefault;
    HMENU m_hMenuDefault = nullptr;
    UINT m_nIDHelp = 0;

protected:
    // The frame title from string nIDResource, up to its first line break.
    void LoadTitle(UINT nIDResource);
    // Translates a key message through the frame's accelerators.
    BOOL TranslateAccelerator(const MSG& msg);

    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    std::vector<CControlBar*> m_bars;
    ResAcceleratorTable m_accel;
    BOOL m_bHasAccel = FALSE;
    DWORD m_dwDockStyle = 0;

    DECLARE_MESSAGE_MAP()
};
