// Row-block frames of both relay generations and the link digit.
#include "frames/RowBlockFrames.h"

#include "frames/CFrameFieldIO.h"
#include "frames/LadderRequest.h"
#include "grid/LadderGridLayout.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"

namespace {

// Cuts blocks of four grid rows out of a text plane into write requests, builds the matching read
// requests, and puts replies back into the text and link planes. A layout gives the row width,
// column count, block count and command; the block number then gives the first character of the
// block. Encoder and decoder walk the same frame positions: contact columns, each closed by a link
// digit, then the coil cells. The older firmware is asymmetric: its writes are cut from the 4-cell
// image, but its reads fill a separate 12-character image. Blocks must be decoded in ascending
// order, because a link digit may also change the last row of the block above.
constexpr int kRowsPerBlock = 4;
constexpr int kBlockNumberPos = 7;
constexpr int kDataPos = 9;

// Newer blocks: per column 12 characters (3 per row) and the link digit.
constexpr int kNewColumnStride = 13;
// The fourth character of a contact cell, its connector, does not travel itself: links go into the
// link digit, and a plain wire is restored from the filled cell on reading.
constexpr int kNewCellChars = 3;
// Older blocks: per column 8 characters (2 per row) and the link digit; the
// coil cells from 36, 3 characters a row.
constexpr int kOldColumnStride = 9;
// The letter and the low number digit, characters 0 and 2 of a 4-character cell.
constexpr int kOldCellChars = 2;
// Follows the three contact columns: 9 + 3 * 9 = 36.
constexpr int kOldCoilPos = 36;
constexpr int kOldCoilChars = 3;
// The 4-cell image an older write is cut from.
constexpr int kImageRowWidth = 16;

// Three contact cells and a coil cell of four characters make the 16; 75 blocks cover 300 rows.
constexpr RowBlockLayout kFourCellLayout = {16, 3, 75, LADDER_CMD_ROW_BLOCK_READ, LADDER_CMD_ROW_BLOCK_WRITE,
                                            "LR", "LW"};
constexpr RowBlockLayout kSixCellLayout = {24, 5, 50, LADDER_CMD_ROW_BLOCK_READ_6, LADDER_CMD_ROW_BLOCK_WRITE_6,
                                           "lR", "lW"};
// Width 12 applies to the image a read fills. A write takes only the block count, column count,
// letters and index from here.
constexpr RowBlockLayout kOldLayout = {12, 3, 50, LADDER_CMD_ROW_BLOCK_READ_OLD, LADDER_CMD_ROW_BLOCK_WRITE_OLD,
                                       "LR", "LW"};

bool IsBlank(int ch)
{
    return ch == ' ' || ch == 0;
}

char FrameChar(char ch)
{
    return ch == 0 ? ' ' : ch;
}

bool IsBlockOf(const RowBlockLayout& layout, int block)
{
    return block >= 1 && block <= layout.nBlockCount;
}

int FirstOfBlock(const RowBlockLayout& layout, int block)
{
    // Block 3 of a 16-character layout starts at 2 * 4 * 16 = 128.
    return (block - 1) * kRowsPerBlock * layout.nRowWidth;
}

bool InPlane(int pos)
{
    return pos >= 0 && pos < kGridPlaneSize;
}

// The link digit of a column from the connectors of its four rows: a row
// where a link from the row above ends sets its bit.
char PackLinkDigit(const char* text, int firstConnector, int rowWidth)
{
    int value = 0;
    for (int k = 0; k < kRowsPerBlock; ++k) {
        const char connector = text[firstConnector + k * rowWidth];
        // Only the lower end of a link counts, because a downward marker describes the same link
        // as the upward one in the next row. Links ending in rows 1 and 2 give 4 + 2, sent as '6'.
        // A link leaving row 3 downwards is carried by the next block's digit as its 8.
        if (connector == kConnectorLinkUp || connector == kConnectorLinkBoth)
            value |= 8 >> k;
    }
    return CRelayProtocol::NibbleToHex(value);
}

int LinkDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    // Lower-case letters are refused too, and the caller then leaves the planes alone.
    return -1;
}

