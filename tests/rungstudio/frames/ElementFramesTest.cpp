// Element frames: every kind written from a fixture record and read back
// from the reply of the same layout, the documented losses included.
#include "FramesFixture.h"

#include "frames/ElementFrames.h"
#include "fuzz/support/LadderFrameDecoders.h"
#include "grid/CLadderGrid.h"
#include "operands/OperandKinds.h"
#include "protocol/LadderCommandTable.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace frames_test;

// Builds element, HMI screen and analog input frames from records in one grid and decodes replies
// into another, comparing bytes on both sides. The round trip feeds each write frame back as its
// own reply, so a table of cases can state which bytes survive, which are not carried and which
// return changed. Other tests pin exact frame text, odd replies, read requests and refused
// numbers. Target bytes are preset to a marker value before decoding, which shows what the decoder
// left alone.
constexpr BYTE kUnread = 0x5A;   // what the reading grid's records hold before

using ladder_frames::RecordSize;

// Both ends are included: Range(6, 9) gives 6, 7, 8 and 9.
std::vector<int> Range(int first, int last)
{
    std::vector<int> indexes;
    for (int i = first; i <= last; ++i)
        indexes.push_back(i);
    return indexes;
}

// The expected result starts as a copy of the source record. Bytes listed in uncarried are then
// replaced by the marker and those in lossy by the given value, so a byte in neither list must
// come back unchanged.
struct RoundTrip {
    const char* what;
    int kind;
    int number;
    std::vector<int> bytes;              // record bytes from byte 1
    std::vector<int> uncarried;          // bytes the frames do not carry
    std::map<int, int> lossy;            // bytes that come back otherwise
    int writeIndex;
    // At -1 the source's extra byte is not set by the case.
    int extra = -1;                      // the counter's extra byte, sent
    int extraBack = kUnread;             // and read back
};

class ElementFrames : public FramesTest {
protected:
    // With separate grids a byte cannot pass merely because it already held the source's value.
    std::unique_ptr<CLadderGrid> source = std::make_unique<CLadderGrid>();
    std::unique_ptr<CLadderGrid> target = std::make_unique<CLadderGrid>();

    // Fills the target's record (and the counter's extra byte) with kUnread.
    void ClearTarget(int kind, int number)
    {
        // Byte 0 is left out because the cases do not supply it, yet the comparison covers it.
        std::memset(target->ElementRecord(kind, number) + 1, kUnread, size_t(RecordSize(kind) - 1));
        // The extra byte lives in an array beside the records, indexed from 0 while element
        // numbers start at 1.
        if (kind == kKindCounter)
            target->m_CounterExtra[number - 1] = kUnread;
    }
};

TEST_F(ElementFrames, TimerWriteFrame)
{
    BYTE* record = source->m_TimerTable.Record(1);
    record[1] = 0x12;
    record[2] = 0x00;
    record[3] = 0x20;
    FrameBuffer frame = EmptyFrame();
    ASSERT_EQ(BuildElementWrite(frame.data(), *source, kKindTimer, 1, 3.2f), LADDER_CMD_TIMER_WRITE);
    // The 27 characters given become 29 bytes, as Framed adds two.
    EXPECT_EQ(Text(frame, 29), Framed("?01AFWT01012   00020000000A"));
    ExpectExactLength(frame, LADDER_CMD_TIMER_WRITE);
}

