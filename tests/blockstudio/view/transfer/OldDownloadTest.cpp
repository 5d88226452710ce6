// The download for older firmware against the test relay keeping the older
// layouts: the frames in their order, the short names on the wire and the
// editor's names afterwards, and how refusals end it.
#include "DownloadFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "fbd_transfer_ids.h"
#include "view/transfer/COldProgramDownload.h"
#include "view/transfer/OldScreenRows.h"

#include <algorithm>
#include <cstdio>

namespace {

// Each payload adds its first two letters and a blank, so an expected text must end with a blank
// too.
std::string LettersOf(const std::vector<std::string>& payloads)
{
    std::string letters;
    for (const std::string& payload : payloads)
        letters += payload.substr(0, 2) + " ";
    return letters;
}

} // namespace

class OldDownloadTest : public DownloadFixture {
protected:
    // The relay's memory and the information given to the download must name the same version,
    // here "20" and 2.0. Tests that change the version later touch the text alone.
    void SetUp() override
    {
        DownloadFixture::SetUp();
        CTestRelayMemory memory;
        memory.m_strFirmware = "20";
        m_relay.UseMemory(memory);
        m_relayInfo.firmware = 2.0f;
        m_relayInfo.firmwareText = "2.0";
    }

    // Each call makes a new download object, so a test can run the download twice on one diagram.
    BOOL OldDownload() { return COldProgramDownload(m_view, m_document, m_host, m_relayInfo).Run(); }

    // The editor's names are back on the blocks and their pins.
    void ExpectEditorNames()
    {
        // The short name has to be undone in three places: the block, its own input pin and the
        // source named on the pin of M01. Call this after AddSmallDiagram, since the M01 pin is
        // dereferenced without a check.
        EXPECT_NE(m_view.m_Items.FindByName("B012"), nullptr);
        EXPECT_NE(m_view.m_Pins.FindInputPin("B012", "1"), nullptr);
        EXPECT_EQ(m_view.m_Pins.FindInputPin("M01", "1")->m_strSource, CString("B012"));
    }

    // B012 inverts I01 into M01; Q01 is held high, Q02 unconnected.
    void AddSmallDiagram()
    {
        // B012 has three digits so that its name really changes on the wire, to B12. M01 reads
        // from it, so a source name has to change as well.
        Add(BlockType::Input, "I01");
        Add(BlockType::High, "High");
        Add(BlockType::Not, "B012");
        Feed("B012", 1, "I01");
        Add(BlockType::Output, "Q01");
        Feed("Q01", 1, "High");
        Add(BlockType::Output, "Q02");
        Add(BlockType::Marker, "M01");
        Feed("M01", 1, "B012");
    }

    CTamblePCDoc m_document;
};

TEST_F(OldDownloadTest, SmallDiagramGoesOutInTheOlderLayoutsWithShortNames)
{
    AddSmallDiagram();
    m_relayInfo.stoppedForWrite = TRUE;

    ASSERT_TRUE(OldDownload());

    const std::vector<std::string> payloads = Payloads();
    // The 54 frames are 4 records, 40 characters, the station ID, 8 analog channels and the
    // password. This must be an assertion that ends the test, because the ranges below would run
    // past a shorter list.
    ASSERT_EQ(payloads.size(), 4u + 40u + 1u + 8u + 1u);
    EXPECT_EQ(std::vector<std::string>(payloads.begin(), payloads.begin() + 4),
              std::vector<std::string>({ "DW" "B12" "0" "9" "I01" "      ", "OW" "Q01" "HHH",
                                         "OW" "Q02" "   ", "OW" "M01" "B12" }));
    // There are 40 characters here against 60 in the newer download, numbered UW05 to UW2C.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(payloads[size_t(4 + i)], "UW" + Hex2(i + 5) + std::string(64, '0'));
    EXPECT_EQ(LettersOf(std::vector<std::string>(payloads.begin() + 44, payloads.end())),
              "IW AW AW AW AW AW AW AW AW PA ");
    // The relay keeps the block as B12 while the editor must have B012 back, which the next check
    // covers.
    EXPECT_EQ(m_relay.Memory().m_Records.count("B12"), 1u);
    ExpectEditorNames();
    EXPECT_FALSE(m_host.m_bProgressShown);
    EXPECT_EQ(m_host.m_Messages, std::vector<UINT>({ IDS_WRITE_COMPLETE }));
    EXPECT_EQ(m_host.m_Questions, std::vector<UINT>({ IDS_RUN_AFTER_WRITE }));
    EXPECT_EQ(m_host.m_nRuns, 1);
}

