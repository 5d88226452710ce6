#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/Globals.h"
#include "link/CLinkPort.h"
#include "app/AppGlobals.h"
#include "hmi/MenuGlyphs.h"
#include "protocol/CRelayProtocol.h"
#include "fbd_resource_ids.h"

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/ScreenCaps.h"

#include <algorithm>
#include <iterator>

namespace {

const int kSmallFontsDpi = 96;

// Key Pad mode scrolls over the panel picture drawn for the screen: the
// two screen widths it was drawn for get their own extents.
CSize KeyPadExtent(int screenWidth, int screenHeight)
{
    if (screenWidth == 1024)
        return CSize(1020, 612);
    if (screenWidth == 800)
        return CSize(795, 445);
    return CSize(screenWidth, screenHeight);
}

}  // namespace

CTamblePCView::CTamblePCView()
    : m_pMemDC(new CDC), m_pMemBitmap(new CBitmap), m_nCurTool(BlockType::None),
      m_fZoom(kDefaultZoom), m_pPendingItem(nullptr), m_bInsertMode(0)
{
    m_pPanel = std::make_unique<CBlockRelayPanel>(*this);
    const CSize panel = KeyPadExtent(ScreenDeviceCaps(HORZRES), ScreenDeviceCaps(VERTRES));
    Panel().m_nPanelCx = panel.cx;
    Panel().m_nPanelCy = panel.cy;
    m_bLargeFonts = ScreenDeviceCaps(LOGPIXELSX) > kSmallFontsDpi;
    CString edition;
    edition.LoadString(IDS_EDITION_WORD);
    LoadMenuGlyphs(g_pFontFile, edition == CRelayProtocol::kAlternateBrandWord, kMenuGlyphsPerRow, g_MenuGlyphs,
                   kMenuGlyphBytes);
    Panel().LoadPanelImages();
    m_History.ResetHistory();   // the empty diagram is the history's first baseline
}

// Another program's view may be the current one by now; it stays so.
CTamblePCView::~CTamblePCView()
{
    // A monitor tick would start a new worker, and a running worker writes
    // into this view: both end before anything of the view goes.
    for (UINT_PTR timer : {UINT_PTR(TIMER_MONITOR_POLL), UINT_PTR(TIMER_MONITOR_START), UINT_PTR(TIMER_MONITOR_PAINT),
                           UINT_PTR(TIMER_MONITOR_SLOW)})
        KillTimer(timer);
    m_PollCycle.StopMonitorWorker();
    // No exchange may reach a view that is gone: the link it made ends here.
    if (g_LinkPort.GetLinkedView() == &m_LinkedView) {
        g_LinkPort.SetLinkedView(nullptr);
        g_LinkPort.Close();
    }
    if (g_pView == this)
        g_pView = nullptr;
    DeleteBlocks();
    m_History.DiscardItemSnapshots();
}

void CTamblePCView::CreateAnalogTempTool()
{
    CAnalogTempToolDlg& tool = *m_pAnalogTempDlg;
    if (tool.GetSafeHwnd())
        return;
    tool.m_pView = this;
    if (!tool.Create(CAnalogTempToolDlg::IDD, nullptr))
        return;
    tool.ShowWindow(SW_HIDE);
    CRect view;
    GetWindowRect(&view);
    m_rcToolWindow.MoveToPlace(CToolWindowRects::TempTool, tool,
                               CPoint(view.left + 10, view.top + view.Height() / 2 + 50));
}

// The view owns its blocks and a block made for the armed tool until it is
// placed in the list.
void CTamblePCView::DeleteBlocks()
{
    DiscardPendingItem();
    FreeAllBlocks();
}

// Nothing the view or the panel keeps may point at a block that is gone:
// the armed tool's block and the panel's shown block are let go with it.
void CTamblePCView::FreeAllBlocks()
{
    for (CItemBase* item : m_Items.m_items) {
        if (item == m_pPendingItem)
            m_pPendingItem = nullptr;
        if (item == Panel().m_pPanelItem)
            Panel().m_pPanelItem = nullptr;
        delete item;
    }
    m_Items.Clear();
}

// A connection under way holds its first point as a place in the pin list,
// which may now be another block's pin: the gesture ends.
void CTamblePCView::ForgetDiagramPlaces()
{
    m_bConnecting = 0;
    m_bWaitFirstPin = 1;
    m_bDragWireEnd = 0;
    ClearSelection();
    m_nHoverItem = -1;
}

void CTamblePCView::DiscardPendingItem()
{
    const bool placed = std::find(m_Items.m_items.begin(), m_Items.m_items.end(), m_pPendingItem)
        != m_Items.m_items.end();
    if (!placed)
        delete m_pPendingItem;
    m_pPendingItem = nullptr;
}