TEST_F(ElementFrames, EveryKindComesBackFromItsReply)
{
    // Some losses in numbers: counter mode 1 sends 0x13 in byte 1 and gets 0x10 back, so the low
    // nibble is gone. Counter mode 7 sends L and o in bytes 4 and 5 but finds them in 6 and 7.
    // Clock mode 4 returns 7 for the 3 in byte 2. The long counter's extra byte 0x05 returns with
    // a register preset, while the 0x66 sent with a constant one does not.
    const std::vector<RoundTrip> cases = {
        {"T constant", kKindTimer, 1, {0x12, 0x12, 0x34, 'I', 0x05, 0x77, 0x11, 0x22, 0x33}, {6, 7, 8, 9}, {},
         LADDER_CMD_TIMER_WRITE},
        // A nibble above 9 goes out as '0' + nibble and comes back by the
        // decimal-pair rule.
        {"T nibble above 9", kKindTimer, 2, {0xA5, 0x00, 0x01, 'T', 0x1F}, Range(6, 9), {},
         LADDER_CMD_TIMER_WRITE},
        {"T operand code", kKindTimer, 31, {0x21, 0xA0, 0x03, 'L', 'o', 0x10}, {7, 8, 9}, {},
         LADDER_CMD_TIMER_WRITE},
        {"C mode 1", kKindCounter, 2, {0x13, 0x00, 0x12, 'I', 0x01, 'Q', 0x02, 0x34, 0x99}, {9}, {{1, 0x10}},
         LADDER_CMD_COUNTER_WRITE},
        {"C mode 7", kKindCounter, 3, {0x73, 0x01, 0x23, 'L', 'o', 0x00, 0x00, 0x45, 0x99}, {9},
         {{4, 'I'}, {5, 0x03}, {6, 'L'}, {7, 'o'}}, LADDER_CMD_COUNTER_WRITE},
        {"C mode 8", kKindCounter, 4, {0x82, 0x00, 0x01, 0x00, 0x02, 0x03, 0x04, 0x12, 0x34}, {}, {},
         LADDER_CMD_COUNTER_WRITE_LONG, 0x66, kUnread},
        {"C mode 8, register preset", kKindCounter, 31, {0x85, 0x10, 0x01, 0x20, 0x02, 0x03, 0x04, 0xA0, 0x03}, {}, {},
         LADDER_CMD_COUNTER_WRITE_LONG, 0x05, 0x05},
        {"G", kKindCompare, 5, {0x12, 0x00, 0x50, 0x01, 0x34, 0xF3, 0x12, 0x77}, {8, 9}, {},
         LADDER_CMD_COMPARE_WRITE},
        {"G registers", kKindCompare, 6, {0x31, 0xB5, 0x00, 0x10, 0x02, 0xF8, 0xF4, 0x00}, {9}, {},
         LADDER_CMD_COMPARE_WRITE},
        {"R mode 1", kKindClock, 7, {0x10, 7, 7, 0x08, 0x30, 0x17, 0x45}, {8, 9}, {},
         LADDER_CMD_CLOCK_ELEMENT_WRITE},
        {"R mode 3", kKindClock, 8, {0x30, 0x23, 0x12, 0x31, 0x08, 0x30, 0x45}, {8, 9}, {},
         LADDER_CMD_CLOCK_ELEMENT_WRITE},
        {"R mode 4", kKindClock, 9, {0x40, 3, 5, 0x08, 0x30, 0x17, 0x45}, {8, 9}, {{2, 7}, {6, 0}},
         LADDER_CMD_CLOCK_ELEMENT_WRITE},
        {"L", kKindDataLink, 8, {0x21, 'I', 0x07, 0x23}, Range(5, 9), {}, LADDER_CMD_DATA_LINK_WRITE},
        {"S", kKindShift, 1, {1, 'Q', 0x1A, 'L', 'o'}, Range(6, 19), {}, LADDER_CMD_SHIFT_WRITE},
        {"P stepped", kKindPwm, 2, [] {
             // The 56 entries are record bytes 1 to 56. The first 13 fill bytes 1 to 13, and
             // offset 49 is record byte 50, so the seven operand entries end exactly at byte 56.
             std::vector<int> bytes(56, 0);
             const int steps[] = {0x13, 0x01, 0x12, 0x34, 0x02, 0x56, 0x78, 0x00, 0x00, 0x01, 0xA0, 0x03, 0x07};
             std::copy(std::begin(steps), std::end(steps), bytes.begin());
             const int operands[] = {'I', 0x01, 'L', 'o', 'M', 0x3F, 2};
             std::copy(std::begin(operands), std::end(operands), bytes.begin() + 49);
             return bytes;
         }(), Range(57, 99), {}, LADDER_CMD_PWM_WRITE},
        {"P short", kKindPwm, 1, {0x21, 0x00, 0x12, 0x34, 0x03, 0x45, 0x67}, [] {
             // The short form carries bytes 1 to 7 only. Byte 56 is left out of this list because
             // it is not untouched: decoding sets it to 1, as the lossy entry says.
             auto indexes = Range(8, 55);
             for (int i : Range(57, 99))
                 indexes.push_back(i);
             return indexes;
         }(), {{1, 0x20}, {56, 1}}, LADDER_CMD_PWM_WRITE_SHORT},
        {"P short, operands", kKindPwm, 2, {0x25, 0xA0, 0x03, 0x09, 0xB3, 0x00, 0x00}, [] {
             auto indexes = Range(8, 55);
             for (int i : Range(57, 99))
                 indexes.push_back(i);
             return indexes;
         }(), {{1, 0x20}, {56, 1}}, LADDER_CMD_PWM_WRITE_SHORT},
        {"AS", kKindAddSub, 31, {0x11, 0x00, 0x00, 0x80, 0xF0, 0x00, 0x03, 0x45, 0x67, 1, 0x3F}, Range(12, 19), {},
         LADDER_CMD_ADD_MUL_WRITE},
        {"MD", kKindMulDiv, 1, {0x00, 0x00, 0x01, 0x12, 0x34, 0x56, 0x70, 0x0A, 0x00, 2, 0x05}, Range(12, 19), {},
         LADDER_CMD_ADD_MUL_WRITE},
        {"PI", kKindPid, 15,
         {0x13, 0x12, 0x34, 0x56, 0x90, 0x01, 0x00, 0x01, 0x23, 0x45, 0x30, 0x05, 0x00, 0x09, 0x99, 0x99, 0x00, 0x00,
          0x01, 3, 0x10},
         Range(22, 29), {{20, 2}}, LADDER_CMD_PID_WRITE},
        {"MX", kKindMux, 15,
         {0x12, 0x00, 0x00, 0x01, 0x10, 0x00, 0x02, 0xB0, 0x03, 0x00, 0x60, 0x04, 0x00, 'L', 'o', 'T', 0x1F},
         {18, 19}, {}, LADDER_CMD_MUX_WRITE},
        {"AR", kKindRamp, 1,
         {0x30, 0x00, 0x00, 0x10, 0x12, 0x34, 0x56, 0xD0, 0x02, 0x00, 0x00, 0x00, 0x01, 0xC0, 0x07, 0x00,
          0x09, 0x87, 0x65, 0x01, 0x00, 0x00, 'I', 0x02, 'L', 'o', 0, 0},
         {29}, {}, LADDER_CMD_RAMP_WRITE},
        {"MU constant", kKindModbus, 15, {0x30, 0x06, 0x55, 0x35, 0x77, 0x12, 0x77, 0x05, 0x7F}, {5, 7}, {},
         LADDER_CMD_MODBUS_WRITE},
        {"MU register", kKindModbus, 1, {0x60, 0x80, 0x10, 0x00, 0x77, 0x12, 0x77, 0x0F, 0x01}, {5, 7}, {},
         LADDER_CMD_MODBUS_WRITE},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.what);
        BYTE* record = source->ElementRecord(c.kind, c.number);
        ASSERT_NE(record, nullptr);
        // Bytes past the end of the list keep what the record held before. PWM 2 serves two cases,
        // and the bytes left over from the stepped one do no harm only because the short case
        // names them all as uncarried or lossy.
        for (size_t i = 0; i < c.bytes.size(); ++i)
            record[i + 1] = BYTE(c.bytes[i]);
        if (c.extra >= 0)
            source->m_CounterExtra[c.number - 1] = BYTE(c.extra);

        // A fresh frame for each case, or characters from the last one could hide a position the
        // builder skipped.
        FrameBuffer frame = EmptyFrame();
        ASSERT_EQ(BuildElementWrite(frame.data(), *source, c.kind, c.number, 3.2f), c.writeIndex);
        ExpectExactLength(frame, c.writeIndex);
        const int length = LadderRequestLength(c.writeIndex);
        // The last position is left out of the zero count but not of the next check, so it may
        // hold 0 but must have been written.
        EXPECT_EQ(std::count(frame.begin(), frame.begin() + length - 1, 0), 0) << "frames carry printable characters";
        EXPECT_EQ(std::count(frame.begin(), frame.begin() + length, kUntouched), 0) << "a position left unwritten";

        // The read's reply carries the data at the positions of the write.
        ClearTarget(c.kind, c.number);
        // The frame still has its question mark and write letters, so this only works because
        // decoding goes by position.
        ASSERT_TRUE(DecodeElementReply(frame.data(), length, *target, c.kind, c.number));
        // Copied from byte 0 on, so index i here is the record's byte i, the numbering the two
        // lists use.
        std::vector<int> expected(record, record + RecordSize(c.kind));
        for (int i : c.uncarried)
            expected[size_t(i)] = kUnread;
        // For example, PID byte 20 goes out as 3 and is expected back as 2.
        for (const auto& [i, value] : c.lossy)
            expected[size_t(i)] = value;
        const BYTE* read = target->ElementRecord(c.kind, c.number);
        EXPECT_EQ(std::vector<int>(read, read + RecordSize(c.kind)), expected);
        if (c.kind == kKindCounter) {
            EXPECT_EQ(target->m_CounterExtra[c.number - 1], c.extraBack);
        }
    }
}

