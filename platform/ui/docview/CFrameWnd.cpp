/*
 * Runs a frame window from loading its resources to deleting itself. The creation context passes
 * through Create to OnCreate, which makes the view before LoadFrame returns. Commands go to the
 * active view, then the frame, then the application, and menu items and bars take their state from
 * the same route. Closing first asks about unsaved changes, then either the document destroys the
 * frame or the frame destroys its own window. The object is deleted once its window is gone, so it
 * must come from new.
 */
#include "ui/docview/CFrameWnd.h"
#include "ui/CCmdUI.h"
#include "ui/docview/CControlBar.h"
#include "ui/docview/CCreateContext.h"
#include "ui/docview/CDocument.h"
#include "ui/docview/CStatusBar.h"
#include "ui/docview/CommandStrings.h"
#include "ui/docview/CView.h"
#include "ui/docview/CWinApp.h"
#include "ui/KeyState.h"
#include "ui/detail/UiBackend.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(0, 0, 800, 600);

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search starts at the parent, so a frame asking for its parent frame doesn't find itself;
    // without a window the result is null.
    for (HWND hWnd = m_hWnd ? m_hWnd->parent : nullptr; hWnd; hWnd = hWnd->parent) {
        if (CFrameWnd* frame = dynamic_cast<CFrameWnd*>(FromHandle(hWnd)))
            return frame;
    }
    return nullptr;
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    LoadTitle(nIDResource);
    if (m_menuDefault.LoadMenu(nIDResource))
        m_hMenuDefault = m_menuDefault.GetSafeHmenu();
    LoadAccelTable(nIDResource);
    // OnCreate and the view's creation run inside this call. When it fails, the object may already
    // have deleted itself in PostNcDestroy, so no member is touched before returning.
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, nullptr, 0, pContext))
        return FALSE;
    if (m_hMenuDefault)
        SetMenu(&m_menuDefault);
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

void CFrameWnd::LoadTitle(UINT nIDResource)
{
    CString title;
    title.LoadString(nIDResource);
    const int lineBreak = title.Find('\n');
    // The title is the first part of the descriptor: Editor\nDoc gives Editor, and a string
    // without a break is used whole.
    m_strTitle = lineBreak >= 0 ? title.Left(lineBreak) : title;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR, DWORD dwExStyle, CCreateContext* pContext)
{
    if (lpszWindowName && m_strTitle.IsEmpty())
        m_strTitle = lpszWindowName;
    return CreateEx(dwExStyle, lpszClassName ? lpszClassName : "FRAME", lpszWindowName, dwStyle, rect,
                    pParentWnd, 0, pContext);
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource)
{
    m_bHasAccel = m_accel.Load(nIDResource);
    return m_bHasAccel;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // This is the pContext given to Create. Returning -1 makes window creation fail, so a frame
    // whose view can't be made doesn't come up either.
    CCreateContext* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    return OnCreateClient(lpCreateStruct, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Without a context or a view class the frame has no view of its own, which counts as success.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    CWnd* view = dynamic_cast<CWnd*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    // A view that fails to come up deletes itself when its window goes.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, nID, pContext))
        return nullptr;
    return view;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* old = m_pViewActive;
    if (old == pViewNew)
        return;
    // Changed before either view is told, so a handler that asks the frame for its active view
    // gets the new one. The old view is told first, and null for pViewNew leaves no view active.
    m_pViewActive = pViewNew;
    if (bNotify && old)
        old->OnActivateView(FALSE, pViewNew, old);
    if (bNotify && pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

CFrameWnd* CFrameWnd::GetTopLevelFrame()
{
    CFrameWnd* frame = this;
    while (CFrameWnd* parent = frame->GetParentFrame())
        frame = parent;
    return frame;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    CView* view = GetActiveView();
    // A new frame may have no active view yet, so the window in the first pane is taken if it is a
    // CView.
    if (!view)
        view = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
    // Set without notice here, because the view is told of its activation below, after its initial
    // update.
    if (view && !GetActiveView())
        SetActiveView(view, FALSE);
    if (bMakeVisible) {
        // Sent rather than posted, so the views have handled their initial update before
        // ActivateFrame shows the window. With bMakeVisible FALSE neither this nor the activation
        // happens, and the caller has to see to both later.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        ActivateFrame();
        if (view)
            view->OnActivateView(TRUE, view, view);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    BringWindowToTop();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString title = m_strTitle;
    // GetActiveFrame returns this frame unless it is overridden; when it names another frame, that
    // frame's document gives the title.
    CDocument* document = GetActiveFrame() == this ? GetActiveDocument() : GetActiveFrame()->GetActiveDocument();
    // The title Editor and a document a.txt give Editor - a.txt; an empty frame title gives a.txt
    // alone. Without FWS_ADDTOTITLE the document isn't named.
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && document) {
        if (!title.IsEmpty())
            title += " - ";
        title += document->GetTitle();
    }
    if (m_hWnd && title != GetWindowText())
        SetWindowText(title);
}

// --- bars and layout ---------------------------------------------------------------

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    // Adding a bar twice has no effect; a second entry would take up room twice in RecalcLayout.
    if (std::find(m_bars.begin(), m_bars.end(), pBar) == m_bars.end())
        m_bars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), pBar), m_bars.end());
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* bar : m_bars) {
        if (UINT(bar->GetDlgCtrlID()) == nID)
            return bar;
    }
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

