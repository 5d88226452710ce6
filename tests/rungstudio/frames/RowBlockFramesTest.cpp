// Row-block frames: the block data of both relay generations, the link
// digit and the coil prefixes, on planes built in the test.
#include "FramesFixture.h"

#include "frames/RowBlockFrames.h"
#include "grid/LadderGridLayout.h"
#include "protocol/LadderCommandTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace frames_test;

// The two planes of a grid (or of the relay's image the compare builds).
struct Planes {
    std::vector<char> text = std::vector<char>(kGridPlaneSize, 0);
    std::vector<BYTE> links = std::vector<BYTE>(kGridPlaneSize, 0);

    // Empty rows as a new program has them: blank cells with a 0 connector,
    // a blank coil cell.
    static Planes EmptyProgram(int rowWidth, int rows)
    {
        Planes planes;
        for (int row = 0; row < rows; ++row) {
            char* line = planes.text.data() + row * rowWidth;
            std::memset(line, ' ', size_t(rowWidth));
            for (int connector = 3; connector < rowWidth - kCellWidth; connector += kCellWidth)
                line[connector] = 0;
        }
        return planes;
    }
    void Put(int rowWidth, int row, int cell, const char* chars)
    {
        std::memcpy(text.data() + row * rowWidth + cell * kCellWidth, chars, std::strlen(chars));
    }
    // Joins the cell's right end in `row` to the row above, with the
    // markers a drawn link has.
    void Join(int rowWidth, int row, int cell)
    {
        const int at = row * rowWidth + cell * kCellWidth;
        links[size_t(at + 2)] = kLinkToRowAbove;
        char& below = text[size_t(at + 3)];
        below = below == kConnectorLinkDown ? kConnectorLinkBoth : kConnectorLinkUp;
        char& above = text[size_t(at - rowWidth + 3)];
        above = above == kConnectorLinkUp ? kConnectorLinkBoth : kConnectorLinkDown;
    }
};

class RowBlockFrames : public FramesTest {};

TEST_F(RowBlockFrames, BlockWriteOfFourCellRows)
{
    Planes planes = Planes::EmptyProgram(16, 300);
    planes.Put(16, 0, 0, "I01-");
    planes.Put(16, 0, 1, "----");
    planes.Put(16, 0, 2, "----");
    planes.Put(16, 0, 3, " Q01");
    FrameBuffer frame = EmptyFrame();
    ASSERT_EQ(BuildRowBlockWrite(frame.data(), planes.text.data(), 0, 1), LADDER_CMD_ROW_BLOCK_WRITE);
    const std::string blanks(9, ' ');
    EXPECT_EQ(Text(frame, 67),
              Framed("?01ALW01I01" + blanks + "0---" + blanks + "0---" + blanks + "0 Q01" + std::string(12, ' ')
                     + "E1"));
    ExpectExactLength(frame, LADDER_CMD_ROW_BLOCK_WRITE);

    frame = EmptyFrame();
    ASSERT_EQ(BuildRowBlockRead(frame.data(), 0, 75), LADDER_CMD_ROW_BLOCK_READ);
    EXPECT_EQ(Text(frame, 9), "\x02?01ALR75");
    ExpectExactLength(frame, LADDER_CMD_ROW_BLOCK_READ);
}

TEST_F(RowBlockFrames, BlocksOutsideTheGridAreNeitherBuiltNorRead)
{
    const struct {
        int rowFormat, block;
    } cases[] = {{0, 0}, {0, 76}, {1, 51}, {1, -1}};
    Planes planes = Planes::EmptyProgram(16, 300);
    planes.Put(16, 299, 0, "I01-");
    for (const auto& c : cases) {
        FrameBuffer frame = EmptyFrame();
        EXPECT_EQ(BuildRowBlockWrite(frame.data(), planes.text.data(), c.rowFormat, c.block), 0);
        EXPECT_EQ(BuildRowBlockRead(frame.data(), c.rowFormat, c.block), 0);
        EXPECT_EQ(frame, EmptyFrame()) << c.block;
        const Planes before = planes;
        EXPECT_FALSE(DecodeRowBlock(frame.data(), 93, c.rowFormat, c.block, planes.text.data(), planes.links.data()));
        EXPECT_EQ(planes.text, before.text);
    }
    EXPECT_EQ(BuildOldRowBlockWrite(EmptyFrame().data(), planes.text.data(), 51), 0);
    EXPECT_EQ(BuildOldRowBlockRead(EmptyFrame().data(), 0), 0);
}