TEST_F(ElementFrames, FieldsOnTheWire)
{
    // Long counter: the 37-byte form with 'I', '0' and the low nibble first.
    BYTE* counter = source->m_CounterTable.Record(4);
    const BYTE counterBytes[] = {0x84, 0x82, 0x00, 0x01, 0x00, 0x02, 0x03, 0x04, 0x12, 0x34};
    // Here byte 0 is written too: 0x84 for record 4, as the arrays below use 0x81 for record 1.
    std::memcpy(counter, counterBytes, sizeof counterBytes);
    FrameBuffer frame = EmptyFrame();
    BuildElementWrite(frame.data(), *source, kKindCounter, 4, 3.2f);
    // The wire order is not the record's. Bytes 8 and 9 (0x12, 0x34) go out first as 01234, then
    // bytes 2 and 3 as 00001, byte 6 as 03, bytes 4 and 5 as 00002 and byte 7 as 04.
    EXPECT_EQ(Text(frame, 34).substr(5), "FWC0408I020123400001030000204");

    // Clock mode 1: every-day weekdays go out as 0.
    const BYTE clock[] = {0x81, 0x10, 7, 3, 0x08, 0x30, 0x17, 0x45};
    std::memcpy(source->m_RtcTable.Record(1), clock, sizeof clock);
    BuildElementWrite(frame.data(), *source, kKindClock, 1, 3.2f);
    // The first weekday, 7, becomes 00 while the second, 3, stays 03. The times follow as 0830 and
    // 1745.
    EXPECT_EQ(Text(frame, 24).substr(5), "FWR0101000308301745");

    // A PWM record whose byte 1 is 0x21 goes out short whatever it holds.
    BYTE* pwm = source->m_PwmTable.Record(1);
    pwm[1] = 0x21;
    ASSERT_EQ(BuildElementWrite(frame.data(), *source, kKindPwm, 1, 3.2f), LADDER_CMD_PWM_WRITE_SHORT);
    // Position 10 comes right after the two-digit number and shows the high nibble of 0x21.
    EXPECT_EQ(frame[10], '2');

    // Analog operands: -10000, a DR F0 reference, a marker of family 3.
    const BYTE addSub[] = {0x81, 0x11, 0x00, 0x00, 0x80, 0xF0, 0x00, 0x00, 0x00, 0x00, 3, 0x05};
    std::memcpy(source->m_AddSubTable.Record(1), addSub, sizeof addSub);
    BuildElementWrite(frame.data(), *source, kKindAddSub, 1, 3.2f);
    // Each analog operand takes seven characters, led by 0 for a constant and 1 for a register.
    // Three of them follow the number, then the marker, whose family 3 is written as N.
    EXPECT_EQ(Text(frame, 35).substr(5), "GWAS01" "0-10000" "1DRF000" "0000000" "N05");

    // PI: an unsigned register operand ends in a blank, a signed one in "00".
    BYTE* pid = source->m_PidTable.Record(1);
    const BYTE pidBytes[] = {0x81, 0x10, 0x80, 0x01, 0x00, 0x00, 0x00, 0x00, 0x80, 0x02, 0x00};
    std::memcpy(pid, pidBytes, sizeof pidBytes);
    BuildElementWrite(frame.data(), *source, kKindPid, 1, 3.2f);
    EXPECT_EQ(Text(frame, 32).substr(5), "GWPI01" "0" "1DR0100" "0000000" "1DR02 ");

    // MU: 65535 as "FFFF".
    const BYTE modbus[] = {0x81, 0x30, 0x06, 0x55, 0x35, 0x00, 0x12, 0x00, 0x05, 0x7F};
    std::memcpy(source->m_ModbusTable.Record(1), modbus, sizeof modbus);
    BuildElementWrite(frame.data(), *source, kKindModbus, 1, 3.2f);
    // Bytes 2 to 4 hold 65535 as the decimal pairs 06 55 35 and go out as four hex digits. Bytes 5
    // and 7 do not appear, in line with the round trip's uncarried list.
    EXPECT_EQ(Text(frame, 28).substr(5), "GWMU0103005" "7F" "1FFFF" "000" "12");
}

