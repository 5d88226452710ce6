#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/DrawingView.h"
#include "diagram/Globals.h"
#include "link/CLinkPort.h"

#include <algorithm>
#include <iterator>

CTamblePCView::CTamblePCView()
    : m_nCurTool(BlockType::None), m_bLinkLoop(0), m_fZoom(0.8f), m_pPendingItem(nullptr),
      m_bInsertMode(0)
{
    g_nPageCellWidth = 1090;
    g_nPageCellHeight = 680;
}

CTamblePCView::~CTamblePCView()
{
    // No exchange may reach a view that is gone: the link it made ends here.
    if (g_LinkPort.GetLinkedView() == &m_LinkedView) {
        g_LinkPort.SetLinkedView(nullptr);
        g_LinkPort.Close();
    }
    g_pView = nullptr;
    if (GetDrawingView() == this)
        SetDrawingView(nullptr);
    DeleteBlocks();
    DiscardItemSnapshots();
}

// The view owns its blocks and a block made for the armed tool until it is
// placed in the list.
void CTamblePCView::DeleteBlocks()
{
    const bool pendingPlaced = std::find(m_Items.m_items.begin(), m_Items.m_items.end(),
                                         m_pPendingItem)
        != m_Items.m_items.end();
    if (!pendingPlaced)
        delete m_pPendingItem;
    m_pPendingItem = nullptr;
    for (CItemBase* item : m_Items.m_items)
        delete item;
    m_Items.m_items.clear();
    m_Items.m_nCount = 0;
}