int StartBlockRequest(BYTE* frame, const char* letters, int block)
{
    StartLadderRequest(frame, letters);
    PutDecimalNumber(frame, kBlockNumberPos, block);
    return kDataPos;
}

} // namespace

const RowBlockLayout& RowBlockLayoutOf(int rowFormat)
{
    return rowFormat == 1 ? kSixCellLayout : kFourCellLayout;
}

const RowBlockLayout& OldRowBlockLayout()
{
    return kOldLayout;
}

char FramePrefixOfCoil(const char* coil)
{
    // The cast matters where char is signed: 0xE2 would otherwise be negative and match no case.
    switch (BYTE(coil[0])) {
    case 0:
    case ' ': return ' ';
    case 0x07: return '1';
    // 'P' followed by 'I' names an element kind, not a prefix, so it must not turn into '4'.
    case 0xE2: return '2';
    case 0xE3: return '3';
    case 'P': return coil[1] == 'I' ? 'P' : '4';
    }
    return coil[0];
}

char GridPrefixOfFrame(char ch)
{
    switch (ch) {
    case '1': return char(0x07);
    case '2': return char(0xE2);
    case '3': return char(0xE3);
    case '4': return 'P';
    }
    return ch;
}

bool IsBlankRowBlock(const char* text, const RowBlockLayout& layout, int block)
{
    if (!IsBlockOf(layout, block))
        return false;
    const int first = FirstOfBlock(layout, block);
    // The whole row width is scanned, connectors included, so a block holding nothing but a wire
    // or a vertical link still counts as filled.
    for (int i = 0; i < kRowsPerBlock * layout.nRowWidth; ++i) {
        if (!IsBlank(text[first + i]))
            return false;
    }
    return true;
}

void UnpackLinkDigit(char digit, int p, char* text, BYTE* links, int rowWidth, int markerOffset)
{
    const int value = LinkDigitValue(digit);
    if (value < 0)
        return;
    // Row k reads bit 3 - k. The bound makes k = 4 answer false, which the second loop needs when
    // it looks below row 3; that link belongs to the next block's digit.
    auto joinedAbove = [value](int k) { return k < kRowsPerBlock && ((value >> (3 - k)) & 1) != 0; };
    for (int k = 0; k < kRowsPerBlock; ++k) {
        const int at = p + k * rowWidth;
        // Rows without a link are written as 0, so an earlier link byte does not survive.
        if (InPlane(at))
            links[at] = joinedAbove(k) ? BYTE(kLinkToRowAbove) : 0;
    }
    for (int k = 0; k < kRowsPerBlock; ++k) {
        const bool ends = joinedAbove(k);
        const bool starts = joinedAbove(k + 1);
        const int marker = p + k * rowWidth + markerOffset;
        // A row that no link touches keeps its connector, which may be the wire just set by the
        // decoder.
        if ((!ends && !starts) || !InPlane(marker))
            continue;
        // For '6' rows 1 and 2 are joined upwards: row 0 gets the downward marker, row 1 both, row
        // 2 the upward one, and row 3 is left alone.
        text[marker] = ends && starts ? kConnectorLinkBoth : ends ? kConnectorLinkUp : kConnectorLinkDown;
    }
    const int above = p - rowWidth + markerOffset;
    // The upward marker is there only if the block above has been decoded already; decoding that
    // block later would overwrite what is set here. In the first block p is less than a row width,
    // so nothing above is touched.
    if (joinedAbove(0) && p >= rowWidth && InPlane(above))
        text[above] = text[above] == kConnectorLinkUp ? kConnectorLinkBoth : kConnectorLinkDown;
}