void CFrameWnd::DockControlBar(CControlBar*, UINT, LPCRECT)
{
    RecalcLayout();
}

void CFrameWnd::DelayRecalcLayout(BOOL bNotify)
{
    if (m_hWnd)
        RecalcLayout(bNotify);
}

// Top bars stack down from the top edge and bottom bars up from the bottom
// edge, in the order they were made; the view or MDI area takes the rest.
void CFrameWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd)
        return;
    // In an 800 by 600 client area, a top bar 30 high takes 0 to 30 and a bottom bar 20 high takes
    // 580 to 600, so the pane gets 30 to 580, which is 550 high. Hidden bars take no room.
    CRect free;
    GetClientRect(&free);
    for (CControlBar* bar : m_bars) {
        if (!bar->IsVisible())
            continue;
        const int height = bar->CalcFixedLayout(TRUE, TRUE).cy;
        if (bar->IsAlignedBottom()) {
            bar->MoveWindow(free.left, free.bottom - height, free.Width(), height, FALSE);
            free.bottom -= height;
        } else {
            bar->MoveWindow(free.left, free.top, free.Width(), height, FALSE);
            free.top += height;
        }
    }
    // Bars higher together than the client area would leave a negative height; the pane gets zero
    // instead.
    if (free.bottom < free.top)
        free.bottom = free.top;
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pane->MoveWindow(&free, TRUE);
    NotifyChanged(WC_BARS);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area, so the layout stays until the next size
    // arrives.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

CWnd* CFrameWnd::GetMessageBar() const
{
    return GetControlBar(AFX_IDW_STATUS_BAR);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    if (CStatusBar* bar = dynamic_cast<CStatusBar*>(GetMessageBar()))
        bar->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    SetMessageText(text);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage = CommandPrompt(nID);
}

void CFrameWnd::ShowCommandPrompt(UINT nID)
{
    CString prompt;
    if (nID != 0)
        GetMessageString(nID, prompt);
    if (CStatusBar* bar = dynamic_cast<CStatusBar*>(GetMessageBar()))
        bar->SetPrompt(prompt);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // Windows reports a closed menu as flags 0xFFFF with no menu handle. That case, a popup and a
    // separator all pass 0 on, which sets an empty prompt.
    const BOOL closed = nFlags == 0xFFFF && hSysMenu == nullptr;
    const BOOL command = !closed && !(nFlags & (MF_POPUP | MF_SEPARATOR));
    ShowCommandPrompt(command ? nItemID : 0);
}

// --- commands ----------------------------------------------------------------------------

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    // The first handler found ends the search, so a view can take over a command that the frame or
    // the application also handles.
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Only the top-level frame passes a command on to the application.
    CWinApp* app = AfxGetApp();
    return !(GetStyle() & WS_CHILD) && app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    for (CControlBar* bar : std::vector<CControlBar*>(m_bars)) {
        if (bar->IsVisible())
            bar->OnUpdateCmdUI(this, TRUE);
    }
}

void CFrameWnd::ShowMenu(CMenu* pMenu)
{
    if (pMenu && pMenu->GetSafeHmenu() && GetMenu() != pMenu) {
        SetMenu(pMenu);
        DrawMenuBar();
    }
}

void CFrameWnd::UpdateMenuItems(CMenu* pMenu)
{
    if (!pMenu)
        return;
    // The count is read again on each turn because an update handler may insert items. If the
    // handler for item 4 leaves m_nIndex at 7, the loop goes on at 8.
    for (UINT i = 0; i < pMenu->GetMenuItemCount(); ++i) {
        if (CMenu* popup = pMenu->GetSubMenu(int(i))) {
            UpdateMenuItems(popup);
            continue;
        }
        const UINT id = pMenu->GetMenuItemID(int(i));
        if (id == 0 || (pMenu->GetMenuState(i, MF_BYPOSITION) & MF_SEPARATOR))
            continue;
        CCmdUI state(id);
        state.m_nIndex = i;
        state.m_pMenu = pMenu;
        state.DoUpdate(this, m_bAutoMenuEnable);
        if (state.m_bEnableChanged)
            pMenu->EnableMenuItem(i, MF_BYPOSITION | (state.m_bEnabled ? MF_ENABLED : MF_GRAYED));
        if (state.m_bCheckChanged)
            pMenu->CheckMenuItem(i, MF_BYPOSITION | (state.m_nCheck ? MF_CHECKED : MF_UNCHECKED));
        if (state.m_bTextChanged) {
            // Read after the enabling and checking above, since ModifyMenu sets the flags anew and
            // would otherwise drop both.
            const UINT flags = pMenu->GetMenuState(i, MF_BYPOSITION);
            pMenu->ModifyMenu(i, MF_BYPOSITION | flags, id, state.m_strText);
        }
        // A handler that put items of its own in (the recent files) points
        // at the last of them: they are its, not asked about again.
        i = std::max(i, state.m_nIndex);
    }
}

