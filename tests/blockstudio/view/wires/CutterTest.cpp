// The cutter on a small diagram: an input wired to two AND gates.
#include "WireFixture.h"

namespace {

// Starts each test with the cutter armed over the wired diagram. Cut goes through a whole mouse
// click, while the tests that join a pair or provoke a message call CutterPress with a diagram
// point directly.
class CutterTest : public WireFixture {
protected:
    void SetUp() override
    {
        // The base builds the wires and takes the undo baseline first, so arming the cutter falls
        // after the baseline. The tests that expect zero steps therefore also show that arming
        // takes none.
        WireFixture::SetUp();
        m_view->OnCutterTool();
    }

    CSplitBlock* Split(const CString& name) const
    {
        // A name that no item has and a name held by an item of another class both end as nullptr,
        // the second through the dynamic_cast.
        for (CItemBase* item : m_view->m_Items.m_items) {
            if (item->m_strName == name)
                return dynamic_cast<CSplitBlock*>(item);
        }
        return nullptr;
    }
    int SplitPointCount() const
    {
        int count = 0;
        for (CItemBase* item : m_view->m_Items.m_items)
            count += item->m_nType == BlockType::SplitPoint;
        return count;
    }
    // A click of the armed cutter on the middle of the wire.
    void Cut(const CString& target)
    {
        // The point is worked out once, before the press, because the cut puts two wires in the
        // place of one and a later lookup by the same target would find the second half.
        const CPoint at = OnWire(WireInto(target));
        Press(at);
        Release(at);
    }
    CPoint Centre(const CString& name) const
    {
        // The named split point must exist, since the result of the lookup is used directly.
        const CItemBase* item = Split(name);
        return CPoint(item->m_nX + 24, item->m_nY + 12);
    }
};

TEST_F(CutterTest, CuttingAWirePlacesAPairThatNamesBothEnds)
{
    // Both pins are copied, so the positions compared below are those from before the cut,
    // whatever the cut does to the pin list.
    const CPin source = PinAt("I01", "0", 1);
    const CPin target = PinAt("B001", "2", 0);
    Cut("B001");

    CSplitBlock* first = Split("1001");
    CSplitBlock* second = Split("1002");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->m_nKind, 0);
    // Each point is labelled with the far end: the first carries the target's block and pin, the
    // second only the source's block.
    EXPECT_EQ(first->m_strLabel, "B001/2");
    EXPECT_EQ(CPoint(first->m_nX, first->m_nY), CPoint(source.m_nX + 12, source.m_nY - 48));
    EXPECT_EQ(second->m_nKind, 1);
    EXPECT_EQ(second->m_strLabel, "I01");
    // The second point is placed so that its output pin falls exactly on the input that the wire
    // used to reach.
    const CPin& out = PinAt("1002", "", 1);
    EXPECT_EQ(CPoint(out.m_nX, out.m_nY), CPoint(target.m_nX, target.m_nY));

