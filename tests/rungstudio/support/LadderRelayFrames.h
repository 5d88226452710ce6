#pragma once
// The program a ladder relay holds, as the test relay keeps it: the write
// frame of every row block of both layouts (blank past the program's own)
// and of every element record, register, analog setting and user glyph,
// keyed as the test relay keys the frames a write sends. From a program of
// default records it is what a cleared relay holds.
#include "frames/ElementFrames.h"
#include "frames/LadderRequest.h"
#include "frames/RegisterFrames.h"
#include "frames/RowBlockFrames.h"
#include "grid/CLadderGrid.h"
#include "operands/OperandKinds.h"

#include "protocol/RelayFrame.h"

#include <cstring>
#include <map>
#include <string>

inline std::map<std::string, std::string> LadderRelayFrames(CLadderGrid& grid, float firmware)
{
    std::map<std::string, std::string> frames;
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    const auto keep = [&](int index, size_t keyLength) {
        const int length = LadderRequestLength(index);
        const std::string payload(reinterpret_cast<const char*>(frame) + 5, size_t(length - 8));
        frames[payload.substr(0, keyLength)] = payload;
    };
    for (int format = 0; format <= 1; ++format) {
        const RowBlockLayout& layout = RowBlockLayoutOf(format);
        for (int block = 1; block <= layout.nBlockCount; ++block) {
            if (format == grid.m_nRowFormat && BuildRowBlockWrite(frame, grid.m_Text, format, block)) {
                keep(layout.nWriteIndex, 4);
                continue;
            }
            std::memset(frame, ' ', sizeof frame);
            PutDecimalNumber(frame, StartLadderRequest(frame, layout.pszWriteLetters), block);
            keep(layout.nWriteIndex, 4);
        }
    }
    const struct {
        int kind;
        int count;
        size_t keyLength;
    } kinds[] = {
        { kKindTimer, 31, 5 },  { kKindCounter, 31, 5 }, { kKindCompare, 31, 5 }, { kKindClock, 31, 5 },
        { kKindHmi, 31, 5 },    { kKindPwm, 2, 5 },      { kKindDataLink, 8, 5 }, { kKindShift, 1, 5 },
        { kKindAddSub, 31, 6 }, { kKindMulDiv, 31, 6 },  { kKindPid, 15, 6 },     { kKindMux, 15, 6 },
        { kKindRamp, 15, 6 },   { kKindModbus, 15, 6 },
    };
    for (const auto& kind : kinds)
        for (int n = 1; n <= kind.count; ++n)
            keep(BuildElementWrite(frame, grid, kind.kind, n, firmware), kind.keyLength);
    for (int n = 1; n <= 240; ++n)
        keep(BuildDataRegisterWrite(frame, grid, n), 6);
    for (int channel = 1; channel <= kAnalogInputChannels; ++channel)
        keep(BuildAnalogInputWrite(frame, grid, channel), 3);
    keep(BuildAnalogOutputsWrite(frame, grid), 4);
    const int zeros[kRegisterValuesPerFrame] = {};
    for (int start = 0xD0; start <= 0xE0; start += kRegisterValuesPerFrame)
        keep(BuildRegisterValuesWrite(frame, start, zeros), 6);
    for (int glyph = 0; glyph < CLadderGrid::kUserGlyphCount; ++glyph)
        keep(BuildUserGlyphWrite(frame, grid, glyph), 4);
    return frames;
}
