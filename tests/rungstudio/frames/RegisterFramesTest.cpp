// Register frames: data registers singly and in blocks, the analog
// outputs, register values and user glyphs.
#include "FramesFixture.h"

#include "frames/RegisterFrames.h"
#include "grid/CLadderGrid.h"
#include "protocol/LadderCommandTable.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace frames_test;

// Builds the register, analog output and glyph frames from a grid and decodes them again, mostly
// by using the write frame as the reply. Values are compared in two forms, as characters of the
// frame and as bytes of the record. Each group also tries numbers at or past the end of its table,
// where the builders return 0 and the decoders that report a result return false.
class RegisterFrames : public FramesTest {
protected:
    std::unique_ptr<CLadderGrid> grid = std::make_unique<CLadderGrid>();

    static const BYTE* Bytes(const std::string& text) { return reinterpret_cast<const BYTE*>(text.data()); }
    std::vector<int> Operand(int number) const
    {
        const BYTE* record = grid->m_DataRegTable.Record(number);
        return {record[1], record[2], record[3]};
    }
};

TEST_F(RegisterFrames, DataRegisterWrite)
{
    // The high digit of byte 1 is the sign and the low one the first digit, so 0x11, 0, 0 goes out
    // as -10000 behind a 0 that marks a constant.
    const BYTE bytes[] = {0x11, 0x00, 0x00};
    std::memcpy(grid->m_DataRegTable.Record(240) + 1, bytes, 3);
    FrameBuffer frame = EmptyFrame();
    ASSERT_EQ(BuildDataRegisterWrite(frame.data(), *grid, 240), LADDER_CMD_REGISTER_WRITE);
    EXPECT_EQ(Text(frame, 18).substr(5), "GWDRF00-10000");
    ExpectExactLength(frame, LADDER_CMD_REGISTER_WRITE);

    for (int outside : {0, 241}) {
        FrameBuffer untouched = EmptyFrame();
        EXPECT_EQ(BuildDataRegisterWrite(untouched.data(), *grid, outside), 0);
        // A refused number must leave the whole buffer alone, not just return 0.
        EXPECT_EQ(untouched, EmptyFrame());
    }
}

TEST_F(RegisterFrames, DataRegisterBlocks)
{
    std::vector<std::string> requests;
    // Starts and counts are hexadecimal: 01, 11 and so on up to E1, each with 10 for sixteen
    // registers, which makes 15 blocks for 240 registers.
    for (int block = 0; block < kDataRegisterBlocks; ++block) {
        FrameBuffer frame = EmptyFrame();
        ASSERT_EQ(BuildDataRegisterBlockRead(frame.data(), DataRegisterBlockStart(block)),
                  LADDER_CMD_REGISTER_BLOCK_READ);
        ExpectExactLength(frame, LADDER_CMD_REGISTER_BLOCK_READ);
        requests.push_back(Text(frame, 13).substr(5));
    }
    EXPECT_EQ(requests.front(), "PRDR0110");
    EXPECT_EQ(requests[1], "PRDR1110");
    EXPECT_EQ(requests.back(), "PRDRE110");

    // A reply of sixteen values, the constants' digits as hexadecimal pairs.
    std::string reply = "\x02#01APRDRE110";
    reply += "0-1A2B3";                // -1A2B3 in the record's digits
    reply += "1DRF000";                // a register
    // These give the digits 12 to 25. The last belongs to register 0xE1 + 15 = 0xF0, where the
    // pair 25 is stored as 0x25.
    for (int i = 2; i < 16; ++i)
        reply += "00000" + std::to_string(10 + i);
    reply += "XX\x03";
    ASSERT_EQ(reply.size(), 128u);
    // The register just before the block gets a pattern, so that a write one record too early
    // would show.
    std::memset(grid->m_DataRegTable.Record(0xE0) + 1, 0x5A, 9);
    ASSERT_TRUE(DecodeDataRegisterBlock(Bytes(reply), 128, *grid, 0xE1));
    EXPECT_EQ(Operand(0xE1), (std::vector<int>{0x11, 0xA2, 0xB3}));
    EXPECT_EQ(Operand(0xE2), (std::vector<int>{0x80, 0xF0, 0x00}));
    EXPECT_EQ(Operand(0xF0), (std::vector<int>{0x00, 0x00, 0x25}));
    EXPECT_EQ(Operand(0xE0), (std::vector<int>{0x5A, 0x5A, 0x5A}));

    // A start near the table's end fills only the registers it has.
    ASSERT_TRUE(DecodeDataRegisterBlock(Bytes(reply), 128, *grid, 0xF0));
    EXPECT_EQ(Operand(0xF0), (std::vector<int>{0x11, 0xA2, 0xB3}));
    // The table ends at 240, which is 0xF0, so a block starting at 0xF1 has no register to fill
    // and is refused.
    EXPECT_FALSE(DecodeDataRegisterBlock(Bytes(reply), 128, *grid, 0xF1));
    EXPECT_EQ(BuildDataRegisterBlockRead(EmptyFrame().data(), 0), 0);
}

