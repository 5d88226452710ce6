// Rungs as a table of small programs: per scan, the inputs that are on and
// the coil states that must follow, through contacts, links, edge contacts
// and every coil function.
#include "LadderRunFixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds small ladder programs in the grid and checks, scan by scan, which states the power
// reaches. A RungCase carries a builder, a function that picks the watched states, and the steps;
// the parameterized test builds the rungs, clears the run state and then plays the steps in order.
// Edge contacts, toggle coils and set coils remember earlier scans, so a step's expectation holds
// only after the steps before it. The separate tests cover the first scan, negated contacts,
// operand bits, comment lines and high register numbers.
struct ScanStep {
    std::vector<int> inputsOn;     // I numbers (1-based) on in this scan
    std::vector<int> expected;     // the watched states after the scan
};

struct RungCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    int rowFormat;
    // Gets the fixture from outside, which is why the fixture's helpers have to be public.
    std::function<void(LadderRunFixture&)> build;
    // Must return as many values as the steps list in expected, since the two vectors are compared
    // whole.
    std::function<std::vector<int>(const CLadderRunState&)> watch;
    std::vector<ScanStep> steps;
};

// GoogleTest finds this by the argument's namespace and prints the case name on a failure instead
// of the raw bytes of the object.
void PrintTo(const RungCase& rung, std::ostream* os)
{
    *os << rung.name;
}

class Rungs : public LadderRunFixture, public ::testing::WithParamInterface<RungCase> {};

std::vector<int> Q1(const CLadderRunState& s) { return {s.m_QState[0]}; }
std::vector<int> Q1Q2(const CLadderRunState& s) { return {s.m_QState[0], s.m_QState[1]}; }

