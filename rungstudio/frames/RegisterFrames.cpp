// Data registers, analog outputs, register values and user glyphs.
#include "frames/RegisterFrames.h"

#include "frames/CFrameFieldIO.h"
#include "frames/LadderRequest.h"
#include "grid/CLadderGrid.h"
#include "protocol/CharacterPoints.h"
#include "protocol/LadderCommandTable.h"


namespace {

// Builds the requests for data registers, analog outputs, register values and user glyphs, and
// decodes their replies into the grid tables or the caller's array. A builder that takes a number
// checks it first and returns 0 with the frame untouched; otherwise it writes the letters, fills
// the fields, calls FinishLadderRequest last and returns the command index. Operand fields go
// through CFrameFieldIO, where Writing or Reading sets the direction. The decoders do not look at
// the letters or number in a reply, so the caller must pass the same start or glyph it asked for.
constexpr int kNumberPos = 9;          // after four letters
constexpr int kOperandPos = 11;        // "GWDR": the operand after the number
// 9 plus two characters of start and two of count gives 13.
constexpr int kBlockDataPos = 13;      // "PR", "PW", "HR", "HW": after start and count
constexpr int kSignedWidth = 7;
// A sign character and kRegisterValueDigits digits.
constexpr int kRegisterValueWidth = 6;
constexpr int kRegisterValueDigits = 5;
constexpr int kAnalogOutputs = 4;
constexpr int kGlyphBlockBase = 5;
constexpr int kGlyphBlockPos = 7;
constexpr int kGlyphTextPos = 9;

using DataRegisterTable = decltype(CLadderGrid::m_DataRegTable);

int StartCountedRequest(BYTE* frame, const char* letters, int start, int count)
{
    StartLadderRequest(frame, letters);
    PutHexNumber(frame, kNumberPos, start);
    PutHexNumber(frame, kNumberPos + 2, count);
    return kBlockDataPos;
}

void ExchangeAnalogOutputs(CFrameFieldIO& io, CLadderGrid& grid)
{
    // One loop serves the write request and the reply, so both keep the same positions: output 2
    // sits at 13 + 7 = 20. Record numbers count from 1, and the + 1 after the record skips its
    // byte 0.
    for (int i = 0; i < kAnalogOutputs; ++i)
        io.SignedValue(kBlockDataPos + kSignedWidth * i, grid.m_AnalogOutTable.Record(i + 1) + 1, DigitPairs::Hex);
}

void PutRegisterValue(BYTE* frame, int pos, int value)
{
    // The wider type lets the lowest int be negated without overflow.
    long long magnitude = value;
    frame[pos] = BYTE(magnitude < 0 ? '-' : '0');
    if (magnitude < 0)
        magnitude = -magnitude;
    // Digits are filled from the last position back, so -42 becomes "-00042" and 123456 keeps only
    // "23456".
    for (int i = kRegisterValueDigits; i >= 1; --i) {
        frame[pos + i] = BYTE('0' + magnitude % 10);
        magnitude /= 10;
    }
}

void ReadRegisterValue(const CFrameFieldIO& io, int pos, int& value)
{
    // The value is assigned only after all five digits have been read, so every early return
    // leaves the caller's number as it was.
    if (!io.Fits(pos, kRegisterValueWidth))
        return;
    int magnitude = 0;
    for (int i = 1; i <= kRegisterValueDigits; ++i) {
        const int ch = io.Char(pos + i);
        if (ch < '0' || ch > '9')
            return;
        magnitude = 10 * magnitude + (ch - '0');
    }
    // Any sign character other than '-' gives a positive value. Five digits reach at most 99999,
    // which fits an int.
    value = io.Char(pos) == '-' ? -magnitude : magnitude;
}

bool IsRegisterValuesStart(int start)
{
    // Both ends must lie in the table of 240: 237 is the last valid start, as 238 would need
    // register 241.
    return DataRegisterTable::IsRecordNumber(start)
           && DataRegisterTable::IsRecordNumber(start + kRegisterValuesPerFrame - 1);
}

bool IsGlyph(int glyph)
{
    return glyph >= 0 && glyph < CLadderGrid::kUserGlyphCount;
}

void StartGlyphRequest(BYTE* frame, const char* letters, int glyph)
{
    StartLadderRequest(frame, letters);
    // Glyph 0 travels as block "05" and glyph 59 as 64, written "40" in hexadecimal.
    PutHexNumber(frame, kGlyphBlockPos, glyph + kGlyphBlockBase);
}

} // namespace

int BuildDataRegisterWrite(BYTE* frame, CLadderGrid& grid, int number)
{
    BYTE* record = grid.m_DataRegTable.Record(number);
    if (!record)
        return 0;
    StartLadderRequest(frame, "GWDR");
    PutHexNumber(frame, kNumberPos, number);
    CFrameFieldIO io = CFrameFieldIO::Writing(frame, LadderRequestLength(LADDER_CMD_REGISTER_WRITE));
    // This request carries its constants as decimal pairs, while the block exchanges use
    // hexadecimal ones, so the two modes must not be swapped.
    io.SignedValue(kOperandPos, record + 1, DigitPairs::Decimal);
    FinishLadderRequest(frame, LADDER_CMD_REGISTER_WRITE);
    return LADDER_CMD_REGISTER_WRITE;
}

