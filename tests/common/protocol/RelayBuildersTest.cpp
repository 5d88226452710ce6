/*
 * Checks the request frames sent to the relay byte for byte. A table pairs each builder call with
 * its command index and the literal frame it must give, and one loop builds them all into a marked
 * buffer and compares them at the length the command table states. Station number, brand code and
 * clock values reach the builders through globals, so they have to be set before a builder runs.
 * Further tests cover an empty brand, the analog write that is finished in two steps, and the
 * letter a coil read takes from its command index.
 */
#include "RelayTestFrames.h"

#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// The station and brand are kept apart from the call because they go into globals, while the
// call's own arguments are bound inside the lambda.
struct ExpectedFrame {
    const char* szWhat;
    int nStation;
    // Only the first character goes into the frame: "QX" is sent as Q.
    const char* szBrand;
    std::function<void(BYTE*)> build;
    // Looks up the request length in CRelayCommandTable, which has to agree with the length of
    // strFrame.
    int nCommandIndex;
    std::string strFrame; // STX to ETX, checksums worked out by hand
};

// Settings 1-16 with values that show where each one lands in "SWN".
const int kSystemSettings[16] = {1, 21, 3, 43, 54, 6, 76, 8, 98, 10, 0xB, 32, 0xD, 65, 87, 0xF};

// The parameters stand in the order the clock write frame carries them: weekday, hour, minute,
// second, year, month, day.
void SetClock(int weekday, int hour, int minute, int second, int year, int month, int day)
{
    g_nRtcWeekday = weekday;
    g_nRtcHour = hour;
    g_nRtcMinute = minute;
    g_nRtcSecond = second;
    g_nRtcYear = year;
    g_nRtcMonth = month;
    g_nRtcDay = day;
}

using P = CRelayProtocol;