// Version text 1.6 has four analog inputs to set, 1.7 eight.
TEST_F(OldDownloadTest, WithoutFunctionBlocksTheRestIsStillSent)
{
    Add(BlockType::Output, "Q01");
    struct Case {
        const char* versionText;
        size_t analogFrames;
    };
    for (const Case row : { Case { "1.6", 4 }, Case { "1.7", 8 } }) {
        SCOPED_TRACE(row.versionText);
        // The relay's log goes on from one row to the next, so this row's frames start at this
        // index.
        const size_t before = m_relay.Requests().size();
        // Only the text changes and the firmware number stays at 2.0, so the number of analog
        // channels must come from the text. The rows expect 47 and 51 frames.
        m_relayInfo.firmwareText = row.versionText;
        ASSERT_TRUE(OldDownload());
        const auto payloads = Payloads();
        const std::vector<std::string> sent(payloads.begin() + long(before), payloads.end());
        ASSERT_EQ(sent.size(), 1u + 40u + 1u + row.analogFrames + 1u);
        EXPECT_EQ(sent.front(), "OW" "Q01" "   ");
        // Element 0 is the operand, so the characters take elements 1 to 40. The last has index
        // 39, and 39 + 5 is 44, or 2C.
        EXPECT_EQ(sent[1].substr(0, 4), "UW05");
        EXPECT_EQ(sent[40].substr(0, 4), "UW2C");
        std::string closing = "IW ";
        for (size_t k = 0; k < row.analogFrames; ++k)
            closing += "AW ";
        EXPECT_EQ(LettersOf(std::vector<std::string>(sent.begin() + 41, sent.end())), closing + "PA ");
    }
}

// UW07 is the character with index 2, so two are stored before the refusal. The names must be
// restored on this path too, or the editor would be left with B12. No run is offered although the
// relay had been stopped.
TEST_F(OldDownloadTest, FailureAtTheThirdCharacterStopsAndStillTurnsTheNamesBack)
{
    AddSmallDiagram();
    m_relayInfo.stoppedForWrite = TRUE;
    m_relay.InjectFault("UW07", CTestRelay::Fault::ErrorReply, -1);
    EXPECT_FALSE(OldDownload());
    EXPECT_EQ(m_relay.Memory().m_Characters.size(), 2u);
    EXPECT_EQ(m_relay.RequestCount("IW") + m_relay.RequestCount("AW") + m_relay.RequestCount("PA"), 0);
    EXPECT_TRUE(m_host.m_Questions.empty());
    EXPECT_EQ(m_host.m_nRuns, 0);
    ExpectEditorNames();
}

// A refused station ID is named at the end, not reported as a complete
// download; the password still goes in.
TEST_F(OldDownloadTest, RefusedStationIdIsNamedAtTheEnd)
{
    m_relay.InjectFault("IW", CTestRelay::Fault::ErrorReply, -1);
    EXPECT_TRUE(OldDownload());
    EXPECT_EQ(m_relay.RequestCount("PA"), 1);
    // The list is compared as a whole, so a completion message beside this one would fail the
    // test.
    EXPECT_EQ(m_host.m_Messages, std::vector<UINT>({ IDS_WRITE_NO_STATION_ID }));
}

// Version text 2.0 does not know a timer's mode 7; 2.1 takes it in the
// single-time record.
TEST_F(OldDownloadTest, TimerInMode7NeedsVersionText21)
{
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    timer.m_nMode = 7;
    timer.m_nNumber = 1;
    timer.m_nTimeBase1 = 2;
    timer.m_fPreset1 = 3;

    // The refusal comes before the first request. The block must still be found under its long
    // name afterwards.
    EXPECT_FALSE(OldDownload());
    EXPECT_EQ(m_relay.RequestCount(), 0);
    EXPECT_EQ(m_host.m_Messages, std::vector<UINT>({ IDS_DATA_OUT_OF_RANGE }));
    EXPECT_NE(m_view.m_Items.FindByName("B001"), nullptr);

    m_relayInfo.firmwareText = "2.1";
    ASSERT_TRUE(OldDownload());
    // The refused attempt sent nothing, so one record is expected from both runs. Mode 7 goes out
    // as "8", time base 2 as "3" and the preset 3 as "00003".
    EXPECT_EQ(PayloadsOf("DW"), std::vector<std::string>({ "DW" "B01" "1T" "8" "0" "1" "      " "3" "00003" }));
}