// A step reads as inputs on, then states expected: {{1, 2}, {0, 1}} means I01 and I02 on, Q01 off
// and Q02 on.
const RungCase kRungCases[] = {
    {"ContactWiresCoilInTheSameScan", 0, [](LadderRunFixture& f) { f.PutRung(0, "I01", LadderRunFixture::kNormal, "Q01"); }, Q1,
     {{{}, {0}}, {{1}, {1}}, {{1}, {1}}, {{}, {0}}}},
    {"TwoRowsJoinedAfterCellZero", 0,
     [](LadderRunFixture& f) {
         f.PutRung(0, "I01", LadderRunFixture::kNormal, "Q01");
         f.PutRung(1, "I02", LadderRunFixture::kNormal, "Q02");
         // The joint lies behind both contacts, so either input powers both coils.
         f.Link(0, 0);
     },
     Q1Q2, {{{}, {0, 0}}, {{1}, {1, 1}}, {{2}, {1, 1}}, {{1, 2}, {1, 1}}, {{}, {0, 0}}}},
    {"RisingEdgeConductsOneScanPerRise", 0,
     [](LadderRunFixture& f) {
         f.PutRung(0, "I01", LadderRunFixture::kNormal, "Q01");
         // Replaces a wire that PutRung has laid, so it has to come after it. With I01 held on for
         // three scans the coil shows 1, 0, 0.
         f.PutContact(0, 1, "D  ");
     },
     Q1, {{{}, {0}}, {{1}, {1}}, {{1}, {0}}, {{1}, {0}}, {{}, {0}}, {{1}, {1}}, {{1}, {0}}}},
    {"FallingEdgeConductsOneScanPerFall", 0,
     [](LadderRunFixture& f) {
         f.PutRung(0, "I01", LadderRunFixture::kNormal, "Q01");
         f.PutContact(0, 2, "d  ");
     },
     Q1, {{{1}, {0}}, {{1}, {0}}, {{}, {1}}, {{}, {0}}, {{1}, {0}}, {{}, {1}}, {{}, {0}}}},
    {"PoweredFallingEdgeInAGroupPassesOnlyItsOwnPulse", 0,
     [](LadderRunFixture& f) {
         f.PutRung(0, "I01", LadderRunFixture::kNormal, "Q01");
         // In the first scan I01 keeps the falling edge powered, and Q01 stays off although I02
         // feeds the joined row. Once I01 is off, Q01 takes the group's power and stays on with
         // I02.
         f.PutContact(0, 2, "d  ");
         f.PutRung(1, "I02", LadderRunFixture::kNormal, "Q02");
         f.Link(0, 2);
     },
     Q1Q2, {{{1, 2}, {0, 1}}, {{2}, {1, 1}}, {{2}, {1, 1}}, {{}, {0, 0}}}},
    {"RisingEdgeAfterAFallingPulseStaysOff", 0,
     [](LadderRunFixture& f) {
         f.PutRung(0, "I01", LadderRunFixture::kNormal, "Q01");
         f.PutContact(0, 1, "d  ");
         // The pulse of the falling edge in scan 1 is itself a rise at this contact, yet it must
         // not pass.
         f.PutContact(0, 2, "D  ");
     },
     Q1, {{{1}, {0}}, {{}, {0}}, {{}, {0}}, {{1}, {0}}}},
    {"EdgesInTheLaterCellsOfSixCellRows", 1,
     [](LadderRunFixture& f) {
         f.PutRung(0, "I01", LadderRunFixture::kNormal, "Q01");
         // Cells 3 and 4 can hold contacts only in the longer rows of format 1; in format 0 cell 3
         // is the coil's.
         f.PutContact(0, 3, "D  ");
         f.PutRung(1, "I01", LadderRunFixture::kNormal, "Q02");
         f.PutContact(1, 4, "d  ");
     },
     Q1Q2, {{{}, {0, 0}}, {{1}, {1, 0}}, {{1}, {0, 0}}, {{}, {0, 1}}, {{}, {0, 0}}}},
    {"EdgeContactsInCellZeroNeverConduct", 0,
     [](LadderRunFixture& f) {
         f.PutRung(0, "D  ", LadderRunFixture::kNormal, "Q01");
         f.PutRung(1, "d  ", LadderRunFixture::kNormal, "Q02");
     },
     Q1Q2, {{{}, {0, 0}}, {{1}, {0, 0}}, {{}, {0, 0}}, {{1}, {0, 0}}}},
    {"ToggleCoilOncePerRise", 0, [](LadderRunFixture& f) { f.PutRung(0, "I01", LadderRunFixture::kToggle, "Q01"); }, Q1,
     {{{}, {0}}, {{1}, {1}}, {{1}, {1}}, {{}, {1}}, {{1}, {0}}, {{}, {0}}, {{1}, {1}}}},
    {"SetAndResetCoilsKeepTheirStateUnpowered", 0,
     [](LadderRunFixture& f) {
         f.PutRung(0, "I01", LadderRunFixture::kSet, "Q01");
         // The reset rung lies below the set rung, so with both inputs on the reset has the last
         // word.
         f.PutRung(1, "I02", LadderRunFixture::kReset, "Q01");
     },
     Q1, {{{1}, {1}}, {{}, {1}}, {{2}, {0}}, {{}, {0}}, {{1, 2}, {0}}, {{1}, {1}}}},
    {"HCoilKeepsItsPreviousState", 0, [](LadderRunFixture& f) { f.PutRung(0, "I01", LadderRunFixture::kNormal, "H01"); },
     [](const CLadderRunState& s) { return std::vector<int>{s.m_HState[0], s.m_HPrevState[0]}; },
     {{{1}, {1, 0}}, {{1}, {1, 1}}, {{}, {0, 1}}, {{}, {0, 0}}}},
    {"LinkedGroupReachingTheLastRow", 0,
     [](LadderRunFixture& f) {
         f.PutRung(298, "I01", LadderRunFixture::kNormal, "Q01");
         f.PutRung(299, "I02", LadderRunFixture::kNormal, "Q02");
         f.Link(298, 0);
     },
     Q1Q2, {{{}, {0, 0}}, {{1}, {1, 1}}, {{2}, {1, 1}}, {{}, {0, 0}}}},
    {"LinkAfterTheSecondCellJoinsOnlyThere", 0,
     [](LadderRunFixture& f) {
         f.PutRung(0, "I01", LadderRunFixture::kNormal, "Q01");
         f.PutContact(0, 1, "I03");
         f.PutRung(1, "I02", LadderRunFixture::kNormal, "Q02");
         // The rows meet only behind cell 1: I01 needs I03 to get there, while I02 arrives over a
         // wire and powers both coils without I03.
         f.Link(0, 1);
     },
     Q1Q2, {{{1}, {0, 0}}, {{1, 3}, {1, 1}}, {{2}, {1, 1}}, {{3}, {0, 0}}}},
};