int BuildRowBlockWrite(BYTE* frame, const char* text, int rowFormat, int block)
{
    const RowBlockLayout& layout = RowBlockLayoutOf(rowFormat);
    if (!IsBlockOf(layout, block) || IsBlankRowBlock(text, layout, block))
        return 0;
    StartBlockRequest(frame, layout.pszWriteLetters, block);
    const int width = layout.nRowWidth;
    const int first = FirstOfBlock(layout, block);
    for (int c = 0; c < layout.nContactColumns; ++c) {
        const int column = kDataPos + kNewColumnStride * c;
        for (int k = 0; k < kRowsPerBlock; ++k) {
            for (int i = 0; i < kNewCellChars; ++i)
                frame[column + kNewCellChars * k + i] = BYTE(FrameChar(text[first + k * width + kCellWidth * c + i]));
        }
        // Character 3 of the cell in row 0 is the first connector; PackLinkDigit steps down the
        // other three rows by the row width.
        frame[column + kNewCellChars * kRowsPerBlock]
            = BYTE(PackLinkDigit(text, first + kCellWidth * c + 3, width));
    }
    // The coils start at 9 + 13 * 3 = 48 for 4-cell rows and at 9 + 13 * 5 = 74 for 6-cell rows.
    const int coils = kDataPos + kNewColumnStride * layout.nContactColumns;
    for (int k = 0; k < kRowsPerBlock; ++k) {
        const char* coil = text + first + k * width + kCellWidth * layout.nContactColumns;
        // Coil cells travel with all four characters, but only the first can hold a prefix that
        // needs translating.
        frame[coils + kCellWidth * k] = BYTE(FramePrefixOfCoil(coil));
        for (int i = 1; i < kCellWidth; ++i)
            frame[coils + kCellWidth * k + i] = BYTE(FrameChar(coil[i]));
    }
    FinishLadderRequest(frame, layout.nWriteIndex);
    return layout.nWriteIndex;
}

int BuildRowBlockRead(BYTE* frame, int rowFormat, int block)
{
    const RowBlockLayout& layout = RowBlockLayoutOf(rowFormat);
    if (!IsBlockOf(layout, block))
        return 0;
    StartBlockRequest(frame, layout.pszReadLetters, block);
    FinishLadderRequest(frame, layout.nReadIndex);
    return layout.nReadIndex;
}

BOOL DecodeRowBlock(const BYTE* reply, int length, int rowFormat, int block, char* text, BYTE* links)
{
    const RowBlockLayout& layout = RowBlockLayoutOf(rowFormat);
    if (!IsBlockOf(layout, block))
        return FALSE;
    const CFrameFieldIO io = CFrameFieldIO::Reading(reply, length);
    const int width = layout.nRowWidth;
    const int first = FirstOfBlock(layout, block);
    for (int c = 0; c < layout.nContactColumns; ++c) {
        const int column = kDataPos + kNewColumnStride * c;
        for (int k = 0; k < kRowsPerBlock; ++k) {
            const int cell = first + k * width + kCellWidth * c;
            bool filled = true;
            for (int i = 0; i < kNewCellChars; ++i) {
                const int ch = io.Char(column + kNewCellChars * k + i);
                // A negative result means the reply has no such character; the plane then keeps
                // what it held, and the cell does not count as filled.
                if (ch >= 0)
                    text[cell + i] = char(ch);
                filled = filled && ch >= 0 && !IsBlank(ch);
            }
            if (filled)
                text[cell + 3] = kConnectorWire;
        }
        const int digit = io.Char(column + kNewCellChars * kRowsPerBlock);
        // The link byte belongs at character 2 of the cell and the marker one further, at the
        // connector.
        if (digit >= 0)
            UnpackLinkDigit(char(digit), first + kCellWidth * c + 2, text, links, width, 1);
    }
    const int coils = kDataPos + kNewColumnStride * layout.nContactColumns;
    for (int k = 0; k < kRowsPerBlock; ++k) {
        char* coil = text + first + k * width + kCellWidth * layout.nContactColumns;
        for (int i = 0; i < kCellWidth; ++i) {
            const int ch = io.Char(coils + kCellWidth * k + i);
            if (ch >= 0)
                coil[i] = i == 0 ? GridPrefixOfFrame(char(ch)) : char(ch);
        }
    }
    return TRUE;
}

