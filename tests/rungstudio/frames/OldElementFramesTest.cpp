// Element frames of older firmware: the data characters of each kind's
// write, the request's true length, and the record read back from a reply
// of the same layout, before and after the older program's conversion.
#include "FramesFixture.h"

#include "document/legacy/ConvertOldProgramData.h"
#include "frames/CFrameFieldIO.h"
#include "frames/OldElementFrames.h"
#include "grid/CLadderGrid.h"
#include "operands/OperandKinds.h"
#include "protocol/LadderCommandTable.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace frames_test;

// Sends element records through the frames of older firmware and back, checking the characters,
// the lengths and the bytes that return. A test fills records in the source grid, Write builds the
// frame from them, and ReadBack decodes that same frame into the target grid. Both helpers share
// one frame, so each write has to be read back before the next one. Operand numbers return as raw
// characters until ConvertOldProgramData turns them into values. The last tests follow display
// lines, which shrink from sixteen bytes to twelve.
struct WriteCase {
    const char* what;
    int kind;
    int number;
    std::map<int, int> record;          // record bytes set before the write
    int position;                       // where the expected characters start
    std::string characters;
    int commandIndex;
    int length;
    std::map<int, int> readBack;        // record bytes the read leaves (raw)
};

// Both grids start from the same InitElementTables, and what a test sets in the source reaches the
// target through the frame alone. A byte that differs from the start values in the target has
// therefore been sent and decoded.
class OldElementFrames : public FramesTest {
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        source->InitElementTables();
        target->InitElementTables();
    }
    OldElementRequest Write(int kind, int number)
    {
        // Refilling the frame removes the characters of a longer earlier write, which would
        // otherwise fail the check for bytes past the end.
        frame = EmptyFrame();
        return BuildOldElementWrite(frame.data(), *source, kind, number);
    }
    // The write frame as the reply of the read: the same data positions.
    void ReadBack(int kind, int number, int length)
    {
        // A failed ASSERT leaves just this helper, so the calling test still goes on to its
        // comparisons.
        ASSERT_TRUE(DecodeOldElementReply(frame.data(), length, *target, kind, number));
    }

    std::unique_ptr<CLadderGrid> source = std::make_unique<CLadderGrid>();
    std::unique_ptr<CLadderGrid> target = std::make_unique<CLadderGrid>();
    FrameBuffer frame = EmptyFrame();
};

