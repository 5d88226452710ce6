// The view as a window of its frame: its place in the document template,
// its scroll area and the way the frames and the document leave its run
// modes.
#include "app/CMainFrame.h"
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"
#include "blocks/CItemBase.h"
#include "diagram/Globals.h"
#include "view/editing/AlignMessageMap.h"
#include "view/editing/ClipboardMessageMap.h"
#include "view/find/FindMessageMap.h"
#include "view/editing/PaletteMessageMap.h"
#include "view/modes/ModesMessageMap.h"
#include "view/editing/PressMessageMap.h"
#include "view/properties/PropertiesMessageMap.h"
#include "view/transfer/WriteMessageMap.h"
#include "view/toolwindows/SimToolsMessageMap.h"

#include "ui/CMenu.h"
#include "ui/docview/CWinApp.h"

// Lets the document template create the view by its class, which needs a constructor without
// arguments.
IMPLEMENT_DYNCREATE(CTamblePCView, CScrollView)

BEGIN_MESSAGE_MAP(CTamblePCView, CScrollView)
    ON_COMMAND(ID_SELECT_MODEL, OnSelectModel)
    ON_COMMAND(ID_LINK_COM_PORT, OnLinkComPort)
    ON_COMMAND(ID_MODULE_LANGUAGE, OnModuleLanguage)
    ON_COMMAND(ID_READ, OnRead)
    ON_UPDATE_COMMAND_UI(ID_MODULE_LANGUAGE, OnUpdateModuleLanguage)
    ON_COMMAND(ID_SET_RTC, OnSetRtc)
    ON_UPDATE_COMMAND_UI(ID_SET_RTC, OnUpdateSetRtc)
    ON_COMMAND(ID_OPTION_MASK, OnOptionMask)
    ON_COMMAND(ID_SET_ID, OnSetId)
    ON_UPDATE_COMMAND_UI(ID_SET_ID, OnUpdateSetId)
    ON_COMMAND(ID_PASSWORD, OnPassword)
    ON_UPDATE_COMMAND_UI(ID_PASSWORD, OnUpdatePassword)
    ON_UPDATE_COMMAND_UI(ID_SELECT_MODEL, OnUpdateSelectModel)
    ON_COMMAND(ID_HMI_TEXT, OnHmiText)
    ON_UPDATE_COMMAND_UI(ID_HMI_TEXT, OnUpdateHmiText)
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_COMMAND(ID_SIMULATOR, OnSimulator)
    ON_COMMAND(ID_MONITOR, OnMonitor)
    ON_UPDATE_COMMAND_UI(ID_MONITOR, OnUpdateMonitor)
    ON_WM_MOUSEWHEEL()
    ON_WM_SIZE()
    ON_COMMAND(ID_ZOOM_IN, OnZoomIn)
    ON_UPDATE_COMMAND_UI(ID_ZOOM_IN, OnUpdateZoomIn)
    ON_COMMAND(ID_ZOOM_OUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(ID_ZOOM_OUT, OnUpdateZoomOut)
    ON_COMMAND(ID_ZOOM_BACK, OnZoomBack)
    ON_UPDATE_COMMAND_UI(ID_ZOOM_BACK, OnUpdateZoomBack)
    ON_COMMAND(ID_TITLE_BLOCK, OnTitleBlock)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND(ID_GRID_DOT, OnGridDot)
    ON_UPDATE_COMMAND_UI(ID_GRID_DOT, OnUpdateGridDot)
    // Palette, tools and the placing press.
    // The left press, connecting, dragging and the rubber band.
    PRESS_MESSAGE_ENTRIES
    PALETTE_MESSAGE_ENTRIES
    // Selection, delete, undo and redo.
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
    ON_COMMAND(ID_EDIT_DELETE, OnEditDelete)
    ON_UPDATE_COMMAND_UI(ID_EDIT_DELETE, OnUpdateEditDelete)
    ON_COMMAND(ID_EDIT_DELETE_ITEMS, OnEditDelete)
    ON_UPDATE_COMMAND_UI(ID_EDIT_DELETE_ITEMS, OnUpdateEditDeleteKey)
    ON_COMMAND(ID_DELETE_ALL_COMMENTS, OnDeleteAllComments)
    ON_UPDATE_COMMAND_UI(ID_DELETE_ALL_COMMENTS, OnUpdateDeleteAllComments)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
    // Cut, copy, paste and the context menus.
    CLIPBOARD_MESSAGE_ENTRIES
    // Block and comment properties.
    PROPERTIES_MESSAGE_ENTRIES
    // Aligning the selection.
    ALIGN_MESSAGE_ENTRIES
    // Find.
    FIND_MESSAGE_ENTRIES
    // Run modes, tool windows, Page Format and enabling by run mode.
    MODES_MESSAGE_ENTRIES
    // Writing the program into the linked relay.
    WRITE_MESSAGE_ENTRIES
    // The simulation's tool windows.
    SIM_TOOLS_MESSAGE_ENTRIES
END_MESSAGE_MAP()

CTamblePCDoc* CTamblePCView::GetDocument() const
{
    // The cast is unchecked, so the view must be attached only to a CTamblePCDoc; a null
    // m_pDocument comes back as null, which OnActivateView tests for.
    return static_cast<CTamblePCDoc*>(m_pDocument);
}

void CTamblePCView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    // A scroll view needs sizes before its first paint; DrawDiagram later replaces these with ones
    // that fit the window.
    SetScrollSizes(MM_TEXT, GetSheetSize());
    CreateAnalogTempTool();
    m_History.ResetHistory();
    // The framework can call OnInitialUpdate again on the same view, so the tooltip is created
    // only while it has no window.
    if (!m_ToolTip.GetSafeHwnd() && m_ToolTip.Create(this)) {
        m_ToolTip.Activate(TRUE);
        m_ToolTip.SetTipBkColor(RGB(255, 255, 0));
    }
}