TEST_F(ElementFrames, AnOperandTextThatNamesNothingIsStoredAsNoCode)
{
    BYTE* record = target->m_TimerTable.Record(9);
    const std::string reply = Framed("#01AFRT09012   1XYZ000000XX");
    // Decoding still reports success, so a caller cannot tell from the result that the operand was
    // not understood. The record shows it: bytes 2 and 3 are 0 and byte 6 is 0xFF.
    ASSERT_TRUE(DecodeElementReply(reinterpret_cast<const BYTE*>(reply.data()), int(reply.size()), *target,
                                   kKindTimer, 9));
    EXPECT_EQ(record[1], 0x12);
    EXPECT_EQ(std::vector<int>({record[2], record[3], record[6]}), (std::vector<int>{0, 0, 0xFF}));
    EXPECT_EQ(std::vector<int>({record[4], record[5]}), (std::vector<int>{'L', 'o'}));
}

TEST_F(ElementFrames, CounterReadOfAnUnknownModeTakesOnlyTheMode)
{
    BYTE* record = target->m_CounterTable.Record(3);
    // Fills bytes 1 to 9, so that after the read the 8 bytes behind the mode can be counted as
    // untouched.
    std::memset(record + 1, kUnread, 9);
    const std::string reply = Framed("#01AFRC03090I01 " "   0001234" "XX");
    ASSERT_TRUE(DecodeElementReply(reinterpret_cast<const BYTE*>(reply.data()), int(reply.size()), *target,
                                   kKindCounter, 3));
    EXPECT_EQ(record[1], 0x90);
    EXPECT_EQ(std::count(record + 2, record + 10, kUnread), 8);
}

