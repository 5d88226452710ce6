// The relay's picture laid out on the view from the shared panel layout:
// the view keeps the rectangles and points its drawing reads, the panel
// the key regions its hit tests read.
#include "view/panel/CLadderRelayPanel.h"

#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "gdi/ScreenCaps.h"

#include <algorithm>

namespace {

// The ladder editor's LCD cells lie one pixel right of BlockStudio's.
const int kLadderLcdOffsetX = 1;
const int kExpansionInputKind = 1;
// The number of input terminals each expansion module adds; it turns the module count into a limit
// for the hit test.
const int kInputsPerModule = 4;

std::deque<RECT> RectList(const std::deque<CRect>& rects)
{
    // Copying by range turns each CRect into the plain RECT that the view's lists hold, and leaves
    // the layout's own list untouched.
    return std::deque<RECT>(rects.begin(), rects.end());
}

} // namespace

// The three arguments are ignored: the geometry comes from the view's screen size, the device
// width, the model code and the run state. Layout has to run before the copies below, which
// replace the view's earlier lists and points.
void CLadderRelayPanel::LayoutPanel(int, int, int)
{
    const CQM5LADDERDoc* document = m_view.GetDocument();
    CPanelLayout::Setting setting;
    setting.canvas = m_view.m_ScreenSize;
    setting.screenWidth = ScreenDeviceCaps(HORZRES);
    // Without a document the layout is computed for model code 0.
    setting.modelCode = document ? document->m_nModelCode : 0;
    setting.running = m_view.m_bSimulating || m_view.m_bMonitoring;
    setting.lcdOffsetX = kLadderLcdOffsetX;
    m_Layout.Layout(setting);

    m_view.m_LcdCellRects = RectList(m_Layout.m_dqLcdCellRect);
    m_view.m_InputRects = RectList(m_Layout.m_dqMainInputRect);
    m_view.m_OutputRects = RectList(m_Layout.m_dqMainOutputRect);
    m_view.m_ExpInputRects = RectList(m_Layout.m_dqExpInputRect);
    m_view.m_ExpOutputRects = RectList(m_Layout.m_dqExpOutputRect);
    for (int key = 0; key < CPanelLayout::kKeys; ++key) {
        m_view.m_aptKeyImage[key] = m_Layout.m_aptPanelKeyImage[key];
        m_view.m_aptKeyPoint[key] = m_Layout.m_aptKeyPoint[key];
    }
    // The view keeps these tables flat, channel after channel: digit i of channel n goes to
    // kAnalogDigits * n + i, so channel 1 starts right after channel 0's last digit. The buttons
    // follow the same scheme with their own stride.
    for (int n = 0; n < CPanelLayout::kAnalogChannels; ++n) {
        for (int i = 0; i < CPanelLayout::kAnalogDigits; ++i)
            m_view.m_arcAnalogDigits[CPanelLayout::kAnalogDigits * n + i] = m_Layout.m_arcAnalogCell[n][i];
        for (int j = 0; j < CPanelLayout::kAnalogButtons; ++j)
            m_view.m_arcAnalogSpin[CPanelLayout::kAnalogButtons * n + j] = m_Layout.m_arcAnalogButton[n][j];
    }
}

int CLadderRelayPanel::PanelKeyHitTest(int x, int y) const
{
    return m_Layout.KeyAt(x, y);
}

// Returns the zero-based index of the first rectangle holding the point, or -1. PtInRect leaves
// out the right and bottom edges, so a point on a border shared by two terminals belongs to one of
// them.
int CLadderRelayPanel::PanelTerminalHitTest(const std::deque<RECT>& list, int x, int y, int kind) const
{
    int count = int(list.size());
    if (kind == kExpansionInputKind) {
        const int modules = m_view.m_nExpansionModules;
        // Expansion inputs answer only for the modules present: 2 modules allow indexes 0 to 7. A
        // count outside 1 to 3 allows none, and the minimum keeps the loop inside a shorter list.
        count = modules >= 1 && modules <= 3 ? std::min(count, kInputsPerModule * modules) : 0;
    }
    for (int i = 0; i < count; ++i) {
        if (CRect(list[size_t(i)]).PtInRect(CPoint(x, y)))
            return i;
    }
    return -1;
}