TEST_F(RowBlockFrames, OnlyBlocksOfBlanksAndZerosAreLeftOut)
{
    Planes planes = Planes::EmptyProgram(16, 300);
    std::fill(planes.text.begin(), planes.text.begin() + 16, 0);   // a row of zeros
    FrameBuffer frame = EmptyFrame();
    EXPECT_EQ(BuildRowBlockWrite(frame.data(), planes.text.data(), 0, 1), 0);
    EXPECT_EQ(frame, EmptyFrame());
    EXPECT_EQ(BuildOldRowBlockWrite(frame.data(), planes.text.data(), 1), 0);

    // Only a link marker: the block is sent, with its link digit, and the
    // zeros go out as blanks.
    planes.text[16 + 3] = kConnectorLinkUp;
    ASSERT_EQ(BuildRowBlockWrite(frame.data(), planes.text.data(), 0, 1), LADDER_CMD_ROW_BLOCK_WRITE);
    EXPECT_EQ(frame[21], '4');
    EXPECT_EQ(Text(frame, 64).substr(9), std::string(12, ' ') + '4' + std::string(12, ' ') + '0'
                                              + std::string(12, ' ') + '0' + std::string(16, ' '));
    EXPECT_EQ(BuildOldRowBlockWrite(frame.data(), planes.text.data(), 1), LADDER_CMD_ROW_BLOCK_WRITE_OLD);
}

// A link digit applied to the block whose column starts at p; the planes
// around it hold '-' connectors and link bytes 1 (no link), and the last
// row of the block above holds `above`.
TEST_F(RowBlockFrames, LinkDigitsSetLinksAndMarkers)
{
    const BYTE kLink = kLinkToRowAbove;
    const struct {
        const char* what;
        char digit;
        int rowWidth, markerOffset, block;
        char above;
        char markers[4];
        BYTE links[4];
        char aboveAfter;
    } cases[] = {
        {"7", '7', 16, 1, 2, kConnectorLinkUp, {3, 5, 5, 13}, {0, kLink, kLink, kLink}, kConnectorLinkUp},
        {"F after an ending link", 'F', 16, 1, 2, kConnectorLinkUp, {5, 5, 5, 13}, {kLink, kLink, kLink, kLink},
         kConnectorLinkBoth},
        {"F after a wire", 'F', 24, 1, 2, '-', {5, 5, 5, 13}, {kLink, kLink, kLink, kLink}, kConnectorLinkDown},
        {"F, first block", 'F', 16, 1, 1, 0, {5, 5, 5, 13}, {kLink, kLink, kLink, kLink}, 0},
        {"8", '8', 12, 0, 2, 0, {13, '-', '-', '-'}, {kLink, 0, 0, 0}, kConnectorLinkDown},
        {"4", '4', 16, 1, 3, '-', {3, 13, '-', '-'}, {0, kLink, 0, 0}, '-'},
        {"0", '0', 16, 1, 2, '-', {'-', '-', '-', '-'}, {0, 0, 0, 0}, '-'},
        {"lower case", 'f', 16, 1, 2, '-', {'-', '-', '-', '-'}, {1, 1, 1, 1}, '-'},
        {"not a digit", 'G', 12, 0, 2, '-', {'-', '-', '-', '-'}, {1, 1, 1, 1}, '-'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Planes planes;
        std::fill(planes.text.begin(), planes.text.end(), '-');
        std::fill(planes.links.begin(), planes.links.end(), 1);
        const int p = (c.block - 1) * 4 * c.rowWidth + 2;
        if (c.block > 1)
            planes.text[size_t(p - c.rowWidth + c.markerOffset)] = c.above;
        Planes expected = planes;
        for (int k = 0; k < 4; ++k) {
            expected.text[size_t(p + k * c.rowWidth + c.markerOffset)] = c.markers[k];
            expected.links[size_t(p + k * c.rowWidth)] = c.links[k];
        }
        if (c.block > 1)
            expected.text[size_t(p - c.rowWidth + c.markerOffset)] = c.aboveAfter;

        UnpackLinkDigit(c.digit, p, planes.text.data(), planes.links.data(), c.rowWidth, c.markerOffset);
        EXPECT_EQ(planes.text, expected.text);
        EXPECT_EQ(planes.links, expected.links);
    }
}

TEST_F(RowBlockFrames, CoilPrefixesTravelAsDigits)
{
    const struct {
        const char* coil;
        char frame;
        char back;
    } cases[] = {
        {" Q01", ' ', ' '},         {"\x07T05", '1', 0x07}, {"\xE2M01", '2', char(0xE2)},
        {"\xE3M01", '3', char(0xE3)}, {"PM03", '4', 'P'},      {"PI01", 'P', 'P'},
        {"AS02", 'A', 'A'},          {"DR10", 'D', 'D'},      {"\0Q01", ' ', ' '},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FramePrefixOfCoil(c.coil), c.frame) << c.coil;
        EXPECT_EQ(GridPrefixOfFrame(c.frame), c.back) << c.coil;
    }
}

