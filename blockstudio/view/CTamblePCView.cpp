#include "CTamblePCView.h"

#include "CItemBase.h"
#include "DrawingView.h"
#include "Globals.h"

#include <algorithm>
#include <iterator>

CTamblePCView::CTamblePCView()
    : m_nHsInputSetting{1, 1}, m_CharPoints{}, m_bReading(0), m_bWriting(0), m_bBitmapPrint(1),
      m_nProgramPassword(0), m_nCurTool(0), m_bLinkLoop(0), m_fZoom(0.8f),
      m_pPendingItem(nullptr), m_nSelItemCount(0), m_nSelCommentCount(0), m_nSelWireCount(0),
      m_bHasSelection(0), m_bInsertMode(0), m_nFunctionBlocks(0), m_nProgramMemory(0),
      m_bMonitoring(0), m_bKeyPadMode(0), m_nPagesDown(1), m_nPagesAcross(1), m_nDeviceData{},
      m_bSimulating(0), m_fAnalogIn{}, m_bLinked(0), m_nPanelSetup{1, 0, 0, 0, 1, 0, 0, 0, 0},
      m_nAnalogOffset{}, m_nAnalogSign{}, m_nPanelLanguage(1), m_nPanelLanguageExtra(0),
      m_nPageSizeOption(1), m_bRunDisplay(0), m_fVValue{}, m_nAtValue{}, m_nAqValue{}, m_bNotPrinting(1)
{
    std::fill(std::begin(m_nAnalogGain), std::end(m_nAnalogGain), 10);
    g_nPageCellWidth = 1090;
    g_nPageCellHeight = 680;
}

CTamblePCView::~CTamblePCView()
{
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
