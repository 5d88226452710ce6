// The newer download against the test relay: the frames in their order,
// what the relay keeps, and how refusals end it.
#include "DownloadFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CHMI.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "fbd_transfer_ids.h"

#include <cstdio>

namespace {

// The 60 "UW" frames of characters whose text is given by the function.
template <class Text>
std::vector<std::string> CharacterFrames(Text text)
{
    // A frame's number is the character's index plus 5 in two hexadecimal digits, so index 0 gives
    // UW05 and index 59 gives UW40.
    std::vector<std::string> frames;
    for (int i = 0; i < 60; ++i)
        frames.push_back("UW" + Hex2(i + 5) + text(i));
    return frames;
}

// "AW" frames of channels 1 to count with the default gain 10 and offset -0.
std::vector<std::string> DefaultAnalogFrames(int count)
{
    // Channel 3 gives "AW3010-00". The channel takes one column, so a count above 9 would widen
    // the frame.
    std::vector<std::string> frames;
    for (int k = 1; k <= count; ++k)
        frames.push_back("AW" + std::to_string(k) + "010" "-" "00");
    return frames;
}

// The two vectors must be different objects, because inserting a vector's own range into itself is
// undefined.
void Append(std::vector<std::string>& to, const std::vector<std::string>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

// GoogleTest takes the suite name from the fixture class, so this empty class keeps these tests
// apart from the other suites built on DownloadFixture.
class NewDownloadTest : public DownloadFixture {};

// Walks one diagram through the whole sequence: block records, register frames, the AQ value, a
// second D4 batch, operands, EW, characters, station ID, analog channels and password. Comparing
// the full list checks the order as well as the contents.
TEST_F(NewDownloadTest, SmallDiagramSendsTheFramesOfTheLayouts)
{
    Add(BlockType::Input, "I01");
    Add(BlockType::Input, "I02");
    Add(BlockType::And, "B001");
    Feed("B001", 1, "I01");
    Feed("B001", 2, "I02");
    // The time base goes out one higher, 2 as "3", and the preset 5 fills five digits as "00005".
    auto& timer = Add<CTimer>(BlockType::Timer, "B002");
    timer.m_nMode = 0;
    timer.m_nNumber = 1;
    timer.m_nTimeBase1 = 2;
    timer.m_fPreset1 = 5;
    Add(BlockType::Output, "Q01");
    Feed("Q01", 1, "B001");
    Add(BlockType::Marker, "M01");
    Feed("M01", 1, "I02");
    Add<CAQ>(BlockType::AqOutput, "AQ01").m_nOutput = 500;
    // The array starts at register 201, so register 208 is element 7 and register 212 element 11.
    // On the wire the addresses are hexadecimal: 208 is D0 and 212 is D4.
    m_view.m_nDeviceData[208 - 201] = 7;
    m_view.m_nDeviceData[212 - 201] = -5;
    // The byte 0x80 is expected as "01" in the first UW frame: its top bit arrives as the lowest
    // one.
    m_view.m_CharPoints[0] = 0x80;
    m_view.m_nProgramPassword = 0x1234;

    ASSERT_TRUE(Download());

    // Each HW frame names a first register and a count of 04, so D0 to E0 cover registers 208 to
    // 227. In the first pass the values 7 and -5 appear as "-00000", without their digits. The
    // second D4 frame, after the AQ value, carries -5 as "100005".
    std::vector<std::string> expected = {
        "DW" "B001" "0" "1" "I01 " "I02 " " " "000",
        "DW" "B002" "1T" "01" "    " "0" "1" "3" "    " "00005",
        "HW" "DR" "D0" "04" "-00000" "000000" "000000" "000000",
        "HW" "DR" "D4" "04" "-00000" "000000" "000000" "000000",
        "HW" "DR" "D8" "04" "000000" "000000" "000000" "000000",
        "HW" "DR" "DC" "04" "000000" "000000" "000000" "000000",
        "HW" "DR" "E0" "04" "000000" "000000" "000000" "000000",
        "PW" "AQ01" "01" "0000500",
        "HW" "DR" "D4" "04" "100005" "000000" "000000" "000000",
        "OW" "Q01" "B001",
        "OW" "M01" "I02 ",
        "EW",
    };
    // Character 0 has the one byte set above, and the other 59 are 64 zeros.
    Append(expected, CharacterFrames([](int i) {
        return i == 0 ? "01" + std::string(62, '0') : std::string(64, '0');
    }));
    expected.push_back("IW07");
    Append(expected, DefaultAnalogFrames(8));
    expected.push_back("PA1234");
    EXPECT_EQ(Payloads(), expected);

    // Register 212 was written twice. The relay must hold "100005" from the second D4 frame, not
    // the "-00000" of the first, so the order of the two batches matters.
    const CTestRelayMemory memory = m_relay.Memory();
    EXPECT_EQ(memory.m_Records.size(), 2u);
    EXPECT_EQ(memory.m_Operands.count("Q01"), 1u);
    EXPECT_EQ(memory.m_Registers.at(212), "100005");
    EXPECT_EQ(memory.m_Characters.size(), 60u);
    EXPECT_EQ(m_host.m_Messages, std::vector<UINT>({ IDS_WRITE_COMPLETE }));
    EXPECT_FALSE(m_host.m_bProgressShown);
    EXPECT_TRUE(m_host.m_Questions.empty());
}

// With the SWM setting f, preset registers go out with their digits; a
// relay of 3.0 gets no second batch.
TEST_F(NewDownloadTest, PresetRegistersByTheSettingAndTheFirmware)
{
    // Opposite signs are used on purpose of the format: in these frames both 123 and -5 start with
    // "-" and keep their digits, as -00123 and -00005.
    m_view.m_nDeviceData[208 - 201] = 123;
    m_view.m_nDeviceData[212 - 201] = -5;
    m_relayInfo.swmDigits = 1;
    m_relayInfo.firmware = 3.0f;
    ASSERT_TRUE(Download());
    const auto registers = PayloadsOf("HW");
    // Five frames are the first pass alone. A sixth would be the second D4 batch, which the first
    // test gets after the AQ value. The assertion also guards the indexing below.
    ASSERT_EQ(registers.size(), 5u);
    EXPECT_EQ(registers[0], "HWDRD004" "-00123" "000000" "000000" "000000");
    EXPECT_EQ(registers[1], "HWDRD404" "-00005" "000000" "000000" "000000");
}

// The view holds no blocks or operands, so no DW, PW or OW frame is expected, while the registers
// and everything from EW on still go out. The version text decides how many analog channels
// follow.
TEST_F(NewDownloadTest, WithoutFunctionBlocksTheRestIsStillSent)
{
    struct Case {
        const char* versionText;
        size_t analogFrames;
    };
    for (const Case row : { Case { "1.6", 4 }, Case { "1.7", 8 } }) {
        SCOPED_TRACE(row.versionText);
        m_relay.UseMemory(CTestRelayMemory());
        // Taken after the memory is replaced and just before the download, so that the slice below
        // holds this row's frames alone. The slice relies on Payloads having one entry for each
        // request.
        const size_t before = m_relay.Requests().size();
        m_relayInfo.firmwareText = row.versionText;
        ASSERT_TRUE(Download());
        const auto payloads = Payloads();
        std::vector<std::string> sent(payloads.begin() + long(before), payloads.end());
        std::vector<std::string> expected;
        // D4 comes twice because the second batch is sent even when its registers are zero.
        for (const char* first : { "D0", "D4", "D8", "DC", "E0", "D4" })
            expected.push_back(std::string("HWDR") + first + "04" + std::string(24, '0'));
        expected.push_back("EW");
        Append(expected, CharacterFrames([](int) { return std::string(64, '0'); }));
        expected.push_back("IW07");
        Append(expected, DefaultAnalogFrames(int(row.analogFrames)));
        expected.push_back("PA0000");
        EXPECT_EQ(sent, expected);
    }
}

// Index 29 is the thirtieth character, and 29 + 5 is 34, so the refused frame is UW22. Indexes 0
// to 28 stay in the relay, which makes 29, and nothing after the characters is sent. The run
// question is not asked although the relay was stopped for the write.
TEST_F(NewDownloadTest, RefusedThirtiethCharacterEndsTheDownload)
{
    m_relayInfo.stoppedForWrite = TRUE;
    m_relay.InjectFault("UW" + Hex2(29 + 5), CTestRelay::Fault::ErrorReply, -1);
    EXPECT_FALSE(Download());
    EXPECT_EQ(m_relay.Memory().m_Characters.size(), 29u);
    EXPECT_EQ(m_relay.RequestCount("IW") + m_relay.RequestCount("AW") + m_relay.RequestCount("PA"), 0);
    EXPECT_TRUE(m_host.m_Messages.empty());
    EXPECT_TRUE(m_host.m_Questions.empty());
}

// A station ID or analog settings the relay refused are named at the end;
// the password still goes in.
class PartialEndTest : public DownloadFixture {
protected:
    // The argument is the start of a payload: "AW3" refuses one channel, "IW" the station ID.
    // Download must still return true, and the password must go out exactly once.
    void DownloadRefusing(const char* refused)
    {
        m_relay.InjectFault(refused, CTestRelay::Fault::ErrorReply, -1);
        EXPECT_TRUE(Download());
        EXPECT_EQ(m_relay.RequestCount("PA"), 1);
    }

    // Counts the settings whose key starts with "AW". The totals of 2 and 8 below rely on the
    // relay keeping one entry per channel.
    size_t AnalogChannelsTaken() const
    {
        size_t taken = 0;
        for (const auto& [letters, payload] : m_relay.Memory().m_Settings)
            taken += letters.compare(0, 2, "AW") == 0 ? 1 : 0;
        return taken;
    }
};

// Channels 1 and 2 are stored, channel 3 is refused and channel 4 is never tried. The message
// about the analog settings takes the place of IDS_WRITE_COMPLETE.
TEST_F(PartialEndTest, RefusedAnalogChannelEndsTheAnalogFramesOnly)
{
    DownloadRefusing("AW3");
    EXPECT_EQ(AnalogChannelsTaken(), 2u);
    EXPECT_EQ(PayloadsOf("AW4").size(), 0u);
    EXPECT_EQ(m_host.m_Messages, std::vector<UINT>({ IDS_WRITE_NO_ANALOG }));
}

// Unlike a refused character, this refusal does not hold back the frames behind it: the eight
// analog channels still arrive.
TEST_F(PartialEndTest, RefusedStationId)
{
    DownloadRefusing("IW");
    EXPECT_EQ(AnalogChannelsTaken(), 8u);
    EXPECT_EQ(m_host.m_Messages, std::vector<UINT>({ IDS_WRITE_NO_STATION_ID }));
}

// The flag stoppedForWrite makes the difference. The first test leaves it alone and expects no
// question; here the question follows the completion message and leads to one run and one redraw.
TEST_F(NewDownloadTest, AfterAConsentedStopTheRelayIsOfferedToRunAgain)
{
    m_relayInfo.stoppedForWrite = TRUE;
    ASSERT_TRUE(Download());
    EXPECT_EQ(m_host.m_Messages, std::vector<UINT>({ IDS_WRITE_COMPLETE }));
    EXPECT_EQ(m_host.m_Questions, std::vector<UINT>({ IDS_RUN_AFTER_WRITE }));
    EXPECT_EQ(m_host.m_nRuns, 1);
    EXPECT_EQ(m_host.m_nRedraws, 1);
}

// The edge blocks have no record: the rest of the program goes, and the
// closing message names them.
TEST_F(NewDownloadTest, EdgeBlocksAreLeftOutAndNamedAtTheEnd)
{
    // The block with a record sits between the two without, so a download that ended at the first
    // edge block would miss B002. The left-out names are joined with a comma and a space, in the
    // order of placing.
    Add(BlockType::RisingEdge, "B001");
    Add(BlockType::Not, "B002");
    Add(BlockType::FallingEdge, "B003");
    ASSERT_TRUE(Download());
    EXPECT_EQ(m_relay.RequestCount("DWB002"), 1);
    EXPECT_EQ(m_relay.RequestCount("DWB001") + m_relay.RequestCount("DWB003"), 0);
    EXPECT_EQ(m_host.m_Messages, std::vector<UINT>({ IDS_WRITE_COMPLETE }));
    EXPECT_EQ(m_host.m_strLeftOut, "B001, B003");
}

// X77 is passed over silently, while the empty name ends the download with its own message. B001
// has been sent by then and B002 comes too late, so one record is expected.
TEST_F(NewDownloadTest, BlocksNotNamedBAreSkippedAndAnUnnamedBlockStops)
{
    Add(BlockType::Not, "B001");
    Add(BlockType::Not, "X77");
    Add(BlockType::Not, "");
    Add(BlockType::Not, "B002");
    EXPECT_FALSE(Download());
    EXPECT_EQ(Payloads(), std::vector<std::string>({ "DW" "B001" "0" "9" "    " "    " " " "000" }));
    EXPECT_EQ(m_host.m_Messages, std::vector<UINT>({ IDS_BLOCK_WITHOUT_NAME }));
    EXPECT_FALSE(m_host.m_bProgressShown);
}

// The mode is checked before anything is sent, hence the request count of zero.
TEST_F(NewDownloadTest, ModesUnknownBeforeVersionText21AreRefused)
{
    Add<CTimer>(BlockType::Timer, "B001").m_nMode = 7;
    m_relayInfo.firmwareText = "2.0";
    EXPECT_FALSE(Download());
    EXPECT_EQ(m_relay.RequestCount(), 0);
    EXPECT_EQ(m_host.m_Messages, std::vector<UINT>({ IDS_DATA_OUT_OF_RANGE }));
}

// Below 3.09 a text screen's value fields go out blank: 16 bytes for 0xF0
// and 0xF1, 7 for 0xF2 'W', 6 for 0xF2 'O'.
TEST_F(NewDownloadTest, TextScreenValueFieldsBlankBelow309)
{
    // The three fields stand far enough apart not to overlap once blanked: positions 2 to 8, 20 to
    // 35 and 40 to 45. The second has the letter 'O' after 0xF0 and still loses 16 bytes, so the
    // 6-byte rule belongs to 0xF2.
    auto& screen = Add<CHMI>(BlockType::Hmi, "H01");
    std::string text(64, 'a');
    text.replace(2, 2, "\xF2W");
    text.replace(20, 2, "\xF0O");
    text.replace(40, 2, "\xF2O");
    std::copy(text.begin(), text.end(), screen.m_chText);
    std::string blanked = text;
    // Each replacement writes as many blanks as it removes, which keeps the text at 64 bytes and
    // the later positions valid.
    blanked.replace(2, 7, 7, ' ');
    blanked.replace(20, 16, 16, ' ');
    blanked.replace(40, 6, 6, ' ');
    for (const float firmware : { 3.0f, 3.1f }) {
        SCOPED_TRACE(firmware);
        m_relayInfo.firmware = firmware;
        ASSERT_TRUE(Download());
        // Both rounds write the same screen to one request log, so the last OWH01 payload is the
        // one of this round.
        EXPECT_EQ(PayloadsOf("OWH01").back(),
                  "OW" "H01" "   " "0" "1" + (firmware < 3.09f ? blanked : text));
    }
}

// The operand records, byte for byte from their layouts.
TEST_F(NewDownloadTest, OperandRecordsOfEveryFamily)
{
    Add(BlockType::Input, "I01");
    Add(BlockType::Input, "I02");
    Add(BlockType::High, "High001");
    Add(BlockType::Output, "Q01");
    Feed("Q01", 1, "High001");
    // The mode 1 goes out as "2", the family 4 as "M", the first address 0x11 as two hexadecimal
    // digits and the link bit 9 as "09".
    auto& link = Add<CLink>(BlockType::DataLink, "L01");
    link.m_nMode = 1;
    link.m_nCount = 4;
    link.m_nFamily = 4;
    link.m_nFirst = 0x11;
    link.m_nLinkBit = 9;
    Feed("L01", 1, "I01");
    auto& shift = Add<CShift>(BlockType::Shift, "S01");
    shift.m_nFamily = 1;
    shift.m_nBits = 3;
    shift.m_nFirst = 2;
    Feed("S01", 1, "I01");
    Feed("S01", 2, "I02");
    // A source of 0 sends the number itself, so the width 50 becomes "000050". Other sources send
    // a short name padded to six columns: source 6 with 7 gives "1B007 ", source 3 with 2 gives
    // "1A02  " and source 1 with 0x1F gives "11F   ".
    auto& table = Add<CPWM>(BlockType::Pwm, "P01");
    table.m_nKind = 1;
    table.m_nOption = 2;
    table.m_nStage = -1;
    table.m_nWidth[0] = 50;
    table.m_nPeriodSource[0] = 6;
    table.m_nPeriod[0] = 7;
    table.m_nWidthSource[1] = 3;
    table.m_nWidth[1] = 2;
    table.m_nPeriodSource[1] = 1;
    table.m_nPeriod[1] = 0x1F;
    for (int stage = 2; stage < CPWM::kStages; ++stage)
        table.m_nPeriod[stage] = 1;
    Feed("P01", 1, "I01");
    // Kind 2 has a shorter record: the width in five digits, "01234", and one period field, with
    // no list of stages.
    auto& train = Add<CPWM>(BlockType::Pwm, "P02");
    train.m_nKind = 2;
    train.m_nOption = 1;
    train.m_nWidth[0] = 1234;
    train.m_nPeriodSource[0] = 2;
    train.m_nPeriod[0] = 3;
    Feed("P02", 1, "I01");

    ASSERT_TRUE(Download());
    std::string tableStages;
    for (int stage = 2; stage < CPWM::kStages; ++stage)
        tableStages += "000000" "000001";
    // Operands go out by family and not in the order of placing: S01 was added before P01 and P02
    // but comes last. The inputs and High001 appear as sources and have no frame of their own.
    const std::vector<std::string> expected = {
        "OW" "Q01" "HHH" "0",
        "OW" "L01" "I01 " "2" "4" "M" "11" "0" "09",
        "OW" "P01" "I01" " " "1" "2" "1" "            " "000050" "1B007 " "1A02  " "11F   " + tableStages,
        "OW" "P02" "I01 " "2" "1" "01234" "1V03  ",
        "OW" "S01" "I01 " "I02 " "3" "Y" "02",
    };
    EXPECT_EQ(PayloadsOf("OW"), expected);
}
