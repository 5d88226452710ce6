// The link rules over one diagram that holds every kind of pin they judge.
#include "LinkDiagram.h"

#include "blocks/BlockTypes.h"

namespace {

// Names a pin by owner, label and side instead of holding one. The table is constant and built
// before any diagram exists, so the pins are looked up while a test runs.
struct End {
    const char* owner;
    int label;
    PinSide side;
};

// One question to the rules and its expected answer. The ends stand in the order they are passed,
// so a pair may appear twice with a and b swapped to show that the starting side does not matter.
// A refusal for a loop has allowed false and loop true; other refusals must leave loop false.
struct LinkCase {
    const char* what;
    End a;
    End b;
    BOOL moveEnd;
    BOOL targetEnd;
    bool allowed;
    bool loop;
};

// Builds one diagram that the whole table shares. Its wires are laid with LinkDirect, which
// bypasses the rules, so the setup does not depend on the code being judged. Cases rely on which
// pins are wired here: a new wire in SetUp can change the reason a case is refused.
class CheckLinkTest : public LinkDiagram {
protected:
    void SetUp() override
    {
        // B004 stays unwired and serves as the free gate in many cases. B007 is left out because
        // that name goes to the differentiator below.
        for (const char* name : {"B001", "B002", "B003", "B004", "B005", "B006", "B008", "B009"})
            AddBlock(BlockType::And, name, 0, 1, 3);   // AND
        // The chain uses input 1 of B002 and B003. That leaves input 2 of B001 free for the wire
        // that would close the loop, and gives the cases on occupied inputs a target in B003 input
        // 1.
        LinkDirect("B001", 0, "B002", 1);
        LinkDirect("B002", 0, "B003", 1);

        AddBlock(BlockType::Input, "I01");
        AddBlock(BlockType::Input, "I02");
        AddBlock(BlockType::Output, "Q01", 0, 0, 1);
        // Q01 already has its source, so moving the source end of this wire to I02 shows that a
        // wire's own target does not count as taken.
        LinkDirect("I01", 0, "Q01", 1);

        // A marker and a differentiator between AND gates.
        AddBlock(BlockType::Marker, "M01", 0, 1, 1);
        // B005 to M01 to B006, and below it B008 to B007 to B009, have the same shape as the plain
        // chain. Feeding the last gate back to the first is allowed here, while B003 back into
        // B001 is refused as a loop.
        LinkDirect("B005", 0, "M01", 1);
        LinkDirect("M01", 0, "B006", 1);
        AddBlock(BlockType::RisingEdge, "B007", 0, 1, 1);
        LinkDirect("B008", 0, "B007", 1);
        LinkDirect("B007", 0, "B009", 1);

        // HS-I01 stays free and HS-I02 gets a wire to B021. The two differ in nothing else, so a
        // case that passes with the first and fails with the second is refused for the existing
        // wire.
        AddBlock(BlockType::HighSpeedInput, "HS-I01");
        AddBlock(BlockType::HighSpeedInput, "HS-I02");
        AddBlock(BlockType::Counter, "B020", 6, 2, 3);   // high-speed counters
        AddBlock(BlockType::Counter, "B021", 7, 2, 5);
        LinkDirect("HS-I02", 0, "B021", 1);
        // Counters with the same pins but modes 0 and 8. Mode 0 accepts an analog source at input
        // 4, while in mode 8 input 3 and output 1 cannot be linked.
        AddBlock(BlockType::Counter, "B023", 0, 2, 4);
        AddBlock(BlockType::Counter, "B024", 8, 2, 4);

        // In mode 0 the timer takes an analog source at input 2 and a switching one at input 1. In
        // mode 7 input 2 and output 1 exist as pins but are refused.
        AddBlock(BlockType::Timer, "B030", 0, 2, 3);   // timers
        AddBlock(BlockType::Timer, "B031", 7, 2, 2);
        // Input 2 takes an analog source in mode 0 and none in mode 5, although both blocks have
        // the same pins.
        AddBlock(BlockType::AnalogCompare, "B040", 5, 1, 4);   // analog comparators
        AddBlock(BlockType::AnalogCompare, "B041", 0, 1, 4);
        AddBlock(BlockType::AddSubtract, "B050", 0, 2, 4);   // AS
        AddBlock(BlockType::AddSubtract, "B051", 0, 2, 4);
        AddBlock(BlockType::AnalogInput, "Ai01");
        AddBlock(BlockType::VInput, "V01");
        AddBlock(BlockType::SplitPoint, "1", 0, 1, 1);   // split point
        AddPin("B099", 0, kOut);         // a pin whose block is gone
    }
};

// Most rows use unwired pins, so that a single rule decides. The last two flags say whether an end
// of an existing wire is being moved and whether that end is the target. HS-I02 into B020 shows
// the difference: refused as a new wire because HS-I02 already has one, allowed when the source
// end is moved. The target end moved onto B003 input 1 is still refused, as that input has its
// source. Add a row for the swapped order when a rule looks at one end first.
const LinkCase kCases[] = {
    // Directions and the block's own pins.
    {"two outputs", {"B001", 0, kOut}, {"B004", 0, kOut}, FALSE, FALSE, false, false},
    {"two inputs", {"B001", 1, kIn}, {"B004", 1, kIn}, FALSE, FALSE, false, false},
    {"output 0 into its own input", {"B004", 0, kOut}, {"B004", 1, kIn},
     FALSE, FALSE, false, false},
    {"analog output 1 into its own analog input", {"B050", 1, kOut}, {"B050", 3, kIn}, FALSE, FALSE,
     true, false},
    // One source per input.
    {"into a connected input", {"B004", 0, kOut}, {"B003", 1, kIn}, FALSE, FALSE, false, false},
    {"from a connected input", {"B003", 1, kIn}, {"B004", 0, kOut}, FALSE, FALSE, false, false},
    {"target end onto a connected input", {"B004", 0, kOut}, {"B003", 1, kIn}, TRUE, TRUE, false,
     false},
    {"source end moved, own target connected", {"I02", 0, kOut}, {"Q01", 1, kIn}, TRUE, FALSE,
     true, false},
    // The 1 kHz input and the high-speed counters.
    {"HS-I into counter mode 6 input 1", {"HS-I01", 0, kOut}, {"B020", 1, kIn}, FALSE, FALSE, true,
     false},
    {"counter mode 6 input 1 from HS-I", {"B020", 1, kIn}, {"HS-I01", 0, kOut}, FALSE, FALSE, true,
     false},
    {"second wire from an HS-I", {"HS-I02", 0, kOut}, {"B020", 1, kIn}, FALSE, FALSE, false, false},
    {"second wire from an HS-I, started at the counter", {"B020", 1, kIn}, {"HS-I02", 0, kOut},
     FALSE, FALSE, false, false},
    {"source end moved onto a linked HS-I", {"HS-I02", 0, kOut}, {"B020", 1, kIn}, TRUE, FALSE,
     true, false},
    {"HS-I into counter mode 0", {"HS-I01", 0, kOut}, {"B023", 1, kIn}, FALSE, FALSE, false, false},
    {"HS-I into an AND", {"HS-I01", 0, kOut}, {"B004", 1, kIn}, FALSE, FALSE, false, false},
    {"AND into a high-speed count input", {"B004", 0, kOut}, {"B020", 1, kIn}, FALSE, FALSE, false,
     false},
    {"high-speed count input from an AND", {"B020", 1, kIn}, {"B004", 0, kOut}, FALSE, FALSE, false,
     false},
    {"AND input from an HS-I", {"B004", 1, kIn}, {"HS-I01", 0, kOut}, FALSE, FALSE, false, false},
    // Analog sources.
    {"Ai into timer mode 0 input 2", {"Ai01", 0, kOut}, {"B030", 2, kIn},
     FALSE, FALSE, true, false},
    {"Ai into timer mode 0 input 1", {"Ai01", 0, kOut}, {"B030", 1, kIn},
     FALSE, FALSE, false, false},
    {"Ai into timer mode 7", {"Ai01", 0, kOut}, {"B031", 1, kIn}, FALSE, FALSE, false, false},
    {"Ai into counter mode 0 input 4", {"Ai01", 0, kOut}, {"B023", 4, kIn},
     FALSE, FALSE, true, false},
    {"Ai into counter mode 0 input 3", {"Ai01", 0, kOut}, {"B023", 3, kIn}, FALSE, FALSE, false,
     false},
    {"Ai into counter mode 7 input 5", {"Ai01", 0, kOut}, {"B021", 5, kIn},
     FALSE, FALSE, true, false},
    {"Ai into an AND", {"Ai01", 0, kOut}, {"B004", 1, kIn}, FALSE, FALSE, false, false},
    {"Ai into AS input 2", {"Ai01", 0, kOut}, {"B050", 2, kIn}, FALSE, FALSE, true, false},
    {"Ai into AS input 1", {"Ai01", 0, kOut}, {"B050", 1, kIn}, FALSE, FALSE, false, false},
    {"AS input 2 from V", {"B050", 2, kIn}, {"V01", 0, kOut}, FALSE, FALSE, true, false},
    {"Ai into comparator mode 0 input 2", {"Ai01", 0, kOut}, {"B041", 2, kIn}, FALSE, FALSE, true,
     false},
    {"Ai into comparator mode 5 input 2", {"Ai01", 0, kOut}, {"B040", 2, kIn}, FALSE, FALSE, false,
     false},
    // Pins a mode leaves without function.
    {"timer mode 7 output 1", {"B031", 1, kOut}, {"B004", 2, kIn}, FALSE, FALSE, false, false},
    {"timer mode 7 input 2", {"B004", 0, kOut}, {"B031", 2, kIn}, FALSE, FALSE, false, false},
    {"counter mode 8 output 1", {"B024", 1, kOut}, {"B051", 2, kIn}, FALSE, FALSE, false, false},
    {"counter mode 8 input 3", {"B004", 0, kOut}, {"B024", 3, kIn}, FALSE, FALSE, false, false},
    {"comparator mode 5 input 2", {"B004", 0, kOut}, {"B040", 2, kIn}, FALSE, FALSE, false, false},
    {"AND into timer mode 0 input 1", {"B004", 0, kOut}, {"B030", 1, kIn},
     FALSE, FALSE, true, false},
    // Loops.
    {"closing the chain B001-B002-B003", {"B003", 0, kOut}, {"B001", 2, kIn}, FALSE, FALSE, false,
     true},
    {"closing the chain, started at the input", {"B001", 2, kIn}, {"B003", 0, kOut}, FALSE, FALSE,
     false, true},
    {"extending the chain", {"B003", 0, kOut}, {"B004", 1, kIn}, FALSE, FALSE, true, false},
    {"feedback through a marker", {"B006", 0, kOut}, {"B005", 1, kIn}, FALSE, FALSE, true, false},
    {"feedback through a differentiator", {"B009", 0, kOut}, {"B008", 1, kIn}, FALSE, FALSE, true,
     false},
    // Signal kinds.
    {"switching output into an AS analog input", {"B004", 0, kOut}, {"B050", 3, kIn}, FALSE, FALSE,
     false, false},
    {"AS output 1 into an AS analog input", {"B050", 1, kOut}, {"B051", 3, kIn}, FALSE, FALSE, true,
     false},
    {"AS output 1 into an AND", {"B050", 1, kOut}, {"B004", 2, kIn}, FALSE, FALSE, false, false},
    {"AS output 0 into an AND", {"B050", 0, kOut}, {"B004", 2, kIn}, FALSE, FALSE, true, false},
    // Pins the check cannot place.
    {"split point", {"1", 0, kOut}, {"B004", 3, kIn}, FALSE, FALSE, false, false},
    {"block gone", {"B099", 0, kOut}, {"B004", 3, kIn}, FALSE, FALSE, false, false},
};

TEST_F(CheckLinkTest, JudgesEveryCase)
{
    for (const LinkCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The pins are copied, so the check works on values and not on the diagram's own entries.
        const CPin a = Pin(c.a.owner, c.a.label, c.a.side);
        const CPin b = Pin(c.b.owner, c.b.label, c.b.side);
        // Starting from 1 catches a path that returns without clearing the flag: rows with loop
        // false would then fail.
        m_view.m_LinkRules.m_bLinkLoop = 1;   // every check sets the flag afresh
        EXPECT_EQ(m_view.m_LinkRules.CheckLink(a, b, c.moveEnd, c.targetEnd), c.allowed ? TRUE : FALSE);
        EXPECT_EQ(m_view.m_LinkRules.m_bLinkLoop, c.loop ? 1 : 0);
    }
}

TEST_F(CheckLinkTest, ChecksChangeNothing)
{
    // The whole table is run again, with its allowed rows. The two pins checked below both occur
    // in allowed rows, HS-I01 into B020 and B003 into B004 input 1, so a check that also made the
    // link would show up in the wire count, the link count or the connected mark.
    const int wires = m_view.m_Wires.m_nCount;
    for (const LinkCase& c : kCases)
        m_view.m_LinkRules.CheckLink(Pin(c.a.owner, c.a.label, c.a.side), Pin(c.b.owner, c.b.label, c.b.side),
                         c.moveEnd, c.targetEnd);
    EXPECT_EQ(m_view.m_Wires.m_nCount, wires);
    EXPECT_EQ(Pin("HS-I01", 0, kOut).m_nLinkCount, 0);
    EXPECT_EQ(Pin("B004", 1, kIn).m_bConnected, 0);
}

} // namespace
