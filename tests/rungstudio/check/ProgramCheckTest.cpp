/*
 * Tests the program check that refuses operands the model lacks and element coils that appear
 * twice. Each test puts coils and contacts straight into the view's grid, then Check rebuilds the
 * address usage and asks for the first refusal under a given model code. The result carries a
 * message id, a title id, the offending operand as argument and the finished text. Those texts
 * come from the resource library, so the fixture loads it and makes it current for the length of
 * each test.
 */
#include "LadderViewFixture.h"

#include "core/CResourceLibrary.h"

#include <functional>
#include <vector>

namespace {

const int kFullModel = kModelHasPwm | kModelHasDataLink;
// Has neither PWM nor data links as far as the check goes: P, L and MU coils are all refused under
// it.
const int kPlainModel = 0x08;

} // namespace

class ProgramCheck : public LadderViewTest {
protected:
    void SetUp() override
    {
        // A failed load ends SetUp here, and the test framework then skips the test body.
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/RungStudiodll")) << "built by the RungStudiodll target";
        m_previous = CResourceLibrary::GetCurrent();
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override
    {
        // The current library is a program-wide pointer to a member of this fixture, so it is put
        // back before the fixture is destroyed. The base TearDown then restores the four-cell row
        // format.
        CResourceLibrary::SetCurrent(m_previous);
        LadderViewTest::TearDown();
    }

    // The check as the editor runs it: the legend is rebuilt after every edit.
    ProgramCheckResult Check(int modelCode)
    {
        view->RebuildAddressUsage();
        return view->FindCheckRefusal(modelCode);
    }

    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }

    CResourceLibrary m_library;
    CResourceLibrary* m_previous = nullptr;
};

TEST_F(ProgramCheck, MessagesAreInTheResourceLibrary)
{
    for (UINT id : {IDS_CHECK_DUPLICATE_COIL, IDS_CHECK_TITLE, IDS_CHECK_FAMILY_REFUSED})
        EXPECT_FALSE(Text(id).IsEmpty()) << id;
    // The argument is formatted into the message, so a text without %s would lose the operand's
    // name.
    EXPECT_GE(Text(IDS_CHECK_DUPLICATE_COIL).Find("%s"), 0);
    EXPECT_GE(Text(IDS_CHECK_FAMILY_REFUSED).Find("%s"), 0);
}

TEST_F(ProgramCheck, EmptyProgramPasses)
{
    const ProgramCheckResult result = Check(kPlainModel);
    EXPECT_TRUE(result.bPassed);
    EXPECT_EQ(result.nMessageId, 0u);
    EXPECT_TRUE(result.strMessage.IsEmpty());
}

// Each refusal comes before the next one: P, then L, then MU, then
// duplicate element coils.
TEST_F(ProgramCheck, RefusalsInOrder)
{
    // All the faults are present from the start. Each step expects one refusal and then blanks the
    // coil that caused it, so the next in order comes up. Row order plays no part: the P coil is
    // in the last of these rows but is refused first.
    PutCoil(0, kNormal, "T05");
    PutCoil(1, kNormal, "T05");
    PutCoil(2, 'M', "U01");
    PutCoil(3, kNormal, "L01");
    PutCoil(4, kNormal, "P01");

    struct Step { int modelCode; const char* argument; UINT messageId; std::function<void()> mend; };
    const std::vector<Step> steps = {
        {kPlainModel, "P", IDS_CHECK_FAMILY_REFUSED, [&] { PutCoil(4, ' ', "   "); }},
        {kPlainModel, "L", IDS_CHECK_FAMILY_REFUSED, [&] { PutCoil(3, ' ', "   "); }},
        {kPlainModel, "MU", IDS_CHECK_FAMILY_REFUSED, [&] { PutCoil(2, ' ', "   "); }},
        {kPlainModel, " T05", IDS_CHECK_DUPLICATE_COIL, [&] { PutCoil(1, ' ', "   "); }},
    };
    for (const Step& step : steps) {
        const ProgramCheckResult result = Check(step.modelCode);
        EXPECT_FALSE(result.bPassed) << step.argument;
        EXPECT_EQ(result.nMessageId, step.messageId) << step.argument;
        EXPECT_EQ(result.nTitleId, UINT(IDS_CHECK_TITLE));
        EXPECT_EQ(std::string(result.strArgument), step.argument);
        CString expected;
        expected.Format(Text(step.messageId), step.argument);
        EXPECT_EQ(std::string(result.strMessage), std::string(expected));
        step.mend();
    }
    EXPECT_TRUE(Check(kPlainModel).bPassed);
}

TEST_F(ProgramCheck, ModelWithPwmAndDataLinksAcceptsThem)
{
    PutCoil(0, kNormal, "P01");
    PutCoil(1, kNormal, "P02");
    PutCoil(2, kNormal, "L08");
    PutCoil(3, 'M', "U0F");
    EXPECT_TRUE(Check(kFullModel).bPassed);
    // Taking away one ability at a time shows which coils depend on it. Without data links both
    // L08 and MU0F would be refused, and L is named first.
    EXPECT_EQ(std::string(Check(kModelHasDataLink).strArgument), "P");
    EXPECT_EQ(std::string(Check(kModelHasPwm).strArgument), "L");
}

