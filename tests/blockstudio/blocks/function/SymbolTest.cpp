// The symbol each block shows by mode (or kind) and state, on screen and on
// paper, and the tall multiplexer's marks and pages.
#include "blocks/BlockTypes.h"
#include "diagram/CProgramDiagram.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "diagram/Globals.h"
#include "blockstudio/BlockDrawingFixture.h"
#include "blockstudio/DrawingDiagram.h"
#include "BlockSpot.h"

#include "gdi/CImageDC.h"

#include <functional>
#include <memory>

namespace {

// Builds blocks in chosen modes, draws them on a screen and a paper surface, and compares the
// symbol area with the bitmap the table names. The factories return a new heap block at each call,
// so nothing carries over between cases. ExpectedId turns a table row and a run state into a
// bitmap number. Two further tests draw the multiplexer, 120 units high instead of 60, and read
// its selection marks and the page numbers Draw leaves in it.
template <class Block>
std::function<CItemBase*()> WithMode(int mode)
{
    return [mode] {
        auto* block = new Block;
        block->m_nMode = mode;
        return static_cast<CItemBase*>(block);
    };
}

// PWM has its own factory because its picture follows m_nKind, which WithMode does not set.
std::function<CItemBase*()> PwmOfKind(int kind)
{
    return [kind] {
        auto* block = new CPWM;
        block->m_nKind = kind;
        return static_cast<CItemBase*>(block);
    };
}

template <class Block>
std::function<CItemBase*()> Plain()
{
    return [] { return static_cast<CItemBase*>(new Block); };
}

struct SymbolCase {
    const char* what;
    std::function<CItemBase*()> make;
    UINT idle, simulation, monitoring;   // 0: no symbol
    // Rows that leave this out get 48. Symbols are shown at 1.25 times the bitmap size, so 48
    // becomes 60 units and 96 becomes 120.
    int bitmapHeight = 48;
};

// A mode out of range is not handled alike by all blocks: a timer in mode 9 shows the picture of
// modes 1 and 5, a counter in mode 12 that of mode 0, and a comparator in mode 8 shows nothing.
const SymbolCase kSymbolCases[] = {
    {"timer mode 0", WithMode<CTimer>(0), 200, 550, 625},
    {"timer mode 4", WithMode<CTimer>(4), 200, 550, 625},
    {"timer mode 7", WithMode<CTimer>(7), 200, 550, 625},
    {"timer mode 6", WithMode<CTimer>(6), 950, 951, 952},
    {"timer mode 1", WithMode<CTimer>(1), 234, 551, 626},
    {"timer mode 5", WithMode<CTimer>(5), 234, 551, 626},
    {"timer mode out of range", WithMode<CTimer>(9), 234, 551, 626},
    {"counter mode 7", WithMode<CCounter>(7), 515, 529, 607},
    {"counter mode 0", WithMode<CCounter>(0), 201, 528, 606},
    {"counter mode 8", WithMode<CCounter>(8), 201, 528, 606},
    {"counter mode out of range", WithMode<CCounter>(12), 201, 528, 606},
    {"clock mode 2", WithMode<CRTC>(2), 202, 546, 622},
    {"comparator mode 3", WithMode<CAnalogCompare>(3), 245, 525, 603},
    {"comparator mode 7", WithMode<CAnalogCompare>(7), 245, 525, 603},
    {"comparator mode 0", WithMode<CAnalogCompare>(0), 203, 523, 602},
    {"comparator mode 5", WithMode<CAnalogCompare>(5), 203, 523, 602},
    {"comparator mode out of range", WithMode<CAnalogCompare>(8), 0, 0, 0},
    {"PWM kind 1", PwmOfKind(1), 230, 543, 619},
    {"PWM kind 2", PwmOfKind(2), 3037, 3039, 3038},
    {"data register", Plain<CDR>(), 3011, 3032, 3031},
    {"multiplexer", Plain<CMX>(), 908, 3026, 3025, 96},
    {"MODBUS", Plain<CMU>(), 934, 936, 935},
};

struct State {
    const char* what;
    // The idle row sets both flags, which checks that they have no effect while the value is 0.
    int value, simShow, monitorShow;
};

// An active block shows the monitoring picture whenever it is not simulated,
// whatever its monitoring flag holds.
const State kStates[] = {
    {"idle", 0, 1, 1},
    {"simulating", 1, 1, 0},
    {"monitoring", 1, 0, 1},
    {"on without a run mode", 1, 0, 0},
};

UINT ExpectedId(const SymbolCase& c, const State& s)
{
    // The value comes before the flags. Timer mode 6 gives 950 at value 0 even with both flags
    // set, then 951 with the simulation flag and 952 without it.
    if (s.value == 0)
        return c.idle;
    return s.simShow ? c.simulation : c.monitoring;
}

using Symbols = BlockDrawingFixture;

} // namespace