// The two hex digits before the ETX are the low byte of the sum of everything ahead of them, STX
// included. For "clear", 02+3F+30+37+54+43+4C = 18B, so 8B is sent. Number formats differ by
// command: station 42 goes out as decimal "42", coil address 0x1A as hex "1A", password 0xA5
// padded to "00A5", and AQ parameter 2 as "03". In system write M, an e of 5 or 91 is sent as
// "00", while the neighbouring 6 and 90 are sent as they are.
const ExpectedFrame kExpectedFrames[] = {
    {"clear", 7, "T", P::BuildClear, 4, "\x02?07TCL8B\x03"},
    {"run at station 0", 0, "T", P::BuildRun, 6, "\x02?00TRU9C\x03"},
    {"stop at station 99", 99, "T", P::BuildStop, 5, "\x02?99TSTAE\x03"},
    {"stop, other brand", 42, "QX", P::BuildStop, 5, "\x02?42QST9F\x03"},
    {"read id", 12, "T", P::BuildReadId, 0, "\x02?12TIR93\x03"},
    {"read mode", 7, "T", P::BuildReadMode, 3, "\x02?07TMR9B\x03"},
    {"system read", 7, "T", P::BuildSystemRead, 59, "\x02?07TSRA1\x03"},
    {"system read M", 7, "T", P::BuildSystemReadM, 96, "\x02?07TSRMEE\x03"},
    {"system read N", 7, "T", P::BuildSystemReadN, 95, "\x02?07TSRNEF\x03"},
    {"X read", 7, "T", P::BuildXRead, 68, "\x02?07TXRA6\x03"},
    {"no password", 7, "T", [](BYTE* f) { P::BuildPassword(f, 0xFFFF); }, 7, "\x02?07TPAFFFFA5\x03"},
    {"short password", 7, "T", [](BYTE* f) { P::BuildPassword(f, 0xA5); }, 7, "\x02?07TPA00A563\x03"},
    {"write id", 5, "T", [](BYTE* f) { P::BuildWriteId(f, 42); }, 1, "\x02?05TIW4200\x03"},
    {"block read 2", 7, "T", [](BYTE* f) { P::BuildBlockRead2(f, 7); }, 8, "\x02?07TDRB073B\x03"},
    {"block read 3, 999", 7, "T", [](BYTE* f) { P::BuildBlockRead3(f, 999); }, 97, "\x02?07TDRB9997F\x03"},
    {"block read 3, 7", 7, "T", [](BYTE* f) { P::BuildBlockRead3(f, 7); }, 97, "\x02?07TDRB0076B\x03"},
    {"coil read Q", 7, "T", [](BYTE* f) { P::BuildCoilRead(f, 0x1A, 16); }, 16, "\x02?07TORQ1A60\x03"},
    {"record read P", 7, "T", [](BYTE* f) { P::BuildCoilRead(f, 3, 118); }, 118, "\x02?07TORP0350\x03"},
    {"coil read M", 7, "T", [](BYTE* f) { P::BuildCoilRead(f, 0x40, 111); }, 111, "\x02?07TORM404E\x03"},
    {"system write", 7, "T", [](BYTE* f) { P::BuildSystemWrite(f, 1, 2, 3, 4, 15); }, 60,
     "\x02?07TSW11234FE7\x03"},
    {"system write values", 7, "T",
     [](BYTE* f) { P::BuildSystemWriteValues(f, 'U', 0, 1, 0x10, 0xAB, 0xFF, 7); }, 135,
     "\x02?07TSWU000110ABFF0793\x03"},
    {"system write M, e 5", 7, "T", [](BYTE* f) { P::BuildSystemWriteM(f, 1, 2, 3, 4, 5, 6); }, 93,
     "\x02?07TSWM123400653\x03"},
    {"system write M, e 91", 7, "T", [](BYTE* f) { P::BuildSystemWriteM(f, 1, 2, 3, 4, 91, 6); }, 93,
     "\x02?07TSWM123400653\x03"},
    {"system write M, e 90", 7, "T", [](BYTE* f) { P::BuildSystemWriteM(f, 1, 2, 3, 4, 90, 6); }, 93,
     "\x02?07TSWM12349065C\x03"},
    {"system write M, e 6", 7, "T", [](BYTE* f) { P::BuildSystemWriteM(f, 1, 2, 3, 4, 6, 6); }, 93,
     "\x02?07TSWM123406659\x03"},
    {"system write N", 7, "T", [](BYTE* f) { P::BuildSystemWriteN(f, kSystemSettings); }, 94,
     // s1 s2 s3 s5 s6 s4 s7 s8 s10 s11 s9 s12 s13 s15 s16 s14
     "\x02?07TSWN" "1" "21" "3" "54" "6" "43" "76" "8" "10" "B" "98" "32" "D" "87" "F" "65" "43\x03"},
    {"system read with selector", 7, "T", [](BYTE* f) { P::BuildSystemReadArg(f, 'V'); }, 136,
     "\x02?07TSRVF7\x03"},
    {"analog read", 7, "T", [](BYTE* f) { P::BuildAnalogRead(f, 10); }, 61, "\x02?07TARAD0\x03"},
    {"X write", 7, "T", [](BYTE* f) { P::BuildXWrite(f, 1, 3); }, 69, "\x02?07TXW130F\x03"},
    {"AQ parameter read", 7, "T", [](BYTE* f) { P::BuildParamRead(f, 115, 2); }, 115,
     "\x02?07TPRAQ0301F4\x03"},
    {"clock read", 7, "T", P::BuildClockRead, 42, "\x02?07TBRR0143\x03"},
    {"clock write", 7, "T",
     [](BYTE* f) {
         // BuildClockWrite is given only the buffer, so the clock globals have to hold the values
         // before it is called.
         SetClock(3, 9, 5, 0, 26, 12, 31);
         P::BuildClockWrite(f);
     },
     44, "\x02?07TBWR010" "3" "09" "05" "00" "26" "12" "31" "08\x03"},
    {"fixed letters", 7, "T", [](BYTE* f) { P::BuildRequest(f, "BRG01", 43); }, 43, "\x02?07TBRG0138\x03"},
};

} // namespace

class RelayBuilders : public RelayFrameGlobals {};