TEST_F(OldElementFrames, FieldsGoOutAndComeBackAsTheRelayKeepsThem)
{
    // The frame shows what is translated on the way. A preset byte 0xB5 goes out as T05, and the
    // byte after it, 0x77, is not sent and returns as 0. Time base 0x05 goes as 508: low digit
    // first, and a missing high digit as 8, which returns as 0. Compare mode 0 goes as 6, clock
    // mode 0 as 5 and weekday 7 as 0, and each returns as it was. An operand number 0x03 returns
    // as the character '3', since just its last digit is kept raw.
    const std::vector<WriteCase> cases = {
        {"T preset on register T5", kKindTimer, 1, {{2, 0xB5}, {3, 0x77}}, 16, "T05  ",
         LADDER_CMD_TIMER_WRITE_OLD, 24, {{2, 0xB5}, {3, 0}}},
        {"T constant preset", kKindTimer, 2, {{2, 0x12}, {3, 0x34}}, 16, "01234", LADDER_CMD_TIMER_WRITE_OLD, 24,
         {{2, 0x12}, {3, 0x34}}},
        {"T time base without high digit", kKindTimer, 3, {{1, 0x05}}, 13, "508", LADDER_CMD_TIMER_WRITE_OLD, 24,
         {{1, 0x05}}},
        {"T time base with high digit", kKindTimer, 4, {{1, 0x23}}, 13, "302", LADDER_CMD_TIMER_WRITE_OLD, 24,
         {{1, 0x23}}},
        {"T reset operand kept raw", kKindTimer, 5, {{4, 'I'}, {5, 0x03}}, 10, "I03", LADDER_CMD_TIMER_WRITE_OLD, 24,
         {{4, 'I'}, {5, '3'}}},
        {"T without reset operand", kKindTimer, 6, {{4, 'L'}, {5, 'o'}}, 10, "   ", LADDER_CMD_TIMER_WRITE_OLD, 24,
         {{4, 'L'}, {5, 'o'}}},
        {"C up counter", kKindCounter, 1, {{1, 0x20}, {2, 0x00}, {3, 0x12}, {8, 0x34}, {4, 'M'}, {5, 0x02}},
         10, "M02   2001234", LADDER_CMD_COUNTER_WRITE_OLD, 26, {{1, 0x20}, {3, 0x12}, {8, 0x34}, {5, '2'}}},
        {"C preset on register", kKindCounter, 2, {{1, 0x10}, {2, 0xA3}, {3, 0x55}, {8, 0x66}}, 16, "1A03   ",
         LADDER_CMD_COUNTER_WRITE_OLD, 26, {{2, 0xA3}, {3, 0}, {8, 0}}},
        {"C mode 7 input digit", kKindCounter, 3, {{1, 0x74}}, 10, "I04", LADDER_CMD_COUNTER_WRITE_OLD, 26,
         {{1, 0x74}}},
        {"C mode 8 long form", kKindCounter, 4,
         {{1, 0x82}, {8, 0x01}, {9, 0x23}, {2, 0x45}, {3, 0x67}, {6, 0x89}, {4, 0xC7}, {5, 0x11}, {7, 0x22}}, 10,
         "I02   800123456789C07   ", LADDER_CMD_COUNTER_WRITE_LONG, 37,
         {{1, 0x82}, {8, 0x01}, {9, 0x23}, {2, 0x45}, {3, 0x67}, {6, 0x89}, {4, 0xC7}, {5, 0}, {7, 0}}},
        {"G kinds as letters", kKindCompare, 1, {{1, 0x30}, {6, 0xF3}, {4, 0x01}, {7, 0xF4}, {5, 0x0B}}, 10,
         "3A01T0B", LADDER_CMD_COMPARE_WRITE_OLD, 24, {{1, 0x30}, {6, 'A'}, {4, '1'}, {7, 'T'}, {5, 'B'}}},
        {"G mode 0 as 6", kKindCompare, 2, {{1, 0x00}, {2, 0x12}, {3, 0x34}}, 10, "6", LADDER_CMD_COMPARE_WRITE_OLD,
         24, {{1, 0x00}, {2, 0x12}, {3, 0x34}}},
        {"G reference value", kKindCompare, 3, {{2, 0xD4}}, 17, "V04 ", LADDER_CMD_COMPARE_WRITE_OLD, 24,
         {{2, 0xD4}, {3, 0}}},
        {"R mode 0 as 5", kKindClock, 1, {{1, 0x00}, {2, 7}, {3, 5}, {4, 0x08}, {5, 0x30}, {6, 0x17}, {7, 0x45}},
         10, "50508301745", LADDER_CMD_CLOCK_ELEMENT_WRITE, 24,
         {{1, 0x00}, {2, 7}, {3, 5}, {4, 0x08}, {5, 0x30}, {6, 0x17}, {7, 0x45}}},
        {"R mode 3 long form", kKindClock, 2, {{1, 0x30}, {2, 0x26}, {3, 0x12}, {4, 0x31}, {5, 0x27}, {6, 0x01}, {7, 0x15}},
         10, "3261231270115", LADDER_CMD_CLOCK_ELEMENT_WRITE_LONG, 26,
         {{1, 0x30}, {2, 0x26}, {3, 0x12}, {4, 0x31}, {5, 0x27}, {6, 0x01}, {7, 0x15}}},
        {"L data link", kKindDataLink, 2, {{1, 0x21}, {2, 'I'}, {3, 0x0C}, {4, 0x42}}, 10, "12I0C42",
         LADDER_CMD_DATA_LINK_WRITE, 20, {{1, 0x21}, {2, 'I'}, {3, 'C'}, {4, 0x42}}},
        {"P step and operand", kKindPwm, 1, {{1, 0x13}, {50, 'I'}, {51, 0x02}, {7, 0x05}, {6, 0x12}, {5, 0x03}}, 10,
         "I02      33120500001", LADDER_CMD_PWM_WRITE, 103, {{1, 0x03}, {50, 'I'}, {51, '2'}, {5, 0x03}, {6, 0x12}}},
    };
    // Within a kind each case has its own number, so the bytes of one case do not reach the record
    // of another. Bytes a case does not list keep their start values.
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        BYTE* record = source->ElementRecord(c.kind, c.number);
        for (const auto& [at, value] : c.record)
            record[at] = BYTE(value);
        const OldElementRequest request = Write(c.kind, c.number);
        // The index and length are asserted before the length is used to address the frame below.
        ASSERT_EQ(request.nCommandIndex, c.commandIndex);
        ASSERT_EQ(request.nLength, c.length);
        // Positions count from the STX at 0. Five characters of start and address and five of
        // letters and number come first, so the data begins at 10. In the long counter form 24
        // characters follow, then checksum and ETX: 10 + 24 + 3 = 37.
        EXPECT_EQ(Text(frame, c.length).substr(size_t(c.position), c.characters.size()), c.characters);
        EXPECT_EQ(frame[size_t(c.length - 1)], RELAY_ETX);
        EXPECT_TRUE(CRelayProtocol::ChecksumMatches(frame.data(), c.length));
        EXPECT_EQ(frame[size_t(c.length)], kUntouched) << "written past the frame";
        ReadBack(c.kind, c.number, c.length);
        const BYTE* back = target->ElementRecord(c.kind, c.number);
        // Just the listed bytes are compared. The PWM case expects 0x03 for a byte 1 of 0x13,
        // because the high digit does not come back.
        for (const auto& [at, value] : c.readBack)
            EXPECT_EQ(back[at], value) << "record byte " << at;
    }
}