TEST_P(Rungs, FollowTheirInputsScanByScan)
{
    const RungCase& rung = GetParam();
    // Must come before the build, because PutRung places the wires and the coil by the current row
    // width.
    UseFormat(rung.rowFormat);
    rung.build(*this);
    m_run.ClearForEntering(FALSE);
    m_run.m_bFirstScan = 1;
    for (size_t i = 0; i < rung.steps.size(); ++i) {
        // Clearing first makes a step's list complete: {2} after {1} also switches I01 off.
        std::fill(std::begin(m_run.m_IState), std::end(m_run.m_IState), 0);
        for (int input : rung.steps[i].inputsOn)
            m_run.m_IState[input - 1] = 1;
        Scan();
        EXPECT_EQ(rung.watch(m_run), rung.steps[i].expected) << "scan " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Ladder, Rungs, ::testing::ValuesIn(kRungCases),
                         [](const ::testing::TestParamInfo<RungCase>& info) { return std::string(info.param.name); });

TEST_F(LadderRunFixture, ToggleCoilTogglesInTheFirstScanWhenAlreadyPowered)
{
    PutRung(0, "I01", kToggle, "Q01");
    m_run.ClearForEntering(FALSE);
    m_run.m_bFirstScan = 1;
    // Power is there before any scan has run. The first scan still counts it as a rise and toggles
    // to 1; the second sees no new rise and leaves it.
    m_run.m_IState[0] = 1;
    Scan();
    EXPECT_EQ(m_run.m_QState[0], 1);
    Scan();
    EXPECT_EQ(m_run.m_QState[0], 1);
}

// Every negated family conducts while its operand is off, and only then.
TEST_F(LadderRunFixture, NegatedContactsOfEveryFamily)
{
    struct Negated {
        const char* contact;
        int* state;
    };
    // The Q family is tested with q02 because Q01 is the rung's coil, whose state the scan writes.
    const Negated families[] = {
        {"i01", &m_run.m_IState[0]},  {"x01", &m_run.m_XState[0]},  {"z01", &m_run.m_ZState[0]},
        {"q02", &m_run.m_QState[1]},  {"y01", &m_run.m_YState[0]},  {"m01", &m_run.m_MState[0]},
        {"n01", &m_run.m_NState[0]},  {"t01", &m_run.m_TOutput[0]}, {"c01", &m_run.m_COutput[0]},
        {"r01", &m_run.m_ROutput[0]}, {"g01", &m_run.m_GOutput[0]},
    };
    for (const Negated& family : families) {
        PutRung(0, family.contact, kNormal, "Q01");
        *family.state = 0;
        Scan();
        EXPECT_EQ(m_run.m_QState[0], 1) << family.contact;
        *family.state = 1;
        Scan();
        EXPECT_EQ(m_run.m_QState[0], 0) << family.contact;
        *family.state = 0;
    }
}

TEST_F(LadderRunFixture, OperandBitsOfElementParameters)
{
    m_run.m_TOutput[2] = 1;
    m_run.m_NState[62] = 1;
    EXPECT_EQ(m_run.GetOperandBit('T', 2), 1);
    // A lower-case letter reads the inverted bit. The index starts at 0, so 2 is T03, which is on,
    // and 3 is T04, which is off.
    EXPECT_EQ(m_run.GetOperandBit('t', 2), 0);
    EXPECT_EQ(m_run.GetOperandBit('t', 3), 1);
    EXPECT_EQ(m_run.GetOperandBit('N', 62), 1);
    EXPECT_EQ(m_run.GetOperandBit('H', 0), 0) << "H is no operand of a parameter";
    // Numbers outside the family read as 0 instead of reaching into neighbouring memory.
    EXPECT_EQ(m_run.GetOperandBit('N', 63), 0) << "past the last marker";
    EXPECT_EQ(m_run.GetOperandBit('M', -1), 0);
}

TEST_F(LadderRunFixture, CommentLinesAreSkippedAndTheLegendShowsTheStates)
{
    // Display line 0 is a comment; program row 0 is on line 1.
    std::memmove(m_grid.m_LineFlags + 1, m_grid.m_LineFlags, kMaxDisplayLines - 1);
    m_grid.m_LineFlags[0] = kCommentLineFlag;
    // The count covers display lines, so the added comment line must be included for the last
    // program row to stay in range.
    ++m_grid.m_nLineCount;
    PutRung(0, "I02", kNormal, "Q03");
    m_run.m_IState[1] = 1;
    Scan();
    EXPECT_EQ(m_run.m_QState[2], 1);
    EXPECT_EQ(m_grid.m_CellState[0][0], 1);
    EXPECT_EQ(m_grid.m_CellState[0][3], 1) << "the coil cell shows the coil's own state";
    const CString& q = m_grid.m_LegendText[kLegendRunningSet + kLegendQ];
    // Operand n stands at character n + 1: Q03 at 4, Q01 at 2, I02 at 3.
    EXPECT_EQ(q[4], '*');
    EXPECT_EQ(q[2], ' ');
    EXPECT_EQ(m_grid.m_LegendText[kLegendRunningSet + kLegendI][3], '*');
}

// A data register coil's number runs to F0; its cell reads the register's output.
TEST_F(LadderRunFixture, DataRegisterCoilBeyondOneHundredAndTwentySeven)
{
    // F0 is hexadecimal for 240, hence index 239 below.
    PutRung(0, "I01", 'D', "RF0");
    m_run.m_DROutput[239] = 1;
    m_run.m_IState[0] = 1;
    // Only evaluates the cell states, so the coil cell shows the output set by hand; the scan
    // below then passes I01's power on to the register as its enable.
    m_run.EvaluateRowStates(1);
    EXPECT_EQ(m_grid.m_CellState[0][3], 1);
    Scan();
    EXPECT_EQ(m_run.m_DataRegState[239].bEnable, 1);
}

} // namespace