// P02 stands alone here, so the refusal cannot depend on P01 being in use.
TEST_F(ProgramCheck, EveryPwmCoilIsRefusedWithoutPwm)
{
    PutCoil(7, kNormal, "P02");
    const ProgramCheckResult result = Check(kModelHasDataLink);
    EXPECT_FALSE(result.bPassed);
    EXPECT_EQ(std::string(result.strArgument), "P");
}

// No coil is involved: reading an L operand in a contact is enough for a refusal.
TEST_F(ProgramCheck, DataLinkContactIsRefusedWithoutDataLinks)
{
    PutContact(0, 1, "L02");
    EXPECT_EQ(std::string(Check(kModelHasPwm).strArgument), "L");
}

TEST_F(ProgramCheck, ModbusMessageNamesTheTwoLetters)
{
    PutCoil(0, 'M', "U03");
    const ProgramCheckResult result = Check(kModelHasPwm);
    EXPECT_EQ(std::string(result.strArgument), "MU");
    EXPECT_GE(result.strMessage.Find("MU"), 0);
    // Guards against the second letter being put in twice, once with the kind and once from the
    // cell.
    EXPECT_LT(result.strMessage.Find("MUU"), 0);
}

// Q, M, Y and N coils are exempt from the duplicate rule, whether they repeat with the same
// function or with different ones, such as set and reset of Q02.
TEST_F(ProgramCheck, OutputsMarkersAndEmptyCoilsMayRepeat)
{
    for (int row = 0; row < 2; ++row) {
        PutCoil(row, kNormal, "Q01");
        PutCoil(2 + row, kNormal, "M01");
        PutCoil(4 + row, kNormal, "Y01");
        PutCoil(6 + row, kNormal, "N01");
    }
    PutCoil(8, kSet, "Q02");
    PutCoil(9, kReset, "Q02");
    PutCoil(10, kPulse, "M03");
    PutCoil(11, kNormal, "M03");
    EXPECT_TRUE(Check(kFullModel).bPassed);
}

// Element coils stand in one rung: the key is the element's kind and
// number, whatever the coil's function, and a pulse timer takes two numbers.
TEST_F(ProgramCheck, DuplicateElementCoils)
{
    struct Case {
        const char* what;
        char firstFunction;
        const char* first;
        char secondFunction;
        const char* second;
        const char* key;
    };
    // A pulse on T05 takes numbers 05 and 06. It therefore clashes with a T06 coil in either
    // order, and the key names the shared number, " T06", even when the later coil is written T05.
    // Two-letter kinds fill the key's first place, as in "AS01".
    const Case cases[] = {
        {"two timers", kNormal, "T05", kNormal, "T05", " T05"},
        {"a pulse and a normal coil of one timer", kPulse, "T05", kNormal, "T05", " T05"},
        {"a normal and a pulse coil of one timer", kNormal, "T05", kPulse, "T05", " T05"},
        {"a pulse timer's second number", kPulse, "T05", kNormal, "T06", " T06"},
        {"a pulse timer after the one it overlaps", kNormal, "T06", kPulse, "T05", " T06"},
        {"set and reset of a counter", kSet, "C02", kReset, "C02", " C02"},
        {"a pulse and a normal counter coil", kPulse, "C03", kNormal, "C03", " C03"},
        {"two add/subtract elements", 'A', "S01", 'A', "S01", "AS01"},
        {"two data registers", 'D', "R0A", 'D', "R0A", "DR0A"},
        {"two shift registers", kNormal, "S01", kNormal, "S01", " S01"},
        {"two HMI screens", kNormal, "H01", kNormal, "H01", " H01"},
    };
    for (const Case& c : cases) {
        view->ResetProgramModel();
        PutCoil(3, c.firstFunction, c.first);
        PutCoil(9, c.secondFunction, c.second);
        const ProgramCheckResult result = Check(kFullModel);
        EXPECT_FALSE(result.bPassed) << c.what;
        EXPECT_EQ(result.nMessageId, UINT(IDS_CHECK_DUPLICATE_COIL)) << c.what;
        EXPECT_EQ(std::string(result.strArgument), c.key) << c.what;
        EXPECT_GE(result.strMessage.Find(c.key), 0) << c.what;
    }
}

// The pulse on T05 takes 05 and 06, so T07 is the next free timer. AR01 and R01 share a number and
// their last letter, but the A in the coil's first byte makes them different kinds.
TEST_F(ProgramCheck, DifferentElementsPass)
{
    PutCoil(0, kPulse, "T05");
    PutCoil(1, kNormal, "T07");
    PutCoil(2, 'A', "S01");
    PutCoil(3, 'A', "R01");
    PutCoil(4, kNormal, "C01");
    PutCoil(5, kNormal, "R01");
    PutCoil(6, kPulse, "T1F");
    EXPECT_TRUE(Check(kFullModel).bPassed);
}

// Six-cell rows are 24 bytes, so the coils lie at bytes 20 and 199 * 24 + 20 = 4796. Read with the
// four-cell stride of 16, byte 20 would be a contact cell of row 1, and the first G04 would be
// missed as a coil.
TEST_F(ProgramCheck, SixCellLayoutReadsItsOwnCoilCells)
{
    UseSixCells();
    PutCoil(0, kNormal, "G04");
    PutCoil(199, kNormal, "G04");
    EXPECT_EQ(std::string(Check(kFullModel).strArgument), " G04");
}
