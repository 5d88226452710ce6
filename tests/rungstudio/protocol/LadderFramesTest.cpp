// The ladder editor's command table and the request frames its builders
// make, byte for byte.
#include "protocol/CLadderRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// The builders take station and brand from globals. The fixture sets them to 1 and A, so the
// expected frames begin with STX and ?01A.
class LadderFramesTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_nStationNumber = 1;
        g_strBrandCode = "A";
    }
    // Puts the globals back, as later tests in the same program would otherwise build their frames
    // for station 1 and brand A.
    void TearDown() override
    {
        g_nStationNumber = 0;
        g_strBrandCode = CRelayProtocol::kDefaultBrandCharacter;
    }

    // The frame up to and with its first ETX, as text.
    static std::string Frame(const BYTE* frame)
    {
        // The buffer is longer than the frame, so the text is cut at the first ETX. Without an ETX
        // the result is empty, which fails the comparison.
        const void* etx = std::memchr(frame, RELAY_ETX, RELAY_FRAME_BUFFER_SIZE);
        return etx ? std::string(reinterpret_cast<const char*>(frame), static_cast<const BYTE*>(etx) - frame + 1)
                   : std::string();
    }
    // The body comes with its checksum digits written out, so the test does not lean on the
    // builders' own sum. That sum runs from STX to the last data byte, and its low byte is sent in
    // hexadecimal: ?01AIR adds up to 0x17E, hence 7E.
    static std::string Expected(const char* body) { return "\x02" + std::string(body) + "\x03"; }
};

TEST_F(LadderFramesTest, TableHoldsTheLadderLengths)
{
    // Indexes 143 and 144 mirror each other, as do 146 and 147: 143 sends 23 bytes and gets 11
    // back, 144 sends 11 and gets 23.
    const struct {
        int index, request, reply;
    } cases[] = {
        {0, 10, 14}, {7, 14, 11}, {42, 13, 24}, {44, 27, 13}, {60, 16, 10}, {80, 121, 13},
        {85, 13, 37}, {96, 13, 26}, {128, 16, 128}, {143, 23, 11}, {144, 11, 23}, {145, 11, 14},
        {146, 93, 12}, {147, 12, 93},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CRelayCommandTable::RequestLength(c.index), c.request) << c.index;
        EXPECT_EQ(CRelayCommandTable::ReplyLength(c.index), c.reply) << c.index;
    }
    EXPECT_EQ(CRelayCommandTable::InUse().Count(), 148);
    // Index 148 is the first one past the table, and its length must read as 0.
    EXPECT_EQ(CRelayCommandTable::RequestLength(148), 0);
    // A layout the transaction switches to keeps the request length of the
    // command it answers, since the request is the same.
    for (const auto& [asked, layout] : {std::pair {84, 85}, {104, 85}, {90, 96}, {135, 136}, {138, 137}, {40, 41}})
        EXPECT_EQ(g_anLadderRequestLength[asked], g_anLadderRequestLength[layout]) << asked;
}

TEST_F(LadderFramesTest, BuildersWriteTheLadderFrames)
{
    // Arguments become digits of fixed width: 7 is sent as 07. In SW the 11 becomes B, the edit
    // mode follows as 0, and then 1 to 4 take one digit each.
    const struct {
        const char* name;
        std::function<void(BYTE*)> build;
        std::string expected;
    } cases[] = {
        {"IR", CRelayProtocol::BuildReadId, Expected("?01AIR7E")},
        {"PA", [](BYTE* f) { CRelayProtocol::BuildPassword(f, 0x1234); }, Expected("?01APA12343E")},
        {"IW", [](BYTE* f) { CRelayProtocol::BuildWriteId(f, 7); }, Expected("?01AIW07EA")},
        {"CL", CRelayProtocol::BuildClear, Expected("?01ACL72")},
        {"SRV", [](BYTE* f) { CRelayProtocol::BuildSystemReadArg(f, 'V'); }, Expected("?01ASRVDE")},
        {"BRR01", CRelayProtocol::BuildClockRead, Expected("?01ABRR012A")},
        {"CRMFF", [](BYTE* f) { CRelayProtocol::BuildRequest(f, "CRMFF", 126); }, Expected("?01ACRMFF51")},
        {"ER", CLadderRelayProtocol::BuildErrorRead, Expected("?01AER7A")},
        // Edit mode 0: the ladder's.
        {"SW", [](BYTE* f) { CRelayProtocol::BuildSystemWrite(f, 11, 1, 2, 3, 4); }, Expected("?01ASWB01234C9")},
    };
    for (const auto& c : cases) {
        // Zeroed, so an ETX found in the buffer can only come from the builder.
        BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
        c.build(frame);
        EXPECT_EQ(Frame(frame), c.expected) << c.name;
    }
}

