// The left press: the press point and the page under it, connecting with
// the Connect tool and by hovering with a block tool, and new comments.
#include "PressFixture.h"

#include "view/properties/CPopupEntryDlg.h"

#include "support/TestPictures.h"

namespace {

class LeftPressTest : public PressFixture {};

TEST_F(LeftPressTest, PressPointAndPageUnderIt)
{
    m_view->m_nPagesAcross = 2;
    m_view->m_fZoom = 0.8f;
    CRect client;
    m_view->GetClientRect(&client);
    const CPoint offset = m_view->GetSheetOffset(CSize(client.Width(), client.Height()));
    const CPoint scroll = m_view->GetScrollPosition();
    m_backend.PressMouse(m_view, CPoint(offset.x + 80, offset.y + 40) - scroll);
    EXPECT_EQ(m_view->m_ptDownDiagram, CPoint(100, 50));
    EXPECT_EQ(Main()->m_wndStatusBar.GetPaneText(5), " Page:1-A");
    m_backend.ReleaseMouse(m_view, CPoint(offset.x + 80, offset.y + 40) - scroll);

    // Inside the second page of the first row, then exactly on the line
    // between the two pages.
    const int pageLine = int(1090 * 0.8f);
    Press(CPoint(1200, 100));
    Release(CPoint(1200, 100));
    EXPECT_EQ(Main()->m_wndStatusBar.GetPaneText(5), " Page:1-B");
    m_backend.PressMouse(m_view, CPoint(offset.x + pageLine, offset.y + 40) - scroll);
    EXPECT_EQ(Main()->m_wndStatusBar.GetPaneText(5), " Page:1-B");
}

class ConnectTest : public PressFixture {
protected:
    void SetUp() override
    {
        PressFixture::SetUp();
        Place(ID_TOOL_INPUT, 100, 100);
        Place(ID_TOOL_AND, 300, 200);
        m_input = m_view->m_Items.m_items[0]->m_strName;
        m_and = m_view->m_Items.m_items[1]->m_strName;
    }
    CString m_input;
    CString m_and;
};

TEST_F(ConnectTest, OutputThenInputAddsOneWireAsOneUndoStep)
{
    const int steps = UndoSteps();
    Connect(m_input, m_and);
    ASSERT_EQ(m_view->m_Wires.m_nCount, 1);
    EXPECT_EQ(m_view->m_Wires.m_wires[0].m_nTargetPin, PinOf(m_and, 0).m_nNumber);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(m_view->m_bWaitFirstPin, 1);
    EXPECT_EQ(m_view->m_bConnecting, 0);

    // The input has its source now: pressing it first does nothing.
    Move(At(PinOf(m_and, 0)));
    Press(At(PinOf(m_and, 0)));
    EXPECT_EQ(m_view->m_bConnecting, 0);
    EXPECT_EQ(UndoSteps(), steps + 1);
}

// The symbol of an AS block shows its number output as the lower stub on
// its right edge: a wire started there leaves output "1", and takes a
// number input of the next block.
TEST_F(ConnectTest, AWireStartedAtTheLowerOutputStubLeavesTheSecondOutput)
{
    Doc().m_nModelIndex = 7;   // a model with AS blocks
    Doc().TakeModelFromTable();
    m_backend.OnAnyDialog([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    const CString first = Place(ID_TOOL_AS, 100, 300)->m_strName;
    const CString second = Place(ID_TOOL_AS, 300, 300)->m_strName;
    m_view->OnConnectTool();
    Move(CPoint(160, 340));
    Press(CPoint(160, 340));
    Move(CPoint(300, 324));
    Press(CPoint(300, 324));

    ASSERT_EQ(m_view->m_Wires.m_nCount, 1);
    const CPin* source = m_view->m_Pins.FindPin(m_view->m_Wires.m_wires[0].m_nSourcePin);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->m_strOwner, first);
    EXPECT_EQ(source->m_nDirection, 1);
    EXPECT_EQ(source->m_strLabel, "1");
    const CPin* target = m_view->m_Pins.FindPin(m_view->m_Wires.m_wires[0].m_nTargetPin);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->m_strOwner, second);
    EXPECT_EQ(target->m_strLabel, "2");
    m_backend.Paint(m_view);
    EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath("as-second-output-wire.png")));
}