TEST(OldScreenRowTest, RowsShrinkToTheRelaysTwelveBytes)
{
    struct Case {
        const char* what;
        std::string row;  // 16 codes
        std::string sent; // 12 bytes
    };
    // A zero byte inside a literal would end the text when it is turned into a std::string, so
    // zeros are added as strings of a given length.
    const std::string zero(1, '\0');
    // Literals are split where a letter such as C or A follows a hexadecimal escape, since the
    // compiler would read it as another digit. The field 0xF1 'W' turns the first 5 codes into 4
    // zeros, and 0xF0 'O' the first 7 into 6; both then go on to code 12, the 'a'. In the T row,
    // 'b' moves up, 'a' and 'c' are lost and two '#' follow.
    const Case cases[] = {
        { "a plain row ending 0xFF", "abcdefghijk\xFF" "mnop", "abcdefghijk " },
        { "a plain row ending 0xFE", "abcdefghijk\xFE" "mnop", "abcdefghijk " },
        { "a whole-row field 0xF1 'W'", "\xF1W-123456789abcd", zero + zero + zero + zero + "3456789a" },
        { "a whole-row field 0xF0 'O'", "\xF0O-123456789abcd", std::string(6, '\0') + "56789a" },
        { "T: the digit moves, two '#'", "\xF2Tabcdefghijklmn", "\xF2Tb##defghij" },
        { "T too late to fit", "abcdefgh\xF2T123456", "abcdefgh    " },
        { "C: the digit moves, one '#'", "\xF2" "Cabcdefghijklmn", "\xF2" "Cb#cdefghij" },
        { "A: one '#' and a byte dropped", "\xF2" "Aabcdefghijklmn", "\xF2" "Ab#defghijk" },
        { "I: a byte dropped", "\xF2Iabcdefghijklmn", "\xF2Ibcdefghijk" },
        { "O: six bytes cleared", "ab\xF2Ocdefghijklmn", "ab      ghij" },
        { "an unknown letter leaves the row", "\xF2Qabcdefghijklmn", "\xF2Qabcdefghij" },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // The conversion gets a bare pointer and cannot see the length, so a mistyped row has to
        // be caught here.
        ASSERT_EQ(row.row.size(), 16u);
        BYTE sent[kOldScreenRowBytes];
        ConvertOldScreenRow(reinterpret_cast<const BYTE*>(row.row.data()), sent);
        // The length is passed explicitly because the result has no closing zero and may hold
        // zeros inside.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(sent), sizeof sent), row.sent);
    }
}

// The data link, text screen, PWM and shift frames in their older layouts.
TEST_F(OldDownloadTest, OperandFramesOfTheOtherFamilies)
{
    Add(BlockType::Input, "I01");
    Add(BlockType::Input, "I02");
    // The mode 0 goes out as "1" and the family 2 as "Q". The first address takes one digit here,
    // "5", where the newer record has two.
    auto& link = Add<CLink>(BlockType::DataLink, "L01");
    link.m_nMode = 0;
    link.m_nCount = 3;
    link.m_nFamily = 2;
    link.m_nFirst = 5;
    link.m_nLinkBit = 9;
    Feed("L01", 1, "I01");
    auto& screen = Add<CHMI>(BlockType::Hmi, "H01");
    screen.m_nShowFlag = 0;
    // The 64 codes are four rows of 16, and each shrinks to 12. The first loses MNOP, and the
    // three blank rows give the 36 blanks.
    const std::string text = std::string("ABCDEFGHIJKLMNOP") + std::string(48, ' ');
    std::copy(text.begin(), text.end(), screen.m_chText);
    auto& pwm = Add<CPWM>(BlockType::Pwm, "P01");
    pwm.m_nStage = -1;
    std::string pwmFields;
    // The expected text grows with the stages: width, then period, five digits each. Stage 0 gives
    // 0000100100. Ten digits and the closing zero fit the 16-byte field.
    for (int stage = 0; stage < CPWM::kStages; ++stage) {
        pwm.m_nWidth[stage] = stage + 1;
        pwm.m_nPeriod[stage] = 100 * (stage + 1);
        char field[16];
        std::snprintf(field, sizeof field, "%05d%05d", stage + 1, 100 * (stage + 1));
        pwmFields += field;
    }
    Feed("P01", 1, "I01");
    // The family letter comes before the number of bits, "Y" "4", while the newer record puts the
    // bits first.
    auto& shift = Add<CShift>(BlockType::Shift, "S01");
    shift.m_nFamily = 1;
    shift.m_nBits = 4;
    Feed("S01", 1, "I01");
    Feed("S01", 2, "I02");

    ASSERT_TRUE(OldDownload());

    EXPECT_EQ(PayloadsOf("OW"), std::vector<std::string>({
                                    "OW" "L01" "I01" "1" "3" "Q" "0" "5" "09",
                                    "OW" "H01" "000" "1" "ABCDEFGHIJKL" + std::string(36, ' '),
                                    "OW" "P01" "I01" + std::string(9, ' ') + "1" + pwmFields,
                                    "OW" "S01" "I01" "I02" "Y" "4",
                                }));
}