TEST_F(LadderFramesTest, ClockWriteCarriesOneWeekdayDigitAndTwoDigitFields)
{
    g_nRtcWeekday = 3;
    g_nRtcHour = 14;
    g_nRtcMinute = 5;
    g_nRtcSecond = 9;
    g_nRtcYear = 5;
    g_nRtcMonth = 12;
    g_nRtcDay = 31;
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildClockWrite(frame);
    // After BWR010 come weekday 3, hour 14, minute 05, second 09, year 05, month 12 and day 31.
    // These 19 bytes and 8 of framing make 27, the request length of index 44.
    EXPECT_EQ(Frame(frame), Expected("?01ABWR0103140509051231F1"));
    EXPECT_EQ(Frame(frame).size(), 27u);
}

// Every shared builder closes its frame at the request length of the
// ladder's index for it: 8 bytes of frame around its letters and data.
TEST_F(LadderFramesTest, BuildersCloseAtTheLadderIndexes)
{
    // Zeros will do, as this test looks at lengths and not at contents.
    const int settings[CRelayProtocol::kSystemSettingCount] = {};
    const struct {
        const char* name;
        std::function<void(BYTE*)> build;
        int index;
        size_t lettersAndData;
    } cases[] = {
        {"RU", CRelayProtocol::BuildRun, 6, 2},
        {"ST", CRelayProtocol::BuildStop, 5, 2},
        {"MR", CRelayProtocol::BuildReadMode, 3, 2},
        {"SR", CRelayProtocol::BuildSystemRead, 59, 2},
        {"SRM", CRelayProtocol::BuildSystemReadM, 93, 3},
        {"XR", CRelayProtocol::BuildXRead, 68, 2},
        {"SRU", [](BYTE* f) { CRelayProtocol::BuildSystemReadArg(f, 'U'); }, 144, 3},
        {"SWU", [](BYTE* f) { CRelayProtocol::BuildSystemWriteValues(f, 'U', 1, 2, 3, 4, 5, 6); }, 143, 15},
        {"SWM", [](BYTE* f) { CRelayProtocol::BuildSystemWriteM(f, 1, 2, 3, 4, 30, 5); }, 92, 10},
        {"SWN", [&](BYTE* f) { CRelayProtocol::BuildSystemWriteN(f, settings); }, 94, 28},
        {"SRN", CRelayProtocol::BuildSystemReadN, 95, 3},
        {"XW", [](BYTE* f) { CRelayProtocol::BuildXWrite(f, 1, 2); }, 69, 4},
        {"SW", [](BYTE* f) { CRelayProtocol::BuildSystemWrite(f, 1, 2, 3, 4, 5); }, 60, 8},
        {"ER", CLadderRelayProtocol::BuildErrorRead, 70, 2},
    };
    for (const auto& c : cases) {
        BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
        c.build(frame);
        const std::string text = Frame(frame);
        EXPECT_EQ(int(text.size()), CRelayCommandTable::RequestLength(c.index)) << c.name;
        // Compared with a count written here, so a wrong length in the table cannot vouch for
        // itself. The 8 are STX, the question mark, two station digits, the brand, two checksum
        // digits and ETX; SWU adds 3 letters and 12 digits and comes to 23.
        EXPECT_EQ(text.size(), 8 + c.lettersAndData) << c.name;
    }
}

} // namespace