TEST_F(ConnectTest, RefusedLinkAddsNoWireButTakesTheStep)
{
    Place(ID_TOOL_INPUT, 100, 300);
    const CString second = m_view->m_Items.m_items[2]->m_strName;
    Doc().SetModifiedFlag(FALSE);
    const int steps = UndoSteps();
    // Two outputs cannot be joined.
    m_view->OnConnectTool();
    Move(At(PinOf(m_input, 1)));
    Press(At(PinOf(m_input, 1)));
    Move(At(PinOf(second, 1)));
    Press(At(PinOf(second, 1)));
    EXPECT_EQ(m_view->m_Wires.m_nCount, 0);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ConnectTest, AFirstPointGoneFromTheListEndsTheConnectionWithoutAWire)
{
    m_view->OnConnectTool();
    Move(At(PinOf(m_input, 1)));
    Press(At(PinOf(m_input, 1)));
    m_view->m_nConnectFromPin = int(m_view->m_Pins.m_pins.size());
    Move(At(PinOf(m_and, 0)));
    Press(At(PinOf(m_and, 0)));
    EXPECT_EQ(m_view->m_Wires.m_nCount, 0);
    EXPECT_EQ(m_view->m_bWaitFirstPin, 1);
}

// The first point is a place in the pin list: after a restore it may be
// another block's pin, so Undo and Redo end the connection under way and
// the next press begins a new one.
TEST_F(ConnectTest, UndoOrRedoBetweenThePressesEndsTheConnection)
{
    for (const bool redo : {false, true}) {
        m_view->OnConnectTool();
        Move(At(PinOf(m_input, 1)));
        Press(At(PinOf(m_input, 1)));
        ASSERT_EQ(m_view->m_bConnecting, 1);
        if (redo)
            m_view->OnEditRedo();
        else
            m_view->OnEditUndo();
        EXPECT_EQ(m_view->m_bConnecting, 0);
        EXPECT_EQ(m_view->m_bWaitFirstPin, 1);
        if (m_view->m_Items.m_nCount < 2)
            continue;
        Move(At(PinOf(m_and, 0)));
        Press(At(PinOf(m_and, 0)));
        EXPECT_EQ(m_view->m_Wires.m_nCount, 0) << "no wire from a pin pressed before the restore";
        m_view->OnSelectTool();
    }
}

TEST_F(ConnectTest, HoveringWithABlockToolConnectsAndRearmsIt)
{
    m_view->OnBlockTool(ID_TOOL_TIMER);
    const int timer = m_view->m_nCurTool;
    Move(At(PinOf(m_input, 1)));
    EXPECT_EQ(m_view->m_nCurTool, BlockType::ConnectTool);
    Press(At(PinOf(m_input, 1)));
    Move(At(PinOf(m_and, 0)));
    Press(At(PinOf(m_and, 0)));
    EXPECT_EQ(m_view->m_Wires.m_nCount, 1);
    EXPECT_EQ(m_view->m_nCurTool, timer);
    EXPECT_EQ(m_view->m_Items.m_nCount, 2);
}

TEST_F(LeftPressTest, CommentTextEnteredAddsOneCommentEmptyOrCancelledNone)
{
    struct Case {
        const char* text;
        int button;
        int comments;
    };
    const Case cases[] = {{"", IDOK, 0}, {"Pump", IDCANCEL, 0}, {"Pump", IDOK, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_view->OnCommentTool();
        const int steps = m_view->m_History.m_nCommentUndoCount;
        m_backend.OnDialog(CPopupEntryDlg::IDD, [&c](CDialog& dialog) {
            static_cast<CPopupEntryDlg&>(dialog).m_strText = c.text;
            dialog.EndDialog(c.button);
        });
        Press(CPoint(200, 150));
        Release(CPoint(200, 150));
        ASSERT_EQ(m_view->m_Comments.m_nCount, c.comments);
        EXPECT_EQ(m_view->m_History.m_nCommentUndoCount, steps + c.comments);
    }
    EXPECT_EQ(m_view->m_Comments.m_comments[0].m_strText, "Pump");
    EXPECT_EQ(m_view->m_Comments.m_comments[0].m_nX, 200);
}

} // namespace