int BuildDataRegisterBlockRead(BYTE* frame, int start)
{
    // Only the start is checked, since the count is fixed; the last regular block starts at 225
    // and ends exactly at 240.
    if (!DataRegisterTable::IsRecordNumber(start))
        return 0;
    StartCountedRequest(frame, "PRDR", start, kDataRegistersPerBlock);
    FinishLadderRequest(frame, LADDER_CMD_REGISTER_BLOCK_READ);
    return LADDER_CMD_REGISTER_BLOCK_READ;
}

BOOL DecodeDataRegisterBlock(const BYTE* reply, int length, CLadderGrid& grid, int start)
{
    if (!DataRegisterTable::IsRecordNumber(start))
        return FALSE;
    CFrameFieldIO io = CFrameFieldIO::Reading(reply, length);
    for (int i = 0; i < kDataRegistersPerBlock; ++i) {
        // Past the end of the table there is no record and the value is skipped. From start 230,
        // the values for i = 11 to 15 are dropped.
        BYTE* record = grid.m_DataRegTable.Record(start + i);
        if (record)
            io.SignedValue(kBlockDataPos + kSignedWidth * i, record + 1, DigitPairs::Hex);
    }
    return TRUE;
}

int BuildAnalogOutputsRead(BYTE* frame)
{
    StartCountedRequest(frame, "PRAQ", 1, kAnalogOutputs);
    FinishLadderRequest(frame, LADDER_CMD_ANALOG_OUT_READ);
    return LADDER_CMD_ANALOG_OUT_READ;
}

int BuildAnalogOutputsWrite(BYTE* frame, CLadderGrid& grid)
{
    StartCountedRequest(frame, "PWAQ", 1, kAnalogOutputs);
    CFrameFieldIO io = CFrameFieldIO::Writing(frame, LadderRequestLength(LADDER_CMD_ANALOG_OUT_WRITE));
    ExchangeAnalogOutputs(io, grid);
    FinishLadderRequest(frame, LADDER_CMD_ANALOG_OUT_WRITE);
    return LADDER_CMD_ANALOG_OUT_WRITE;
}

void DecodeAnalogOutputs(const BYTE* reply, int length, CLadderGrid& grid)
{
    CFrameFieldIO io = CFrameFieldIO::Reading(reply, length);
    ExchangeAnalogOutputs(io, grid);
}

int BuildRegisterValuesRead(BYTE* frame, int start)
{
    if (!IsRegisterValuesStart(start))
        return 0;
    StartCountedRequest(frame, "HRDR", start, kRegisterValuesPerFrame);
    FinishLadderRequest(frame, LADDER_CMD_REGISTER_VALUES_READ);
    return LADDER_CMD_REGISTER_VALUES_READ;
}

int BuildRegisterValuesWrite(BYTE* frame, int start, const int values[kRegisterValuesPerFrame])
{
    if (!IsRegisterValuesStart(start))
        return 0;
    StartCountedRequest(frame, "HWDR", start, kRegisterValuesPerFrame);
    for (int i = 0; i < kRegisterValuesPerFrame; ++i)
        PutRegisterValue(frame, kBlockDataPos + kRegisterValueWidth * i, values[i]);
    FinishLadderRequest(frame, LADDER_CMD_REGISTER_VALUES_WRITE);
    return LADDER_CMD_REGISTER_VALUES_WRITE;
}

void DecodeRegisterValues(const BYTE* reply, int length, int values[kRegisterValuesPerFrame])
{
    const CFrameFieldIO io = CFrameFieldIO::Reading(reply, length);
    for (int i = 0; i < kRegisterValuesPerFrame; ++i)
        ReadRegisterValue(io, kBlockDataPos + kRegisterValueWidth * i, values[i]);
}

int BuildUserGlyphRead(BYTE* frame, int glyph)
{
    if (!IsGlyph(glyph))
        return 0;
    StartGlyphRequest(frame, "UR", glyph);
    FinishLadderRequest(frame, LADDER_CMD_GLYPH_READ);
    return LADDER_CMD_GLYPH_READ;
}

int BuildUserGlyphWrite(BYTE* frame, const CLadderGrid& grid, int glyph)
{
    if (!IsGlyph(glyph))
        return 0;
    StartGlyphRequest(frame, "UW", glyph);
    EncodeCharacterPoints(grid.m_UserGlyphs[glyph], reinterpret_cast<char*>(frame + kGlyphTextPos));
    FinishLadderRequest(frame, LADDER_CMD_GLYPH_WRITE);
    return LADDER_CMD_GLYPH_WRITE;
}

BOOL DecodeUserGlyph(const BYTE* reply, int length, CLadderGrid& grid, int glyph)
{
    if (!IsGlyph(glyph))
        return FALSE;
    // A reply too short for all 64 characters leaves the glyph unchanged. The result still is
    // TRUE, because it only tells that the glyph number is valid.
    if (CFrameFieldIO::Reading(reply, length).Fits(kGlyphTextPos, kCharacterPointChars))
        DecodeCharacterPoints(reinterpret_cast<const char*>(reply + kGlyphTextPos), grid.m_UserGlyphs[glyph]);
    return TRUE;
}
