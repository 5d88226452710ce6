// The view as a window of its frame: its place in the document template,
// its scroll area and the way the frames and the document leave its run
// modes.
#include "document/CTamblePCDoc.h"
#include "fbd_app_ids.h"
#include "view/CTamblePCView.h"
#include "blocks/CItemBase.h"

#include "ui/CMenu.h"
#include "ui/docview/CWinApp.h"

IMPLEMENT_DYNCREATE(CTamblePCView, CScrollView)

BEGIN_MESSAGE_MAP(CTamblePCView, CScrollView)
    ON_COMMAND(ID_SELECT_MODEL, OnSelectModel)
    ON_COMMAND(ID_LINK_COM_PORT, OnLinkComPort)
    ON_COMMAND(ID_MODULE_LANGUAGE, OnModuleLanguage)
    ON_UPDATE_COMMAND_UI(ID_MODULE_LANGUAGE, OnUpdateModuleLanguage)
    ON_COMMAND(ID_SET_RTC, OnSetRtc)
    ON_UPDATE_COMMAND_UI(ID_SET_RTC, OnUpdateSetRtc)
    ON_COMMAND(ID_OPTION_MASK, OnOptionMask)
    ON_COMMAND(ID_SET_ID, OnSetId)
    ON_UPDATE_COMMAND_UI(ID_SET_ID, OnUpdateSetId)
    ON_COMMAND(ID_PASSWORD, OnPassword)
    ON_UPDATE_COMMAND_UI(ID_PASSWORD, OnUpdatePassword)
    ON_UPDATE_COMMAND_UI(ID_SELECT_MODEL, OnUpdateSelectModel)
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_COMMAND(ID_SIMULATOR, OnSimulator)
    ON_WM_MOUSEWHEEL()
    ON_COMMAND(ID_ZOOM_IN, OnZoomIn)
    ON_UPDATE_COMMAND_UI(ID_ZOOM_IN, OnUpdateZoomIn)
    ON_COMMAND(ID_ZOOM_OUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(ID_ZOOM_OUT, OnUpdateZoomOut)
    ON_COMMAND(ID_ZOOM_BACK, OnZoomBack)
    ON_UPDATE_COMMAND_UI(ID_ZOOM_BACK, OnUpdateZoomBack)
    ON_COMMAND(ID_GRID_DOT, OnGridDot)
    ON_UPDATE_COMMAND_UI(ID_GRID_DOT, OnUpdateGridDot)
END_MESSAGE_MAP()

CTamblePCDoc* CTamblePCView::GetDocument() const
{
    return static_cast<CTamblePCDoc*>(m_pDocument);
}

void CTamblePCView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, GetSheetSize());
}

void CTamblePCView::ClearRunDisplay()
{
    for (CItemBase* item : m_Items.m_items) {
        item->m_bSimShow = 0;
        item->m_bMonitorShow = 0;
    }
    for (CWire& wire : m_Wires.m_wires) {
        wire.m_bSimShow = 0;
        wire.m_bMonitorShow = 0;
    }
    Invalidate(TRUE);
}

void CTamblePCView::OnMonitor()
{
    if (!m_bMonitoring)
        return;
    KillTimer(TIMER_MONITOR_POLL);
    KillTimer(TIMER_PANEL_BLINK);
    KillTimer(TIMER_MONITOR_SLOW);
    m_bMonitoring = 0;
    ClearRunDisplay();
    // The child frame greyed some of the menu bar while monitoring.
    CWnd* mainWnd = AfxGetMainWnd();
    if (CMenu* menu = mainWnd ? mainWnd->GetMenu() : nullptr) {
        for (UINT position = 0; position < menu->GetMenuItemCount(); ++position)
            menu->EnableMenuItem(position, MF_BYPOSITION | MF_ENABLED);
        mainWnd->DrawMenuBar();
    }
}