// Each frame is compared whole, at the request length of its command index,
// and nothing is written past its ETX.
TEST_F(RelayBuilders, EveryBuilderWritesItsFrameAtTheTableLength)
{
    for (const ExpectedFrame& expected : kExpectedFrames) {
        SCOPED_TRACE(expected.szWhat);
        g_nStationNumber = expected.nStation;
        g_strBrandCode = expected.szBrand;
        BYTE frame[RELAY_FRAME_BUFFER_SIZE];
        // The frames are plain ASCII, so 0xEE cannot be mistaken for a byte that a builder wrote.
        std::memset(frame, 0xEE, sizeof frame);
        expected.build(frame);
        const int length = CRelayCommandTable::RequestLength(expected.nCommandIndex);
        EXPECT_EQ(length, Length(expected.strFrame));
        // The length is passed explicitly because the frame ends with its ETX, not with a
        // terminating zero.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(frame), size_t(length)), expected.strFrame);
        // A builder that added a terminating zero after the ETX would change this byte.
        EXPECT_EQ(frame[length], 0xEE);
    }
}

TEST_F(RelayBuilders, EmptyBrandFallsBackToTheDefaultCharacter)
{
    g_nStationNumber = 7;
    g_strBrandCode = "";
    BYTE frame[RELAY_FRAME_BUFFER_SIZE];
    P::BuildClear(frame);
    // The brand follows the STX, the question mark and two station digits, which puts it at index
    // 4.
    EXPECT_EQ(frame[4], BYTE(CRelayProtocol::kDefaultBrandCharacter));
}

TEST_F(RelayBuilders, AnalogWriteLeavesTheDataToTheCaller)
{
    g_nStationNumber = 7;
    g_strBrandCode = "T";
    BYTE frame[RELAY_FRAME_BUFFER_SIZE];
    std::memset(frame, 0xEE, sizeof frame);
    // Only the seven-byte head is written here; the checksum has to wait until the data is in
    // place.
    P::BuildAnalogWrite(frame);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(frame), 7), "\x02?07TAW");
    EXPECT_EQ(frame[7], 0xEE);

    std::memcpy(frame + 7, "1234567", 7);
    // FinishFrame comes after the copy because the checksum covers the data. The whole is 7 head
    // bytes, 7 data bytes, 2 checksum digits and the ETX, 17 in all.
    P::FinishFrame(frame, CRelayCommandTable::RequestLength(RELAY_CMD_ANALOG_WRITE));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(frame), 17), WithTrailer("\x02?07TAW1234567"));
}

TEST_F(RelayBuilders, CoilReadPicksTheKindLetterOfEveryRecordIndex)
{
    // Two command indexes share each letter, so a new index needs its own entry in the builder's
    // choice as well as in the command table.
    const struct {
        int nIndex;
        char chKind;
    } kinds[] = {
        {16, 'Q'}, {75, 'Q'}, {17, 'Y'}, {110, 'Y'}, {18, 'M'}, {111, 'M'}, {19, 'N'}, {112, 'N'},
        {20, 'H'}, {113, 'H'}, {21, 'L'}, {116, 'L'}, {22, 'P'}, {118, 'P'}, {66, 'S'}, {117, 'S'},
    };
    for (const auto& k : kinds) {
        BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
        P::BuildCoilRead(frame, 0xFF, k.nIndex);
        // The kind letter follows STX, question mark, two station digits, brand and "OR", hence
        // index 7. Neither check depends on the station or brand values, so the test sets none.
        EXPECT_EQ(frame[7], BYTE(k.chKind)) << k.nIndex;
        EXPECT_EQ(frame[CRelayCommandTable::RequestLength(k.nIndex) - 1], 0x03) << k.nIndex;
    }

    BYTE untouched[RELAY_FRAME_BUFFER_SIZE] = {};
    // Index 3 is no coil or record read, and the builder then writes nothing at all, not even the
    // STX.
    P::BuildCoilRead(untouched, 1, 3);
    EXPECT_EQ(untouched[0], 0);
}