TEST_F(OldElementFrames, RequestsCarryTheKindAndNumber)
{
    // The number travels as two hexadecimal digits: timer 15 becomes 0F. It is also the last timer
    // accepted, as 16 is refused below.
    const struct {
        int kind;
        int number;
        const char* letters;
        int index;
    } reads[] = {
        {kKindTimer, 15, "FRT0F", LADDER_CMD_TIMER_READ_OLD},
        {kKindCounter, 1, "FRC01", LADDER_CMD_COUNTER_READ_OLD},
        {kKindCompare, 2, "FRG02", LADDER_CMD_COMPARE_READ_OLD},
        {kKindClock, 3, "FRR03", LADDER_CMD_CLOCK_ELEMENT_READ_OLD},
        {kKindHmi, 4, "FRH04", LADDER_CMD_HMI_READ_OLD},
        {kKindPwm, 1, "FRP01", LADDER_CMD_PWM_READ_OLD},
        {kKindDataLink, 8, "FRL08", LADDER_CMD_DATA_LINK_READ_OLD},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(read.letters);
        frame = EmptyFrame();
        ASSERT_EQ(BuildOldElementRead(frame.data(), read.kind, read.number), read.index);
        EXPECT_EQ(Text(frame, 10).substr(5), read.letters);
        ExpectExactLength(frame, read.index);
    }
    // Numbers beyond the older tables and kinds the older relay lacks.
    EXPECT_EQ(BuildOldElementRead(frame.data(), kKindTimer, 16), 0);
    // Refusal depends on the kind's own table: PWM 1 is accepted above and 2 is not, while
    // add-subtract has no older frame even for number 1.
    EXPECT_EQ(BuildOldElementRead(frame.data(), kKindPwm, 2), 0);
    EXPECT_EQ(BuildOldElementRead(frame.data(), kKindAddSub, 1), 0);
    // The write reports a refusal in its struct, through a command index of 0.
    EXPECT_EQ(BuildOldElementWrite(frame.data(), *source, kKindTimer, 0).nCommandIndex, 0);
}