TEST_F(ElementFrames, HmiScreensKeepTheirGlyphEscapes)
{
    // Screens are indexed from 0 and records from 1, so screen 4 and record 5 belong to the same
    // element.
    BYTE* screen = source->m_HmiScreens[4];
    std::memset(screen, 'a', 64);
    screen[0] = 0;                     // a 0 no 0xFF comes before
    screen[10] = 0xFF;                 // user glyph 0
    screen[11] = 0;
    screen[20] = 0;
    // Six bytes starting at screen byte 32. Its 0x01 shows that a word field passes through with
    // bytes that are not text.
    const BYTE wordField[] = {0xF0, 'W', 0x01, '1', '2', '3'};
    std::memcpy(screen + 32, wordField, sizeof wordField);
    source->m_HmiTable.Record(5)[1] = 0x10;

    FrameBuffer newer = EmptyFrame();
    // Building changes the source grid as well as the frame: a 0 with no 0xFF before it is
    // replaced by a blank in the stored screen.
    ASSERT_EQ(BuildElementWrite(newer.data(), *source, kKindHmi, 5, 3.2f), LADDER_CMD_HMI_WRITE);
    ExpectExactLength(newer, LADDER_CMD_HMI_WRITE);
    // The program's own screen lost its stray zeros.
    EXPECT_EQ(screen[0], ' ');
    EXPECT_EQ(screen[11], 0);
    EXPECT_EQ(screen[20], ' ');
    // Position 10 holds the high nibble of the record's 0x10 and the 64 screen bytes start at 11.
    // The lengths are given outright because byte 11 of the screen is 0 and would end a C string
    // early.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(newer.data()) + 10, 65),
              "1" + std::string(reinterpret_cast<const char*>(screen), 64));

    // Older firmware shows no word fields: they go out as six blanks.
    FrameBuffer older = EmptyFrame();
    BuildElementWrite(older.data(), *source, kKindHmi, 5, 3.05f);
    // Screen byte 32 sits at frame position 11 + 32 = 43, so the word field covers 43 to 48. The
    // comparisons below show that the screen text before and after it is the same for both
    // versions.
    EXPECT_EQ(Text(older, 49).substr(43), std::string(6, ' '));
    EXPECT_EQ(Text(older, 43), Text(newer, 43));
    EXPECT_EQ(Text(older, 75).substr(49), Text(newer, 75).substr(49));

    // Reading: a 0 after 0xFF stays, any other 0 becomes a blank.
    newer[11 + 20] = 0;
    // Six bytes more than the screen's 64 are filled, so the last check can show that decoding
    // stops at the end of the screen.
    std::memset(target->m_HmiScreens[4], 'z', 70);
    ASSERT_TRUE(DecodeElementReply(newer.data(), 78, *target, kKindHmi, 5));
    EXPECT_EQ(target->m_HmiTable.Record(5)[1], 0x10);
    EXPECT_EQ(target->m_HmiScreens[4][11], 0);
    EXPECT_EQ(target->m_HmiScreens[4][20], ' ');
    EXPECT_EQ(std::memcmp(target->m_HmiScreens[4] + 32, wordField, sizeof wordField), 0);
    EXPECT_EQ(target->m_HmiScreens[4][64], 'z');
}

