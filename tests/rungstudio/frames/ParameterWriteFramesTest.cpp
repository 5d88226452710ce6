// "PW": one element's setting, by kind and mode, in the relay's lengths;
// settings the frame cannot carry give no frame at all.
#include "FramesFixture.h"

#include "frames/ParameterWriteFrames.h"
#include "grid/CLadderGrid.h"
#include "protocol/LadderCommandTable.h"

#include <memory>
#include <vector>

namespace {

using namespace frames_test;

// Sets up one record per case and checks the "PW" frame that BuildParameterWrite makes of it, or
// that it makes none. Record finds the table by the kind's letter, the case's bytes are copied in
// from byte 1, and the builder reads them from the grid. The first test compares the whole text up
// to the checksum, the second expects 0 for settings, numbers and kinds without a frame.
struct Case {
    const char* what;
    char kind;
    int number;
    std::vector<BYTE> bytes;   // record bytes from byte 1
    int command;               // 0: no frame
    const char* body = "";     // from '?' up to the checksum
};

class ParameterWriteFrames : public FramesTest {
protected:
    std::unique_ptr<CLadderGrid> grid = std::make_unique<CLadderGrid>();

    BYTE* Record(char kind, int number)
    {
        switch (kind) {
        case 'T': return grid->m_TimerTable.Record(number);
        case 'C': return grid->m_CounterTable.Record(number);
        case 'G': return grid->m_CompareTable.Record(number);
        // Any other letter gets the clock table, so a caller must sort out an unknown kind such as
        // H itself.
        default: return grid->m_RtcTable.Record(number);
        }
    }
};

TEST_F(ParameterWriteFrames, EachKindAndModeInItsLength)
{
    // The record's bytes are not sent in their order. In counter mode 8, bytes 8 and 9 (0x12,
    // 0x34) give 01234, bytes 2, 3 and 6 give 012345, and bytes 4, 5 and 7 give 067890. Clock
    // weekdays are reduced by sevens, so 8 goes as 1 and 9 as 2. In mode 4 the first weekday goes
    // as 0 and the second hour as 00.
    const Case cases[] = {
        {"T constant", 'T', 1, {0x12, 0x12, 0x34}, 51, "?01APWT0101234"},
        {"T operand", 'T', 2, {0x12, 0xC5, 0x00}, 51, "?01APWT02C05  "},
        {"T element 31", 'T', 31, {0x12, 0x00, 0x07}, 51, "?01APWT1F00007"},
        {"C mode 3", 'C', 3, {0x30, 0x01, 0x23, 0, 0, 0, 0, 0x45}, 53, "?01APWC03012345"},
        {"C mode 8", 'C', 4,
         {0x82, 0x01, 0x23, 0x06, 0x78, 0x45, 0x90, 0x12, 0x34}, 55,
         "?01APWC0401234012345067890"},
        {"C mode 8, register value A", 'C', 5,
         {0x80, 0xD3, 0, 0, 0, 0, 0, 0, 0x02}, 55, "?01APWC0500002V03   000000"},
        {"G analog inputs, constant reference", 'G', 6,
         {0x10, 0x12, 0x34, 0x01, 0x02, 0xF3, 0xF3}, 58, "?01APWG06A01A021234"},
        {"G timer reference", 'G', 7,
         {0x10, 0xB5, 0x00, 0x01, 0x02, 0xF3, 0xF3}, 58, "?01APWG07A01A02T050"},
        {"G register reference given as V", 'G', 8,
         {0x10, 0xD2, 0x00, 0x01, 0x02, 0xF3, 0xF3}, 58, "?01APWG08A01A02D020"},
        {"R mode 1", 'R', 9, {0x10, 8, 5, 0x08, 0x30, 0x17, 0x45}, 56, "?01APWR091508301745"},
        {"R mode 3", 'R', 10, {0x30, 0x23, 0x12, 0x31, 0x08, 0x30, 0x45}, 57,
         "?01APWR0A231231083045"},
        {"R mode 4", 'R', 11, {0x40, 3, 9, 0x08, 0x30, 0x17, 0x45}, 56, "?01APWR0B0208300045"},
    };
    for (const Case& c : cases) {
        BYTE* record = Record(c.kind, c.number);
        std::copy(c.bytes.begin(), c.bytes.end(), record + 1);
        FrameBuffer frame = EmptyFrame();
        ASSERT_EQ(BuildParameterWrite(frame.data(), *grid, c.kind, c.number), c.command) << c.what;
        const int length = LadderRequestLength(c.command);
        // The last three characters, checksum and ETX, are left out here because ExpectExactLength
        // checks them. The body in the case has no STX, so it is put in front.
        EXPECT_EQ(Text(frame, length - 3), "\x02" + std::string(c.body)) << c.what;
        ExpectExactLength(frame, c.command);
    }
}

TEST_F(ParameterWriteFrames, NoFrameForWhatTheFrameCannotCarry)
{
    // The refused values differ little from good ones: a preset of 0x12, 0x34 is sent, while 0x1A
    // has a digit that is not decimal, and operand 0xB0 has the number 0.
    const Case cases[] = {
        {"T two-letter operand", 'T', 1, {0x12, 0xA0, 0x03}, 0},
        {"T of no operand number", 'T', 2, {0x12, 0xB0, 0x00}, 0},
        {"T digit above 9", 'T', 3, {0x12, 0x1A, 0x00}, 0},
        {"C mode 8, value C two-letter", 'C', 4, {0x80, 0, 0, 0, 0, 0, 0, 0xA0, 0x03}, 0},
        {"G constant analog value", 'G', 5, {0x10, 0x12, 0x34, 0x50, 0x02, 0x05, 0xF3}, 0},
        {"G two-letter analog value", 'G', 6, {0x10, 0x12, 0x34, 0x01, 0x02, 0xF3, 0xF8}, 0},
        {"G two-letter reference", 'G', 7, {0x10, 0xA0, 0x01, 0x01, 0x02, 0xF3, 0xF3}, 0},
        {"R mode 0", 'R', 8, {0x00, 1, 2, 3, 4, 5, 6}, 0},
        {"R mode 5", 'R', 9, {0x50, 1, 2, 3, 4, 5, 6}, 0},
        {"element 0", 'T', 0, {}, 0},
        {"element 32", 'T', 32, {}, 0},
        {"kind H", 'H', 1, {}, 0},
    };
    for (const Case& c : cases) {
        // Numbers 0 and 32 and the kind H have no record to fill. The pointer stays null for them,
        // and just the builder gets to see the bad value.
        if (BYTE* record = c.number >= 1 && c.number <= 31 && c.kind != 'H' ? Record(c.kind, c.number) : nullptr)
            std::copy(c.bytes.begin(), c.bytes.end(), record + 1);
        FrameBuffer frame = EmptyFrame();
        EXPECT_EQ(BuildParameterWrite(frame.data(), *grid, c.kind, c.number), 0) << c.what;
    }
}

} // namespace
