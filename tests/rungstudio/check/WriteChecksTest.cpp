// The checks before a write: the features an old firmware text lacks, the
// elements without parameters or in a mode the firmware lacks, the operand
// ranges and the row limit of older firmware.
#include "LadderViewFixture.h"

#include "check/WriteChecks.h"

#include "core/CResourceLibrary.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Marks a row as a comment line in m_LineFlags; the row limit test puts it on row 250, where no
// cell is placed.
constexpr char kCommentLine = 1;

} // namespace

// Each test compares message texts with strings loaded by id, so the fixture makes the
// RungStudiodll library the current one before the test body. A test then places cells or changes
// records in the view's program and calls one of the checks; Ranges() and Elements() rebuild the
// usage tables first.
class WriteChecks : public LadderViewTest {
protected:
    void SetUp() override
    {
        // A failed load ends SetUp here, and gtest then skips the test body, so no check is
        // compared with texts that were not loaded.
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/RungStudiodll")) << "built by the RungStudiodll target";
        m_previous = CResourceLibrary::GetCurrent();
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override
    {
        // Puts the former library back while m_library still exists; the member is destroyed with
        // the fixture, and the current pointer must not outlive it.
        CResourceLibrary::SetCurrent(m_previous);
        LadderViewTest::TearDown();
    }

    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    // The mode is the high half of byte 1 and the low half is kept: 0x03 with mode 4 becomes 0x43.
    // The mode must lie in 0 to 15, since the cast to BYTE drops higher bits.
    void SetMode(BYTE* record, int mode) { record[1] = BYTE((mode << 4) | (record[1] & 0x0F)); }
    OperandRangeResult Ranges()
    {
        // The tests place cells and change records directly, so the usage tables are brought up to
        // date before the check runs.
        view->RebuildUsageTables();
        return CheckOperandRanges(*view);
    }
    // The firmware number decides which modes exist, while the firmware text decides, together
    // with linked, whether elements without a mode are refused. The tests vary the two separately.
    WriteCheckVerdict Elements(BOOL linked, float firmware, double text)
    {
        view->RebuildUsageTables();
        return CheckElementParameters(*view, linked, firmware, text);
    }

    CResourceLibrary m_library;
    CResourceLibrary* m_previous = nullptr;
};

TEST_F(WriteChecks, FirmwareFeaturesByFirmwareText)
{
    // The bits are compared for equality, so a feature reported without cause fails a case just as
    // a missed one does.
    struct Case {
        const char* name;
        std::function<void()> put;
        double firmware;
        int bits;
    };
    // Cases come in pairs around a limit: clock mode 4 is reported at 1.7 and accepted at 1.8,
    // while Z keys and references are reported at 1.6 and accepted at 1.7. The lambdas only
    // describe the change; it is made in the loop, after the reset.
    const std::vector<Case> cases = {
        { "clock in mode 4 by its contact", [&] { PutContact(0, 0, "R03"); SetMode(view->m_RtcTable.Record(3), 4); }, 1.7,
          kFeatureClockMode },
        { "clock in mode 4 by its coil", [&] { PutCoil(0, kNormal, "R03"); SetMode(view->m_RtcTable.Record(3), 4); }, 1.7,
          kFeatureClockMode },
        { "1.8 runs everything", [&] { PutContact(0, 0, "R03"); SetMode(view->m_RtcTable.Record(3), 4); }, 1.8, 0 },
        { "a key Z on 1.6", [&] { PutContact(2, 1, "z01"); }, 1.6, kFeatureKeys },
        { "a key Z on 1.7", [&] { PutContact(2, 1, "Z01"); }, 1.7, 0 },
        { "a Z in the timer table", [&] { view->m_TimerTable.Record(2)[4] = 'Z'; }, 1.6, kFeatureKeys },
        { "a reference in a counter", [&] { view->m_CounterTable.Record(4)[2] = 0xD3; }, 1.6, kFeatureReferences },
        { "a reference on 1.7", [&] { view->m_CounterTable.Record(4)[2] = 0xD3; }, 1.7, 0 },
        // Only clock cells name a clock: a data register coil and an analog
        // ramp coil do not, whatever the record their digits would give.
        { "DRF0 coil", [&] { PutCoil(0, 'D', "RF0"); SetMode(view->m_RtcTable.Record(15), 4); }, 1.6, 0 },
        { "AR01 coil", [&] { PutCoil(0, 'A', "R01"); SetMode(view->m_RtcTable.Record(1), 4); }, 1.6, 0 },
        { "R00 contact", [&] { PutContact(0, 0, "R00"); }, 1.6, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, findings would add up: the 'Z' left in the timer table would add
        // kFeatureKeys to the reference case that follows it.
        view->ResetProgramModel();
        c.put();
        EXPECT_EQ(CheckFirmwareFeatures(*view, c.firmware), c.bits);
    }
}

TEST_F(WriteChecks, ElementModesTheFirmwareLacks)
{
    PutCoil(0, 'A', "R01");
    SetMode(view->m_RampTable.Record(1), 2);
    // The limit for this ramp mode lies between 3.21 and 3.22. The firmware text stays 3.2 in both
    // calls, so only the number can make the difference.
    WriteCheckVerdict verdict = Elements(TRUE, 3.21f, 3.2);
    EXPECT_EQ(verdict.nMessageId, UINT(IDS_ELEMENT_MODE_TOO_NEW));
    CString expected;
    expected.Format(Text(IDS_ELEMENT_MODE_TOO_NEW), "AR", 1, 2);
    EXPECT_EQ(std::string(verdict.strMessage), std::string(expected));
    EXPECT_TRUE(Elements(TRUE, 3.22f, 3.2).Passed());

    // The ramp in mode 2 is still in the program, but 3.8 is past its limit, so the verdict names
    // the Modbus element.
    PutCoil(1, 'M', "U03");
    SetMode(view->m_ModbusTable.Record(3), 6);
    verdict = Elements(TRUE, 3.8f, 3.8);
    EXPECT_EQ(verdict.nMessageId, UINT(IDS_ELEMENT_MODE_TOO_NEW));
    EXPECT_EQ(std::string(verdict.strArgument), "MU");
    EXPECT_TRUE(Elements(TRUE, 3.809f, 3.8).Passed());
}

// Unlinked, or with firmware text 2 or below: timers, comparators and
// clocks without a mode, T before G before R at each number.
TEST_F(WriteChecks, ElementsWithoutParameters)
{
    PutCoil(0, kNormal, "T05");
    SetMode(view->m_TimerTable.Record(5), 0);
    WriteCheckVerdict verdict = Elements(FALSE, 3.2f, 3.2);
    EXPECT_EQ(verdict.nMessageId, UINT(IDS_ELEMENT_NO_PARAMETERS));
    CString expected;
    // This text takes the element's letter as a character, where the mode text above takes a
    // string such as "AR".
    expected.Format(Text(IDS_ELEMENT_NO_PARAMETERS), 'T', 5);
    EXPECT_EQ(std::string(verdict.strMessage), std::string(expected));
    EXPECT_TRUE(Elements(TRUE, 3.2f, 3.2).Passed());
    // A firmware text of exactly 2.0 still counts as old, so the same T05 that passed at 3.2 is
    // refused although linked.
    EXPECT_FALSE(Elements(TRUE, 2.0f, 2.0).Passed());

    PutCoil(1, kNormal, "R05");
    SetMode(view->m_RtcTable.Record(5), 0);
    PutCoil(2, kNormal, "G05");
    SetMode(view->m_CompareTable.Record(5), 0);
    PutCoil(3, kNormal, "R04");
    SetMode(view->m_RtcTable.Record(4), 0);
    // Each entry names the element reported first and then gives it a mode, which uncovers the
    // next one. Number 4 comes before number 5, so R04 leads; at number 5 the order is T, G, R.
    const std::vector<std::pair<std::string, std::function<void()>>> order = {
        { "R", [&] { SetMode(view->m_RtcTable.Record(4), 1); } },   // R04 before T05
        { "T", [&] { SetMode(view->m_TimerTable.Record(5), 1); } },
        { "G", [&] { SetMode(view->m_CompareTable.Record(5), 1); } },
        { "R", [&] { SetMode(view->m_RtcTable.Record(5), 1); } },
    };
    for (const auto& [letter, mend] : order) {
        EXPECT_EQ(std::string(Elements(FALSE, 3.2f, 3.2).strArgument), letter);
        mend();
    }
    EXPECT_TRUE(Elements(FALSE, 3.2f, 3.2).Passed());
}

// One case per rule of the grid's rows and of the parameter tables; each
// starts from a new program.
TEST_F(WriteChecks, OperandRangesOfOlderFirmware)
{
    // The verdict names timers and counters by resource texts, so the expected arguments are built
    // from the same strings; the other names are literals.
    const CString timers = Text(IDS_OPERAND_TIMERS);
    const CString counters = Text(IDS_OPERAND_COUNTERS);
    struct Case {
        std::function<void()> put;
        UINT messageId;
        std::string argument;
    };
    // Numbers are hexadecimal, so T10 is 16, one past the limit 0F, and P02 is one past 01. N, S,
    // AS and DR are refused even at a low number, and their argument carries no limit.
    const std::vector<Case> cases = {
        { [&] { PutContact(3, 1, "T10"); }, IDS_OPERAND_OUT_OF_RANGE, std::string(timers) + " > 0F" },
        { [&] { PutCoil(3, kNormal, "C11"); }, IDS_OPERAND_OUT_OF_RANGE, std::string(counters) + " > 0F" },
        { [&] { PutContact(0, 2, "g1F"); }, IDS_OPERAND_OUT_OF_RANGE, "G > 0F" },
        { [&] { PutCoil(0, kSet, "M10"); }, IDS_OPERAND_OUT_OF_RANGE, "M > 0F" },
        { [&] { PutContact(5, 0, "N01"); }, IDS_OPERAND_OUT_OF_RANGE, "N" },
        { [&] { PutCoil(5, kNormal, "R10"); }, IDS_OPERAND_OUT_OF_RANGE, "RTC > 0F" },
        { [&] { PutCoil(5, kNormal, "H10"); }, IDS_OPERAND_OUT_OF_RANGE, "H > 0F" },
        { [&] { PutCoil(5, kNormal, "P02"); }, IDS_OPERAND_OUT_OF_RANGE, "P > 01" },
        { [&] { PutCoil(5, kNormal, "S01"); }, IDS_OPERAND_OUT_OF_RANGE, "S" },
        { [&] { PutCoil(5, 'A', "S01"); }, IDS_OPERAND_OUT_OF_RANGE, "AS" },
        { [&] { PutCoil(5, 'D', "RF0"); }, IDS_OPERAND_OUT_OF_RANGE, "DR" },
        { [&] {
             // The screen at index 1 is reported as H2, its index plus one. The operand's letter
             // and two digits follow a leading byte, here at offset 20.
             BYTE* screen = view->m_HmiScreens[1];
             screen[20] = 0xF1; screen[21] = 'M'; screen[22] = '2'; screen[23] = '0';
         },
          IDS_OPERAND_OUT_OF_RANGE, "M20(H2)" },
        { [&] {
             // Index 10 plus one is 11, written as the hexadecimal digit B, hence HB. The record
             // holds only 'D', which the argument spells out as DR.
             BYTE* screen = view->m_HmiScreens[10];
             screen[0] = 0xF0; screen[1] = 'D'; screen[2] = '1'; screen[3] = 'A';
         },
          IDS_OPERAND_OUT_OF_RANGE, "DR1A(HB)" },
        { [&] { PutCoil(0, kNormal, "T02"); SetMode(view->m_TimerTable.Record(2), 8); }, IDS_PARAMETER_OUT_OF_RANGE,
          "TIMER" },
        { [&] { PutCoil(0, kNormal, "T02"); view->m_TimerTable.Record(2)[4] = 'n'; }, IDS_PARAMETER_OUT_OF_RANGE,
          std::string(timers) },
        { [&] { PutCoil(0, kNormal, "C02"); SetMode(view->m_CounterTable.Record(2), 0); }, IDS_PARAMETER_OUT_OF_RANGE,
          std::string(counters) },
        { [&] { PutCoil(0, kNormal, "G02"); view->m_CompareTable.Record(2)[6] = 0xF1; }, IDS_PARAMETER_OUT_OF_RANGE,
          "G" },
        { [&] { PutCoil(0, kNormal, "P01"); view->m_PwmTable.Record(1)[50] = 'N'; }, IDS_PARAMETER_OUT_OF_RANGE,
          "PWM" },
        { [&] { PutCoil(0, kNormal, "L03"); view->m_LinkTable.Record(3)[2] = 'N'; }, IDS_PARAMETER_OUT_OF_RANGE, "L" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        view->ResetProgramModel();
        c.put();
        const OperandRangeResult result = Ranges();
        EXPECT_EQ(result.nFits, 0);
        EXPECT_EQ(result.verdict.nMessageId, c.messageId);
        EXPECT_EQ(std::string(result.verdict.strArgument), c.argument);
        CString expected;
        // The argument is checked by itself and again inside the whole message, so the text and
        // its argument cannot drift apart.
        expected.Format(Text(c.messageId), c.argument.c_str());
        EXPECT_EQ(std::string(result.verdict.strMessage), std::string(expected));
    }
    // The accepting case: T0F is the last timer allowed, and C01 gets mode 1 because a counter in
    // mode 0 is refused, as the C02 case shows.
    view->ResetProgramModel();
    PutCoil(0, kNormal, "T0F");
    PutCoil(1, kNormal, "C01");
    SetMode(view->m_CounterTable.Record(1), 1);
    EXPECT_EQ(Ranges().nFits, 1);
}

// A wire in row 250 makes the program unfit without a message; a comment
// line there passes the operand check but not the row limit.
TEST_F(WriteChecks, RowsPastTwoHundred)
{
    // A row takes 16 characters of m_Text, so this is column 4 of row 250, at offset 4004.
    view->m_Text[250 * 16 + 4] = '-';
    OperandRangeResult result = Ranges();
    EXPECT_EQ(result.nFits, 0);
    // A verdict that passed does not mean the program fits; nFits has to be read as well.
    EXPECT_TRUE(result.verdict.Passed());

    view->ResetProgramModel();
    EXPECT_TRUE(FitsOlderRowLimit(*view));
    view->m_LineFlags[250] = kCommentLine;
    EXPECT_EQ(Ranges().nFits, 1);
    EXPECT_FALSE(FitsOlderRowLimit(*view));

    const CString full = Text(IDS_WRITE_TOO_MANY_ROWS);
    // Find gives -1 for a missing part, and the expected text derived below would then mean
    // nothing, so the test stops here.
    ASSERT_GE(full.Find("300"), 0);
    ASSERT_GE(full.Find("\r\n"), 0);
    CString expected = full;
    // The older text is the full one with 200 for 300 and without its first line; the result still
    // begins with the line break, because Mid starts at it.
    expected.Replace("300", "200");
    expected = expected.Mid(expected.Find("\r\n"));
    EXPECT_EQ(std::string(OlderRowLimitText()), std::string(expected));
    EXPECT_LT(OlderRowLimitText().Find("300"), 0);
}