BOOL CFrameWnd::ExecuteCommand(UINT nID)
{
    CCmdUI state(nID);
    state.DoUpdate(this, m_bAutoMenuEnable);
    // The same update handlers as for the menu are asked first, so a command that is greyed there
    // can't be run by its key.
    if (state.m_bEnableChanged && !state.m_bEnabled)
        return FALSE;
    // Sent, so the command has finished on return. It may have closed and deleted this frame,
    // which is why no member is used afterwards.
    SendMessage(WM_COMMAND, nID);
    return TRUE;
}

namespace {
// Keys typed in a dialog or another window of its own above the frame
// belong to that window (Ctrl+C copies the field's text, Delete edits it),
// not to the frame's commands.
BOOL InsideOwnTopLevel(HWND target, HWND frame)
{
    // Climbs from the key's target towards the frame; a popup window met before the frame is one
    // that keeps its keys. A null target gives FALSE.
    for (HWND hWnd = target; hWnd && hWnd != frame; hWnd = hWnd->parent) {
        if (hWnd->style & WS_POPUP)
            return TRUE;
    }
    return FALSE;
}
}

BOOL CFrameWnd::TranslateAccelerator(const MSG& msg)
{
    if (!m_bHasAccel || InsideOwnTopLevel(msg.hwnd, m_hWnd))
        return FALSE;
    WORD command = 0;
    // Windows sends WM_SYSKEYDOWN for keys pressed with Alt, so both messages are needed to find
    // Alt combinations.
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        BYTE modifiers = 0;
        // A negative value means the key is down. Ctrl+S therefore looks up the key S with
        // FCONTROL alone, and holding Shift as well makes it a different combination.
        if (GetKeyState(VK_SHIFT) < 0)
            modifiers |= FSHIFT;
        if (GetKeyState(VK_CONTROL) < 0)
            modifiers |= FCONTROL;
        if (GetKeyState(VK_MENU) < 0)
            modifiers |= FALT;
        command = m_accel.FindVirtualKey(UINT(msg.wParam), modifiers);
    } else if (msg.message == WM_CHAR) {
        command = m_accel.FindCharacter(UINT(msg.wParam));
    }
    if (command == 0)
        return FALSE;
    // The top-level frame runs the command even if the key table belongs to a child frame. The key
    // counts as used even when the command is disabled, so it isn't handled further as typing.
    GetTopLevelFrame()->ExecuteCommand(command);
    return TRUE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    return TranslateAccelerator(*pMsg);
}

// --- closing ------------------------------------------------------------------------------

void CFrameWnd::OnClose()
{
    CDocument* document = GetActiveDocument();
    if (document && !document->CanCloseFrame(this))
        return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // An active document has already been asked about by CanCloseFrame; without one, all open
        // documents are asked here, and one refusal keeps the program open.
        if (!document && !app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        // Closing a single-document program's document takes its frame,
        // this one, with it: the object may be gone now.
        if (app->m_pMainWnd != this)
            return;
    } else if (document && document->m_bAutoDelete) {
        // Counts views that sit in a frame, so two views in one frame make 2. In that case just
        // the window is destroyed below, and the document goes when its last view leaves the list.
        int framesShowingIt = 0;
        POSITION pos = document->GetFirstViewPosition();
        while (pos) {
            CView* view = document->GetNextView(pos);
            framesShowingIt += view->GetParentFrame() ? 1 : 0;
        }
        if (framesShowingIt <= 1) {
            // This destroys the frame along with the document, so returning is all that may
            // follow; DestroyWindow below would act on a deleted object.
            document->OnCloseDocument();
            return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // Destroying a bar calls RemoveControlBar through its OnDestroy, which changes m_bars, so the
    // loop walks a copy.
    for (CControlBar* bar : std::vector<CControlBar*>(m_bars)) {
        if (bar->m_hWnd)
            bar->DestroyWindow();
    }
    m_bars.clear();
    CWnd::OnDestroy();
}

// Runs after the window's last message. Whoever holds a pointer to the frame must not delete it or
// use it after the window is destroyed.
void CFrameWnd::PostNcDestroy()
{
    delete this;
}