TEST_F(ElementFrames, AnalogInputSettings)
{
    BYTE* record = source->m_AnalogInTable.Record(1);
    record[1] = 0;
    record[2] = 0x05;
    record[3] = 0x10;
    record[4] = 0x05;
    FrameBuffer frame = EmptyFrame();
    ASSERT_EQ(BuildAnalogInputWrite(frame.data(), *source, 1), LADDER_CMD_ANALOG_IN_WRITE);
    // Byte 3 gives the sign: 0x10 goes out as a minus between the 05 of byte 2 and the 05 of byte
    // 4.
    EXPECT_EQ(Text(frame, 17), Framed("?01AAW1005-05D3"));
    ExpectExactLength(frame, LADDER_CMD_ANALOG_IN_WRITE);

    // The "AR" reply carries the data from byte 7, without the channel.
    std::string reply = Text(frame, 17);
    // Taking out the channel digit moves the rest up by one, which makes 16 characters and puts
    // the sign at position 10.
    reply.erase(7, 1);
    BYTE* read = target->m_AnalogInTable.Record(1);
    std::memset(read + 1, kUnread, 9);
    ASSERT_TRUE(DecodeAnalogInputReply(reinterpret_cast<const BYTE*>(reply.data()), 16, *target, 1));
    // Five bytes are settled by the reply's record, and byte 5 keeps the marker, so nothing is
    // written past the settings.
    EXPECT_EQ(std::vector<int>(read, read + 6), (std::vector<int>{0x81, 0, 0x05, 0x10, 0x05, kUnread}));
    reply[10] = '+';
    ASSERT_TRUE(DecodeAnalogInputReply(reinterpret_cast<const BYTE*>(reply.data()), 16, *target, 1));
    EXPECT_EQ(read[3], 0);

    frame = EmptyFrame();
    ASSERT_EQ(BuildAnalogInputRead(frame.data(), 8), LADDER_CMD_ANALOG_READ);
    EXPECT_EQ(Text(frame, 8), "\x02?01AAR8");
    ExpectExactLength(frame, LADDER_CMD_ANALOG_READ);
}