TEST_F(RowBlockFrames, ReadingMarksWiresOnlyThroughFullCells)
{
    Planes planes = Planes::EmptyProgram(16, 300);
    planes.Put(16, 4, 0, "I0 ");
    planes.Put(16, 4, 1, "X0A");
    planes.Put(16, 4, 3, "PM03");
    planes.Put(16, 5, 3, "PI01");
    FrameBuffer frame = EmptyFrame();
    ASSERT_NE(BuildRowBlockWrite(frame.data(), planes.text.data(), 0, 2), 0);
    EXPECT_EQ(frame[48], '4');
    EXPECT_EQ(frame[52], 'P');

    Planes read;
    ASSERT_TRUE(DecodeRowBlock(frame.data(), 67, 0, 2, read.text.data(), read.links.data()));
    EXPECT_EQ(std::string(&read.text[64], 16), std::string("I0 \0X0A-   \0PM03", 16));
    EXPECT_EQ(std::string(&read.text[80 + 12], 4), "PI01");
}

// Write every block, answer each read with the block the relay keeps (blank
// where nothing was sent), read them all into cleared planes.
Planes WriteThenRead(const Planes& program, int rowFormat)
{
    const RowBlockLayout& layout = RowBlockLayoutOf(rowFormat);
    Planes read;
    for (int block = 1; block <= layout.nBlockCount; ++block) {
        FrameBuffer frame = EmptyFrame();
        if (!BuildRowBlockWrite(frame.data(), program.text.data(), rowFormat, block)) {
            const int dataEnd = LadderReplyLength(layout.nReadIndex) - 3;
            std::fill(frame.begin(), frame.begin() + dataEnd, BYTE(' '));
            for (int c = 0; c < layout.nContactColumns; ++c)
                frame[size_t(21 + 13 * c)] = '0';
        }
        DecodeRowBlock(frame.data(), LadderReplyLength(layout.nReadIndex), rowFormat, block, read.text.data(),
                       read.links.data());
    }
    return read;
}

// What a read gives back of a program: a connector without a link becomes
// '-' exactly when the cell's three characters are not blank.
Planes AfterRoundTrip(Planes program, int rowWidth, int contactColumns, int rows)
{
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < contactColumns; ++c) {
            char* cell = program.text.data() + row * rowWidth + c * kCellWidth;
            if (cell[3] == kConnectorLinkUp || cell[3] == kConnectorLinkDown || cell[3] == kConnectorLinkBoth)
                continue;
            cell[3] = cell[0] != ' ' && cell[1] != ' ' && cell[2] != ' ' ? kConnectorWire : 0;
        }
    }
    return program;
}

