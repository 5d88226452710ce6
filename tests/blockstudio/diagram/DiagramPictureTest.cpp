// A small wiring diagram drawn as the view draws it (comments, blocks, then
// wires), left as a picture for a person to look at, with a few pixels
// checked. Also what a new view's pin, wire and comment lists hold.
#include "blocks/BlockTypes.h"
#include "diagram/CCommentList.h"
#include "diagram/CItemList.h"
#include "diagram/CWireList.h"
#include "WireTestSupport.h"

#include "core/CResourceLibrary.h"
#include "gdi/CImageDC.h"
#include "support/TestPictures.h"

#include <string>

namespace {

class WiringDiagram : public DiagramTest {
protected:
    void SetUp() override
    {
        DiagramTest::SetUp();
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc"));
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override
    {
        CResourceLibrary::SetCurrent(nullptr);
        DiagramTest::TearDown();
    }

    // Pins where the block layout puts them: the output at the middle of
    // the right edge, inputs spaced evenly down the left edge.
    void AddBlockWithPins(int type, const char* name, int x, int y, int inputs, bool output)
    {
        AddBlock(type, name, x, y);
        CPinList& pins = m_view.m_Pins;
        if (output)
            AddPin(pins, MakePin(pins.GetMaxPinNumber() + 1, x + 60, y + 30, kOutput, name, "0"));
        for (int k = 1; k <= inputs; ++k) {
            const std::string label = std::to_string(k);
            AddPin(pins, MakePin(pins.GetMaxPinNumber() + 1, x, y + k * (60 / (inputs + 1)),
                                 kInput, name, label.c_str()));
        }
    }

    int PinNumber(const char* owner, const char* label) const
    {
        for (const CPin& pin : m_view.m_Pins.m_pins) {
            if (pin.m_strOwner == owner && pin.m_strLabel == label)
                return pin.m_nNumber;
        }
        return -1;
    }

    void Connect(const char* from, const char* to, const char* input)
    {
        CWire wire = MakeWire(PinNumber(from, "0"), PinNumber(to, input));
        wire.m_strSource = from;
        wire.m_strTarget = to;
        m_view.m_Wires.m_wires.push_back(wire);
        ++m_view.m_Wires.m_nCount;
    }

    void DrawDiagram(CDC* dc, int origin, float zoom)
    {
        // Unrouted wires take their default bends.
        m_view.m_Wires.CalcPrintPages(m_view.m_Pins, m_view);
        m_view.m_Comments.DrawAll(dc, -1, origin, origin, 0, 0, zoom, m_view);
        m_view.m_Items.DrawAll(dc, -1, origin, origin, 0, 0, zoom, m_view);
        m_view.m_Wires.DrawAll(dc, -1, origin, origin, m_view.m_Pins, 0, 0, zoom, m_view);
    }

    CResourceLibrary m_library;
};

TEST(ViewLists, ANewViewHasEmptyPinWireAndCommentLists)
{
    const CTamblePCView view;
    EXPECT_EQ(view.m_Pins.m_nCount, 0);
    EXPECT_TRUE(view.m_Pins.m_pins.empty());
    EXPECT_EQ(view.m_Wires.m_nCount, 0);
    EXPECT_EQ(view.m_Comments.m_nCount, 0);
    EXPECT_EQ(view.m_lstPanelPins.m_nCount, 0);
    EXPECT_TRUE(view.m_PlacingComment.m_strText.IsEmpty());
    EXPECT_FLOAT_EQ(view.m_PlacingComment.m_fZoom, 1.0f);
}

TEST_F(WiringDiagram, PictureOfBlocksJoinedByWires)
{
    AddBlockWithPins(BlockType::Input, "I001", 60, 70, 0, true);
    AddBlockWithPins(BlockType::Input, "I002", 60, 190, 0, true);
    AddBlockWithPins(BlockType::Input, "I003", 60, 310, 0, true);
    AddBlockWithPins(BlockType::And, "B001", 250, 190, 3, true);
    AddBlockWithPins(BlockType::Output, "Q001", 440, 190, 1, false);
    m_view.m_Items.m_items[4]->m_strLabel = "PUMP";
    Connect("I001", "B001", "1");
    Connect("I002", "B001", "2");
    Connect("I003", "B001", "3");
    Connect("B001", "Q001", "1");

    CComment comment;
    comment.m_nX = 60;
    comment.m_nY = 10;
    comment.m_strText = "The pump runs while\nall three switches are on.";
    m_view.m_Comments.m_comments.push_back(comment);
    m_view.m_Comments.m_nCount = 1;

    CImageDC dc(560, 440);
    DrawDiagram(&dc, 10, 1.0f);
    SaveTestPicture(dc, "wires-and-comment.png");

    // Each wire's runs: the wires into inputs 1 and 3 turn at their
    // staggered columns, the wires at one height run straight.
    const COLORREF black = RGB(0, 0, 0);
    EXPECT_EQ(dc.GetPixel(10 + 150, 10 + 100), black);   // I001 to its turn at x 185
    EXPECT_EQ(dc.GetPixel(10 + 185, 10 + 170), black);   // down to input 1 at y 205
    EXPECT_EQ(dc.GetPixel(10 + 160, 10 + 220), black);   // I002 straight into input 2
    EXPECT_EQ(dc.GetPixel(10 + 175, 10 + 300), black);   // I003's vertical at x 175
    EXPECT_EQ(dc.GetPixel(10 + 370, 10 + 220), black);   // B001 to Q001
    EXPECT_TRUE(comment.HitTest(70, 15) == FALSE);       // the list holds the drawn copy
    EXPECT_EQ(m_view.m_Comments.HitTest(70, 15), 0);
    EXPECT_EQ(m_view.m_Wires.HitTest(185, 170, m_view.m_Pins), 0);
    EXPECT_EQ(m_view.m_Pins.FindItemPinAt(250, 235), PinNumber("B001", "3"));

    CImageDC zoomed(460, 360);
    DrawDiagram(&zoomed, 0, 0.8f);
    SaveTestPicture(zoomed, "wires-and-comment-zoom-0.8.png");

    // A selected wire and comment, and a wire whose signal is on in
    // simulation.
    m_view.m_Wires.m_wires[0].m_bSelected = 1;
    m_view.m_Wires.m_wires[3].m_bSignal = 1;
    m_view.m_Wires.m_wires[3].m_bSimShow = 1;
    m_view.m_Comments.m_comments[0].m_bSelected = 1;
    CImageDC marked(560, 440);
    DrawDiagram(&marked, 10, 1.0f);
    SaveTestPicture(marked, "wires-selected-and-live.png");
    EXPECT_EQ(marked.GetPixel(10 + 370, 10 + 220), RGB(0, 250, 0));
}

}  // namespace