TEST_F(RegisterFrames, AnalogOutputs)
{
    const BYTE operands[4][3] = {{0x00, 0x40, 0x95}, {0x11, 0x00, 0x00}, {0x80, 0xD4, 0x00}, {0x70, 0x02, 0x00}};
    for (int i = 0; i < 4; ++i)
        std::memcpy(grid->m_AnalogOutTable.Record(i + 1) + 1, operands[i], 3);
    FrameBuffer frame = EmptyFrame();
    ASSERT_EQ(BuildAnalogOutputsWrite(frame.data(), *grid), LADDER_CMD_ANALOG_OUT_WRITE);
    // Eight characters of command, start and count are followed by four operands of seven. With
    // five characters in front and three behind, that is the 44 given to the decoder.
    EXPECT_EQ(Text(frame, 41).substr(5), "PWAQ0104" "0004095" "0-10000" "1DRD400" "1AQ0200");
    ExpectExactLength(frame, LADDER_CMD_ANALOG_OUT_WRITE);

    auto read = std::make_unique<CLadderGrid>();
    DecodeAnalogOutputs(frame.data(), 44, *read);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::memcmp(read->m_AnalogOutTable.Record(i + 1) + 1, operands[i], 3), 0) << i;

    ASSERT_EQ(BuildAnalogOutputsRead(frame.data()), LADDER_CMD_ANALOG_OUT_READ);
    EXPECT_EQ(Text(frame, 13).substr(5), "PRAQ0104");
}

TEST_F(RegisterFrames, RegisterValues)
{
    FrameBuffer frame = EmptyFrame();
    ASSERT_EQ(BuildRegisterValuesRead(frame.data(), 0xD0), LADDER_CMD_REGISTER_VALUES_READ);
    // The text is compared whole, checksum included: the characters from the STX on add up to
    // 0x2EB, and EB is the low byte.
    EXPECT_EQ(Text(frame, 16), Framed("?01AHRDRD004EB"));
    ExpectExactLength(frame, LADDER_CMD_REGISTER_VALUES_READ);

    // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int.
    const int values[4] = {-123, 123456, 0, -2147483647 - 1};
    ASSERT_EQ(BuildRegisterValuesWrite(frame.data(), 0xE0, values), LADDER_CMD_REGISTER_VALUES_WRITE);
    // A value has six places. A minus sign takes one of them and the upper digits are dropped, so
    // 123456 goes as 023456 and the smallest int as -83648.
    EXPECT_EQ(Text(frame, 37).substr(5), "HWDRE004" "-00123" "023456" "000000" "-83648");
    ExpectExactLength(frame, LADDER_CMD_REGISTER_VALUES_WRITE);

    int read[4] = {7, 7, 7, 7};
    DecodeRegisterValues(frame.data(), 40, read);
    EXPECT_EQ(std::vector<int>(read, read + 4), (std::vector<int>{-123, 23456, 0, -83648}));

    // A value with a spoilt digit, and one the reply is too short for,
    // keep what they held.
    frame[13 + 6 + 3] = 'x';
    // Both entries still hold values from the first decode, so they are set to 7 again. The values
    // start at 13, six characters each: the spoilt one is at 19 to 24, and the fourth, at 31 to
    // 36, does not fit into 34.
    read[1] = read[3] = 7;
    DecodeRegisterValues(frame.data(), 34, read);
    EXPECT_EQ(read[1], 7);
    EXPECT_EQ(read[3], 7);

    // Four registers from 238 would reach 241, one past the table.
    EXPECT_EQ(BuildRegisterValuesRead(EmptyFrame().data(), 238), 0);
    EXPECT_EQ(BuildRegisterValuesWrite(EmptyFrame().data(), 0, values), 0);
}

TEST_F(RegisterFrames, UserGlyphs)
{
    // The 32 bytes all differ, so a swapped or shifted byte cannot go unnoticed.
    for (int i = 0; i < 32; ++i)
        grid->m_UserGlyphs[59][i] = BYTE(i * 7 + 1);
    grid->m_UserGlyphs[0][0] = 0x80;
    FrameBuffer frame = EmptyFrame();
    ASSERT_EQ(BuildUserGlyphWrite(frame.data(), *grid, 59), LADDER_CMD_GLYPH_WRITE);
    // The number goes out with 5 added, in hexadecimal: 59 + 5 = 64 is 40, and glyph 0 is 05.
    EXPECT_EQ(Text(frame, 9).substr(5), "UW40");
    ExpectExactLength(frame, LADDER_CMD_GLYPH_WRITE);

    auto read = std::make_unique<CLadderGrid>();
    // The 32 bytes take 64 characters, which with nine in front and three behind makes 76.
    ASSERT_TRUE(DecodeUserGlyph(frame.data(), 76, *read, 59));
    EXPECT_EQ(std::memcmp(read->m_UserGlyphs[59], grid->m_UserGlyphs[59], 32), 0);
    EXPECT_FALSE(DecodeUserGlyph(frame.data(), 76, *read, 60));

    ASSERT_EQ(BuildUserGlyphWrite(frame.data(), *grid, 0), LADDER_CMD_GLYPH_WRITE);
    // The byte 0x80 goes out as 01: its top bit becomes the lowest one in the frame.
    EXPECT_EQ(Text(frame, 11).substr(5), "UW0501");
    // The read request is shorter than the write before it, whose characters would otherwise stand
    // where the untouched byte is expected.
    frame = EmptyFrame();
    ASSERT_EQ(BuildUserGlyphRead(frame.data(), 0), LADDER_CMD_GLYPH_READ);
    EXPECT_EQ(Text(frame, 9).substr(5), "UR05");
    ExpectExactLength(frame, LADDER_CMD_GLYPH_READ);
    EXPECT_EQ(BuildUserGlyphRead(EmptyFrame().data(), -1), 0);
}

} // namespace