    // The old wire is looked up as two: the one into 1001 still starts at I01, and the one into
    // B001 now starts at 1002.
    const CWire& firstHalf = m_view->m_Wires.m_wires[size_t(WireInto("1001"))];
    EXPECT_EQ(firstHalf.m_strSource, "I01");
    const CWire& secondHalf = m_view->m_Wires.m_wires[size_t(WireInto("B001"))];
    EXPECT_EQ(secondHalf.m_strSource, "1002");
    EXPECT_EQ(PinAt("B001", "2", 0).m_strSource, "1002");
    // Two points and an extra wire together count as one undo step.
    EXPECT_EQ(StepsTaken(), 1);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(CutterTest, ASecondCutOnTheSameSourceStacksLower)
{
    Cut("B001");
    Cut("B002");
    // Names run on from cut to cut: the first takes 1001 and 1002, so the second begins at 1003.
    ASSERT_NE(Split("1003"), nullptr);
    EXPECT_EQ(Split("1003")->m_nY, Split("1001")->m_nY + 48);
    EXPECT_EQ(Split("1003")->m_strLabel, "B002/1");
}

TEST_F(CutterTest, PressingEitherPointOrHalfRestoresTheDirectWire)
{
    enum Where { FirstPoint, SecondPoint, FirstHalf, SecondHalf };
    // All four passes share one view, so each cut also checks that the join before it left a wire
    // that can be cut again.
    for (Where where : {FirstPoint, SecondPoint, FirstHalf, SecondHalf}) {
        SCOPED_TRACE(int(where));
        Cut("B001");
        // Counted after the cut, when the two original wires have become three; joining the halves
        // must bring the count back to two.
        const int wires = m_view->m_Wires.m_nCount;
        // Either numbering is accepted for a later pass: the names of the removed pair used again,
        // or the next ones. The partner is the number that follows.
        const CString name = Split("1001") ? "1001" : "1003";
        const CString partner = name == "1001" ? "1002" : "1004";
        switch (where) {
        case FirstPoint: m_view->CutterPress(Centre(name)); break;
        case SecondPoint: m_view->CutterPress(Centre(partner)); break;
        case FirstHalf: m_view->CutterPress(OnWire(WireInto(name))); break;
        case SecondHalf: m_view->CutterPress(OnWire(WireInto("B001"))); break;
        }
        EXPECT_EQ(SplitPointCount(), 0);
        EXPECT_EQ(m_view->m_Wires.m_nCount, wires - 1);
        const CWire& wire = m_view->m_Wires.m_wires[size_t(WireInto("B001"))];
        EXPECT_EQ(wire.m_strSource, "I01");
        EXPECT_EQ(wire.m_nTargetPin, PinAt("B001", "2", 0).m_nNumber);
        EXPECT_EQ(PinAt("B001", "2", 0).m_strSource, "I01");
        EXPECT_FALSE(m_view->m_bHasSelection);
    }
}

TEST_F(CutterTest, PressingSheetOrAPlainBlockChangesNothing)
{
    // The first point is bare sheet, the second lies 20 units in from where the first AND gate was
    // placed. The expected counts are the fixture's three blocks and two wires.
    for (CPoint at : {CPoint(900, 900), CPoint(420, 320)}) {
        m_view->CutterPress(at);
        EXPECT_EQ(m_view->m_Items.m_nCount, 3);
        EXPECT_EQ(m_view->m_Wires.m_nCount, 2);
        EXPECT_EQ(StepsTaken(), 0);
        EXPECT_FALSE(Doc().IsModified());
    }
}

struct BrokenPair {
    const char* removedWireInto;   // the half taken away after the cut
    const char* pressedWireInto;   // nullptr: the first point is pressed
    const char* message;
};

class BrokenPairTest : public CutterTest, public ::testing::WithParamInterface<BrokenPair> {};

// Each break in the pairing is reported by its own message; the diagram is
// left as it was and no undo step is taken.
TEST_P(BrokenPairTest, IsReportedAndLeftAsItIs)
{
    const BrokenPair& c = GetParam();
    // The answer is set before any press, so the message box gets its IDOK from the handler.
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    Cut("B001");
    const int half = WireInto(c.removedWireInto);
    m_view->m_Wires.m_wires.erase(m_view->m_Wires.m_wires.begin() + half);
    // The count is kept apart from the list, and WireInto loops up to the count, so it has to drop
    // with the erased wire or the lookup would run past the end.
    --m_view->m_Wires.m_nCount;
    // Taken after the cut, whose own step must not be mistaken for one made by the failing press.
    const int steps = StepsTaken();
    const int wires = m_view->m_Wires.m_nCount;
    if (c.pressedWireInto)
        m_view->CutterPress(OnWire(WireInto(c.pressedWireInto)));
    else
        m_view->CutterPress(Centre("1001"));
    ASSERT_FALSE(m_backend.GetMessageBoxes().empty());
    EXPECT_EQ(m_backend.GetMessageBoxes().back().text, c.message);
    EXPECT_EQ(SplitPointCount(), 2);
    EXPECT_EQ(m_view->m_Wires.m_nCount, wires);
    EXPECT_EQ(StepsTaken(), steps);
}

// The first two cases lose the half into B001 and press the first point or the remaining half; the
// third loses the half into 1001 and presses the other one.
INSTANTIATE_TEST_SUITE_P(Cutter, BrokenPairTest, ::testing::Values(
    BrokenPair{"B001", nullptr, "error in onlbuttondown split!"},
    BrokenPair{"B001", "1001", "line 1425:error on onlbuttondown split line"},
    BrokenPair{"1001", "B001", "line 1392:error on onlbuttondown split line"}));

TEST_F(CutterTest, AWireFromAMissingBlockIsReported)
{
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    // No block is called I09, while the target stays unchanged, so WireInto still finds the wire
    // to press.
    m_view->m_Wires.m_wires[size_t(WireInto("B001"))].m_strSource = "I09";
    m_view->CutterPress(OnWire(WireInto("B001")));
    ASSERT_FALSE(m_backend.GetMessageBoxes().empty());
    EXPECT_EQ(m_backend.GetMessageBoxes().back().text, "error on onlbuttondown split line");
    EXPECT_EQ(SplitPointCount(), 0);
    EXPECT_EQ(StepsTaken(), 0);
}

} // namespace