int BuildOldRowBlockWrite(BYTE* frame, const char* text, int block)
{
    // The block number is checked against the older 50 blocks, but blank test and offsets must use
    // the 16-character image the text really has.
    const RowBlockLayout& image = kFourCellLayout;
    if (!IsBlockOf(kOldLayout, block) || IsBlankRowBlock(text, image, block))
        return 0;
    StartBlockRequest(frame, kOldLayout.pszWriteLetters, block);
    const int first = FirstOfBlock(image, block);
    for (int c = 0; c < kOldLayout.nContactColumns; ++c) {
        const int column = kDataPos + kOldColumnStride * c;
        for (int k = 0; k < kRowsPerBlock; ++k) {
            const char* cell = text + first + k * kImageRowWidth + kCellWidth * c;
            frame[column + kOldCellChars * k] = BYTE(FrameChar(cell[0]));
            // Character 1, the high number digit, has no place in this frame.
            frame[column + kOldCellChars * k + 1] = BYTE(FrameChar(cell[2]));
        }
        frame[column + kOldCellChars * kRowsPerBlock]
            = BYTE(PackLinkDigit(text, first + kCellWidth * c + 3, kImageRowWidth));
    }
    for (int k = 0; k < kRowsPerBlock; ++k) {
        const char* coil = text + first + k * kImageRowWidth + kCellWidth * kOldLayout.nContactColumns;
        BYTE* out = frame + kOldCoilPos + kOldCoilChars * k;
        out[0] = BYTE(FramePrefixOfCoil(coil));
        out[1] = BYTE(FrameChar(coil[1]));
        // Coil character 2 is likewise left out; prefix, kind letter and low digit fill the three
        // places.
        out[2] = BYTE(FrameChar(coil[3]));
    }
    FinishLadderRequest(frame, kOldLayout.nWriteIndex);
    return kOldLayout.nWriteIndex;
}

int BuildOldRowBlockRead(BYTE* frame, int block)
{
    if (!IsBlockOf(kOldLayout, block))
        return 0;
    StartBlockRequest(frame, kOldLayout.pszReadLetters, block);
    FinishLadderRequest(frame, kOldLayout.nReadIndex);
    return kOldLayout.nReadIndex;
}

BOOL DecodeOldRowBlock(const BYTE* reply, int length, int block, char* text, BYTE* links)
{
    if (!IsBlockOf(kOldLayout, block))
        return FALSE;
    const CFrameFieldIO io = CFrameFieldIO::Reading(reply, length);
    // Reading uses the 12-character image, so block 2 starts at 48 here, while the write takes it
    // from 64.
    const int width = kOldLayout.nRowWidth;
    const int first = FirstOfBlock(kOldLayout, block);
    for (int c = 0; c < kOldLayout.nContactColumns; ++c) {
        const int column = kDataPos + kOldColumnStride * c;
        for (int k = 0; k < kRowsPerBlock; ++k) {
            // Cells are three characters wide: letter, digit, and a third one holding the
            // connector.
            const int cell = first + k * width + 3 * c;
            bool filled = true;
            for (int i = 0; i < kOldCellChars; ++i) {
                const int ch = io.Char(column + kOldCellChars * k + i);
                if (ch >= 0)
                    text[cell + i] = char(ch);
                filled = filled && ch >= 0 && !IsBlank(ch);
            }
            if (filled)
                text[cell + 2] = kConnectorWire;
        }
        const int digit = io.Char(column + kOldCellChars * kRowsPerBlock);
        // Offset 0 puts the marker at the same index as the link byte. As above, the wire has to
        // be set first.
        if (digit >= 0)
            UnpackLinkDigit(char(digit), first + 3 * c + 2, text, links, width, 0);
    }
    for (int k = 0; k < kRowsPerBlock; ++k) {
        // The coil takes characters 9 to 11 of the row, after three contact cells.
        char* coil = text + first + k * width + 3 * kOldLayout.nContactColumns;
        const int prefix = io.Char(kOldCoilPos + kOldCoilChars * k);
        // A missing character is negative and fails this test as well, so the old prefix stays.
        if (prefix == ' ' || (prefix >= '1' && prefix <= '4'))
            coil[0] = GridPrefixOfFrame(char(prefix));
        for (int i = 1; i < kOldCoilChars; ++i) {
            const int ch = io.Char(kOldCoilPos + kOldCoilChars * k + i);
            if (ch >= 0)
                coil[i] = char(ch);
        }
    }
    return TRUE;
}
