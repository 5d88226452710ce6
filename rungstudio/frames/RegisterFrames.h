#pragma once
// The data registers, the analog outputs, the register values and the user
// glyphs as relays of newer firmware exchange them. An analog operand travels
// as '0', a sign and five digits, or '1', a register text and "00"; the
// constants of the "PR" replies come back as hexadecimal pairs.
#include "core/Types.h"

class CLadderGrid;

// "GWDR" + number: the analog operand of data register 1 to 240 (record
// bytes 1-3). The command index, or 0 for a number outside the table.
int BuildDataRegisterWrite(BYTE* frame, CLadderGrid& grid, int number);

// "PRDR" + start + "10": sixteen data registers from start. The registers
// travel in 15 blocks; block i (0-14) starts at register 16i + 1.
inline constexpr int kDataRegisterBlocks = 15;
inline constexpr int kDataRegistersPerBlock = 16;
inline int DataRegisterBlockStart(int block)
{
    return kDataRegistersPerBlock * block + 1;
}
int BuildDataRegisterBlockRead(BYTE* frame, int start);
// The sixteen values of the reply into the records start to start + 15
// (those within the table). FALSE for a start outside the table.
BOOL DecodeDataRegisterBlock(const BYTE* reply, int length, CLadderGrid& grid, int start);

// "PRAQ0104" and "PWAQ0104": the four analog outputs' operands (records 1-4,
// bytes 1-3).
int BuildAnalogOutputsRead(BYTE* frame);
int BuildAnalogOutputsWrite(BYTE* frame, CLadderGrid& grid);
void DecodeAnalogOutputs(const BYTE* reply, int length, CLadderGrid& grid);

// "HRDR" / "HWDR" + start + "04": the values of four data registers from
// start, a sign character and five digits each; the write sends the five
// lowest decimal digits of the magnitude. 0 for a start whose four
// registers are not all within the table.
inline constexpr int kRegisterValuesPerFrame = 4;
int BuildRegisterValuesRead(BYTE* frame, int start);
int BuildRegisterValuesWrite(BYTE* frame, int start, const int values[kRegisterValuesPerFrame]);
// The values of the reply; a value whose digits the reply lacks or spoils
// keeps what it held.
void DecodeRegisterValues(const BYTE* reply, int length, int values[kRegisterValuesPerFrame]);

// "UR" / "UW" + block: user glyph 0-59 at block glyph + 5, its 32 bytes as
// the 64 hexadecimal characters of the relay's layout at 9-72. 0 / FALSE for
// a glyph outside the table.
int BuildUserGlyphRead(BYTE* frame, int glyph);
int BuildUserGlyphWrite(BYTE* frame, const CLadderGrid& grid, int glyph);
BOOL DecodeUserGlyph(const BYTE* reply, int length, CLadderGrid& grid, int glyph);