TEST_F(Symbols, EachModeAndStateShowsItsPicture)
{
    for (const SymbolCase& c : kSymbolCases) {
        for (const State& s : kStates) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << s.what);
            std::unique_ptr<CItemBase> block(c.make());
            block->m_nX = kBlockX;
            block->m_nY = kBlockY;
            block->m_nValue = s.value;
            block->m_bSimShow = s.simShow;
            block->m_bMonitorShow = s.monitorShow;
            const CRect symbol(kBlockX, kBlockY, kBlockX + 60,
                               kBlockY + (c.bitmapHeight == 96 ? 120 : 60));

            // With id 0 nothing is drawn on the reference, so the block must leave its symbol area
            // blank too.
            CImageDC screen(200, 200), paper(200, 200), reference(200, 200);
            block->Draw(&screen, 0, 0, 0, 0, 1.0f, kDiagram);
            block->Print(&paper, 0, 0, 0, 0, 1.0f, kDiagram);
            const UINT id = ExpectedId(c, s);
            // The MODBUS printout always shows the idle picture.
            const UINT paperId = dynamic_cast<CMU*>(block.get()) ? c.idle : id;
            CImageDC paperReference(200, 200);
            if (id != 0)
                DrawBitmapReference(&reference, id, symbol, 48, c.bitmapHeight);
            if (paperId != 0)
                DrawBitmapReference(&paperReference, paperId, symbol, 48, c.bitmapHeight);
            EXPECT_TRUE(SamePixels(screen, reference, symbol)) << "screen " << id;
            EXPECT_TRUE(SamePixels(paper, paperReference, symbol)) << "paper " << paperId;
        }
    }
}

// A mark reaches 4 units either side of a corner inside a one pixel outline, so 3 units left of
// and above the corner is its first red pixel. Corners at 60 across and 120 down give the offsets
// 57 and 117. There must be no red at 57 down, where a block 60 high would have its lower marks.
TEST_F(Symbols, SelectedMultiplexerMarksTheCornersOfItsTallSymbol)
{
    CMX mx;
    mx.m_nType = BlockType::Multiplexer;
    mx.m_nX = kBlockX;
    mx.m_nY = kBlockY;
    mx.m_bSelected = 1;
    CImageDC dc(200, 220);
    mx.Draw(&dc, 0, 0, 0, 0, 1.0f, kDiagram);
    const COLORREF red = RGB(250, 0, 0);
    for (const int x : {kBlockX - 3, kBlockX + 57}) {
        EXPECT_EQ(dc.GetPixel(x, kBlockY + 117), red) << x;
        EXPECT_EQ(dc.GetPixel(x, kBlockY - 3), red) << x;
        EXPECT_NE(dc.GetPixel(x, kBlockY + 57), red) << x;
    }
}

// The tall symbol crosses its page's lower edge from twice as far up.
TEST_F(Symbols, MultiplexerReachesThePageBelowFromTwiceAsFar)
{
    struct PageCase {
        int y;
        int plainBelow, multiplexerBelow;
    };
    CProgramDiagram diagram;
    // Pages are numbered down a column first: page 2 is below page 1, and page 3 is to its right.
    diagram.m_nPagesDown = 2;
    diagram.m_nPagesAcross = 2;
    // Pages are 680 units high: a symbol of 60 crosses the edge from below
    // 620, the multiplexer's 120 from below 560.
    const PageCase cases[] = {{600, 0, 2}, {560, 0, 0}, {640, 2, 2}};
    // At 600 the plain block ends at 660 and stays on its page, while the multiplexer ends at 720
    // and crosses. At 560 the multiplexer ends exactly on 680, which is not a crossing. 0 stands
    // for no page below.
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.y);
        CDR plain;
        CMX mx;
        mx.m_nType = BlockType::Multiplexer;
        for (CItemBase* block : {static_cast<CItemBase*>(&plain), static_cast<CItemBase*>(&mx)}) {
            block->m_nX = 1050;
            block->m_nY = c.y;
            CImageDC dc(10, 10);
            block->Draw(&dc, 0, 0, 0, 0, 1.0f, diagram);
            EXPECT_EQ(block->m_nPage, 1);
            EXPECT_EQ(block->m_nPageRight, 3);
        }
        EXPECT_EQ(plain.m_nPageBelow, c.plainBelow);
        EXPECT_EQ(mx.m_nPageBelow, c.multiplexerBelow);
    }
}