// RecalcLayout can resize the view before it returns, so the flag is set while OnSize runs for a
// layout change made here. A resize outside this call finds it clear and drops the kept place.
void CTamblePCView::RecalcFrameLayout(CMainFrame& frame)
{
    m_bKeepingSheetPlace = true;
    frame.RecalcLayout();
    m_bKeepingSheetPlace = false;
}

void CTamblePCView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    const CSize client(cx, cy);
    // A place is kept only for the diagram and only while margins can show. A client of 0 by 0
    // shows none and so drops the place too.
    if (!m_bKeepingSheetPlace || m_bKeyPadMode || !ShowsSheetMargins(client)) {
        m_SheetPlace.Forget();
        return;
    }
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    CPoint scroll;
    // Keep comes first because GetScrollSizeFor depends on the sheet's offset, and the new range
    // must stand before ScrollToPosition, which is limited by it.
    if (m_SheetPlace.Keep(origin, client, GetSheetSize(), scroll)) {
        SetScrollSizes(MM_TEXT, GetScrollSizeFor(client));
        ScrollToPosition(scroll);
    }
}

// Reverses the mapping used for drawing, where a window position is the offset plus the diagram
// position times zoom, less the scroll. With client x 250, scroll 50, offset 100 and zoom 0.5 the
// result is (300 - 100) / 0.5 = 400. The cast cuts toward zero, so a point just left of or above
// the sheet can come out as 0.
CPoint CTamblePCView::ClientToDiagram(CPoint client)
{
    CRect area;
    GetClientRect(&area);
    const CPoint offset = GetSheetOffset(CSize(area.Width(), area.Height()));
    const CPoint logical = client + GetScrollPosition();
    return CPoint(int(float(logical.x - offset.x) / m_fZoom),
                  int(float(logical.y - offset.y) / m_fZoom));
}

BOOL CTamblePCView::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip sees the message before the base class can consume it; until its window exists
    // there is nothing to relay to.
    if (m_ToolTip.GetSafeHwnd())
        m_ToolTip.RelayEvent(pMsg);
    return CScrollView::PreTranslateMessage(pMsg);
}

void CTamblePCView::Redraw(BOOL bErase)
{
    Invalidate(bErase);
}

void CTamblePCView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    // The block limit is one global, so the view being activated must load the limit of its own
    // document's model family, or the limit of the document active before would stay in force.
    if (bActivate && GetDocument())
        g_nBlockLimit = BlockLimitOfFamily(GetDocument()->m_nModelFamily);
    // Run modes: the frame's bars and status panes show this view's state.
    if (bActivate && pActivateView == this)
        WriteStatusPanes();
}