TEST_F(ElementFrames, ReadRequests)
{
    // Element numbers go out as two hex digits: 31 as 1F, 10 as 0A, 15 as 0F.
    const struct {
        int kind, number;
        const char* letters;
        int index;
    } cases[] = {
        {kKindTimer, 31, "FRT1F", LADDER_CMD_TIMER_READ},
        {kKindCounter, 1, "FRC01", LADDER_CMD_COUNTER_READ},
        {kKindPwm, 2, "FRP02", LADDER_CMD_PWM_READ},
        {kKindShift, 1, "FRS01", LADDER_CMD_SHIFT_READ},
        {kKindMulDiv, 10, "GRMD0A", LADDER_CMD_ADD_MUL_READ},
        {kKindModbus, 15, "GRMU0F", LADDER_CMD_MODBUS_READ},
    };
    for (const auto& c : cases) {
        FrameBuffer frame = EmptyFrame();
        ASSERT_EQ(BuildElementRead(frame.data(), c.kind, c.number), c.index) << c.letters;
        EXPECT_EQ(Text(frame, 5 + int(std::strlen(c.letters))), std::string("\x02?01A") + c.letters);
        ExpectExactLength(frame, c.index);
    }
}

TEST_F(ElementFrames, NumbersOutsideAKindsFramesDoNothing)
{
    // The numbers lie just past a limit: timer 31, data link 8, shift 1 and PID 15 work in the
    // tests above, and one more is refused. The last two kinds are refused even with number 1.
    const struct {
        int kind, number;
    } cases[] = {
        {kKindTimer, 0}, {kKindTimer, 32}, {kKindPwm, 3}, {kKindDataLink, 9}, {kKindShift, 2},
        {kKindPid, 16}, {kKindAddSub, -1}, {kKindOutput, 1}, {kKindDataReg, 1},
    };
    // Long enough at 120 characters, so that a refusal comes from the kind or number and not from
    // a short reply.
    const std::string reply(120, '1');
    for (const auto& c : cases) {
        FrameBuffer frame = EmptyFrame();
        EXPECT_EQ(BuildElementWrite(frame.data(), *source, c.kind, c.number, 3.2f), 0);
        EXPECT_EQ(BuildElementRead(frame.data(), c.kind, c.number), 0);
        // A refused build must also leave the buffer as it was, not just return 0.
        EXPECT_EQ(frame, EmptyFrame());
        EXPECT_FALSE(DecodeElementReply(reinterpret_cast<const BYTE*>(reply.data()), 120, *target, c.kind,
                                        c.number));
    }
    // The temporary buffer lives until the end of the full expression, long enough for the call.
    EXPECT_EQ(BuildAnalogInputWrite(EmptyFrame().data(), *source, 9), 0);
    EXPECT_EQ(BuildAnalogInputRead(EmptyFrame().data(), 0), 0);
    EXPECT_FALSE(DecodeAnalogInputReply(reinterpret_cast<const BYTE*>(reply.data()), 16, *target, 9));
}

} // namespace