// The read leaves the raw characters the conversion of an older program
// turns into values: written, read and converted, the records are the
// program's again.
TEST_F(OldElementFrames, ConvertedReadGivesTheRecordsBack)
{
    // The operand M0A shows the round trip: byte 5 holds 0x0A, the frame carries 0A, the read
    // leaves the character 'A', and the conversion makes 0x0A of it again.
    source->m_TimerTable.Record(1)[4] = 'M';
    source->m_TimerTable.Record(1)[5] = 0x0A;
    source->m_CounterTable.Record(2)[1] = 0x30;
    source->m_CounterTable.Record(2)[6] = 'I';
    source->m_CounterTable.Record(2)[7] = 0x04;
    source->m_CompareTable.Record(3)[1] = 0x20;   // the older relay keeps no option
    // The compare codes go out as letters, and the read keeps the letters. The conversion has to
    // find the codes 0xF2 and 0xF5 again for the comparison below to hold.
    source->m_CompareTable.Record(3)[6] = 0xF2;
    source->m_CompareTable.Record(3)[7] = 0xF5;
    source->m_CompareTable.Record(3)[4] = 0x0E;
    source->m_LinkTable.Record(4)[3] = 0x09;
    source->m_PwmTable.Record(1)[52] = 'M';
    source->m_PwmTable.Record(1)[53] = 0x0F;
    const int kinds[][2] = {{kKindTimer, 1}, {kKindCounter, 2}, {kKindCompare, 3}, {kKindDataLink, 4}, {kKindPwm, 1}};
    for (const auto& kind : kinds) {
        const OldElementRequest request = Write(kind[0], kind[1]);
        ReadBack(kind[0], kind[1], request.nLength);
    }
    // The conversion works on the whole grid, so it runs once, after the last read. The source is
    // not converted and serves as the expected result.
    ConvertOldProgramData(*target);
    // The ranges start at byte 1, so byte 0 of a record is not compared. Within a range every byte
    // counts, including those the test never set.
    const struct {
        const char* what;
        const BYTE* back;
        const BYTE* sent;
        int first;
        int last;
    } records[] = {
        {"T", target->m_TimerTable.Record(1), source->m_TimerTable.Record(1), 1, 5},
        {"C", target->m_CounterTable.Record(2), source->m_CounterTable.Record(2), 1, 8},
        {"G", target->m_CompareTable.Record(3), source->m_CompareTable.Record(3), 1, 7},
        {"L", target->m_LinkTable.Record(4), source->m_LinkTable.Record(4), 1, 4},
        {"P", target->m_PwmTable.Record(1), source->m_PwmTable.Record(1), 1, 55},
    };
    for (const auto& record : records)
        for (int at = record.first; at <= record.last; ++at)
            EXPECT_EQ(record.back[at], record.sent[at]) << record.what << " byte " << at;
}

struct HmiLineCase {
    const char* what;
    std::vector<int> line;   // the 16-byte line's first bytes; the rest blank
    std::string sent;        // the 12 characters sent
};