TEST_F(RowBlockFrames, WriteThenReadGivesTheProgramBack)
{
    const struct {
        int rowFormat, rowWidth, contactColumns, rows;
    } layouts[] = {{0, 16, 3, 300}, {1, 24, 5, 200}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.rowWidth);
        Planes program = Planes::EmptyProgram(l.rowWidth, l.rows);
        const int coil = l.contactColumns;
        program.Put(l.rowWidth, 0, 0, "I01-");
        program.Put(l.rowWidth, 0, 1, "i02");        // read back with a wire after it
        program.Put(l.rowWidth, 0, coil, " Q01");
        program.Put(l.rowWidth, 1, 0, "M3F-");
        program.Put(l.rowWidth, 1, coil, "\xE2M01");
        program.Put(l.rowWidth, 2, 0, "T1F-");
        program.Put(l.rowWidth, 2, coil, "PI0F");
        program.Put(l.rowWidth, 3, 0, "x0");         // a blank digit
        program.Put(l.rowWidth, 3, coil, "PM02");
        program.Put(l.rowWidth, 4, coil, "\x07T05");
        program.Put(l.rowWidth, 5, coil, "AS1F");
        program.Put(l.rowWidth, 6, coil - 1, "----");
        program.Put(l.rowWidth, 6, coil, "DRF0");
        program.Put(l.rowWidth, l.rows - 1, 0, "Z04-");
        program.Put(l.rowWidth, l.rows - 1, coil, "\xE3Y0C");
        // Links within a block, across the boundary of blocks 1 and 2, and
        // a chain over three rows.
        program.Join(l.rowWidth, 1, 0);
        program.Join(l.rowWidth, 4, 0);
        program.Join(l.rowWidth, 5, 0);
        program.Join(l.rowWidth, 6, coil - 1);
        program.Join(l.rowWidth, l.rows - 1, 0);

        const Planes read = WriteThenRead(program, l.rowFormat);
        const Planes expected = AfterRoundTrip(program, l.rowWidth, l.contactColumns, l.rows);
        EXPECT_EQ(read.text, expected.text);
        EXPECT_EQ(read.links, expected.links);
    }
}

TEST_F(RowBlockFrames, OlderFirmwareBlocks)
{
    Planes program = Planes::EmptyProgram(16, 300);
    program.Put(16, 4, 0, "I01-");
    program.Put(16, 4, 1, "m0A");
    program.Put(16, 4, 3, "\x07T05");
    program.Put(16, 5, 0, "X0 ");
    program.Put(16, 5, 3, "PM03");
    program.Put(16, 7, 3, "AS01");   // no older prefix: sent as it stands, read as a blank
    program.Join(16, 5, 0);
    program.Join(16, 4, 2);         // ends in row 4: the previous block's row 3 starts it

    FrameBuffer frame = EmptyFrame();
    ASSERT_EQ(BuildOldRowBlockWrite(frame.data(), program.text.data(), 2), LADDER_CMD_ROW_BLOCK_WRITE_OLD);
    EXPECT_EQ(Text(frame, 48).substr(5), "LW02I1X     4mA      0        81T54M3   AS1");
    ExpectExactLength(frame, LADDER_CMD_ROW_BLOCK_WRITE_OLD);

    // The older image: 12-character rows, each cell's third character its
    // connector; the last row of block 1 ends a link in its third cell.
    Planes image;
    std::fill(image.text.begin(), image.text.begin() + kOldImageBytes, ' ');
    image.text[36 + 8] = kConnectorLinkUp;
    ASSERT_TRUE(DecodeOldRowBlock(frame.data(), 51, 2, image.text.data(), image.links.data()));
    EXPECT_EQ(std::string(&image.text[48], 12), "I1\x03mA-  \x0D\x07T5");
    EXPECT_EQ(std::string(&image.text[60], 12), "X \x0D      PM3");
    EXPECT_EQ(std::string(&image.text[72], 12), std::string(12, ' '));
    EXPECT_EQ(std::string(&image.text[84], 12), std::string(10, ' ') + "S1");
    EXPECT_EQ(image.text[36 + 8], kConnectorLinkBoth);
    EXPECT_EQ(image.links[60 + 2], kLinkToRowAbove);
    EXPECT_EQ(image.links[48 + 8], kLinkToRowAbove);
    EXPECT_EQ(std::count(image.links.begin(), image.links.end(), kLinkToRowAbove), 2);

    frame = EmptyFrame();
    ASSERT_EQ(BuildOldRowBlockRead(frame.data(), 50), LADDER_CMD_ROW_BLOCK_READ_OLD);
    EXPECT_EQ(Text(frame, 9), "\x02?01ALR50");
    ExpectExactLength(frame, LADDER_CMD_ROW_BLOCK_READ_OLD);
}

} // namespace