TEST_F(OldElementFrames, HmiLinesAreCutToTwelveCharacters)
{
    // A field loses its tens digit, so timer 05 becomes T5. Its two freed places become '#', which
    // covers the x and leaves y and z where they were. The input field has no filler, so the text
    // after it moves one place left. In plain text a 0 becomes a blank, but a 0 after 0xFF is a
    // glyph index and stays. An 0xFF at 11 is blanked, as its index would be the thirteenth byte.
    // Some literals are split after \xF2 because a following C or A would be read as part of the
    // escape.
    const std::vector<HmiLineCase> cases = {
        {"timer field to one digit", {'A', 0xF2, 'T', '0', '5', 'x', 'y', 'z'}, "A\xF2T5##yz    "},
        {"counter field", {0xF2, 'C', '1', '2', 'q'}, "\xF2""C2#q       "},
        {"analog field moves the rest left", {0xF2, 'A', '0', '3', '_', 'k', 'l'}, "\xF2""A3#kl      "},
        {"input field moves the rest left", {0xF2, 'I', '0', '7', 'a', 'b'}, "\xF2I7ab       "},
        {"marker field", {0xF2, 'N', '1', '2', 'a'}, "    a       "},
        {"word field blanked", {'x', 0xF2, 'W', '1', '2', '3', '4', 'y'}, "x      y    "},
        {"timer field beyond its limit", {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0xF2, 'T', '0', '1'},
         "            "},
        {"whole-line field without its third byte", {0xF0, 'V', '0', '1', 'a', 'b'}, "\xF0V1ab       "},
        {"whole-line O field blanked", {0xF0, 'O', '0', '1', 'a', 'b', 'c'}, "            "},
        {"whole-line W field of F1 blanked", {0xF1, 'W', '0', '1', 'a', 'b'}, "    b       "},
        {"plain text, glyph escape at 11", {'H', 'E', 'L', 'L', 'O', 0, ' ', ' ', ' ', ' ', ' ', 0xFF, 3},
         "HELLO      "
         " "},
        {"plain text keeps a glyph index 0", {0xFF, 0, 'a'}, std::string("\xFF\0a         ", 12)},
        {"O field at position 12 stays in the line", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 0xF2,
                                                       'O', '1', '2'},
         "abcdefghijkl"},
    };
    for (const HmiLineCase& c : cases) {
        SCOPED_TRACE(c.what);
        BYTE line[16];
        // The blanks must come first, because a case lists just the start of its line. A case may
        // have at most 16 entries, or the copy would run past the array.
        std::memset(line, ' ', sizeof line);
        for (size_t i = 0; i < c.line.size(); ++i)
            line[i] = BYTE(c.line[i]);
        BYTE sent[12];
        ConvertHmiLineForOldRelay(line, sent);
        // The explicit length of 12 keeps a glyph index 0 in the comparison, where a plain C
        // string would end.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent), 12), c.sent);
    }
}

TEST_F(OldElementFrames, HmiScreenGoesOutAsFourLinesAndComesBack)
{
    BYTE* screen = source->m_HmiScreens[0];
    // A screen is four lines of 16 bytes, so the lines start at 0, 16, 32 and 48.
    std::memset(screen, ' ', 64);
    std::memcpy(screen, "TOP", 3);
    screen[5] = 0;                              // a 0 of a plain line
    std::memcpy(screen + 16, "\xF2T05 END", 8);
    screen[48 + 12] = 0xF2;                     // the last line's O field at 12
    screen[48 + 13] = 'O';
    source->m_HmiTable.Record(1)[1] = 0x10;
    const OldElementRequest request = Write(kKindHmi, 1);
    ASSERT_EQ(request.nCommandIndex, LADDER_CMD_HMI_WRITE);
    ASSERT_EQ(request.nLength, 62);
    // The pointer still refers to the source grid, so this checks a change the write makes to the
    // program itself and not just to the frame.
    EXPECT_EQ(screen[5], ' ') << "the view's screen keeps no 0 in a plain line";
    const std::string text = Text(frame, 62);
    // Byte 1 of the record, 0x10, gives the single character at 10. The lines follow at 11, 23, 35
    // and 47, twelve characters each, and the checksum and ETX end the frame at 62.
    EXPECT_EQ(text.substr(10, 1), "1");
    EXPECT_EQ(text.substr(11, 12), "TOP         ");
    EXPECT_EQ(text.substr(23, 12), "\xF2T5##END    ");
    // The O field of the last line starts at byte 12, behind the twelve that are sent, so the line
    // goes out blank.
    EXPECT_EQ(text.substr(47, 12), "            ");
    EXPECT_EQ(frame[62], kUntouched);

    // The fill makes visible which bytes the decoder writes: twelve of each sixteen may change,
    // and the remaining four must still be 'k'.
    std::memset(target->m_HmiScreens[0], 'k', 64);
    ReadBack(kKindHmi, 1, 62);
    EXPECT_EQ(target->m_HmiTable.Record(1)[1], 0x10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(target->m_HmiScreens[0] + 16), 16), "\xF2T5##END    kkkk")
        << "the line's last four bytes stay";
}

} // namespace
