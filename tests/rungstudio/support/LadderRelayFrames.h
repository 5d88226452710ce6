#pragma once
// The program a ladder relay holds, as the test relay keeps it: the write
// frame of every row block of both layouts (blank past the program's own)
// and of every element record, register, analog setting and user glyph,
// keyed as the test relay keys the frames a write sends. From a program of
// default records it is what a cleared relay holds. A relay of firmware 2.5
// or lower holds the older layouts: 50 blocks of 12-character rows, 15
// elements of T, C, G, R and H, P01, 8 data links and 40 glyphs.
#include "frames/ElementFrames.h"
#include "frames/LadderRequest.h"
#include "frames/OldElementFrames.h"
#include "frames/RegisterFrames.h"
#include "frames/RowBlockFrames.h"
#include "grid/CLadderGrid.h"
#include "operands/OperandKinds.h"

#include "protocol/RelayFrame.h"

#include <cstring>
#include <map>
#include <string>

inline std::map<std::string, std::string> LadderRelayFramesOld(CLadderGrid& grid)
{
    std::map<std::string, std::string> frames;
    BYTE frame[RELAY_FRAME_BUFFER_SIZE] = {};
    const auto keep = [&](int length, size_t keyLength) {
        const std::string payload(reinterpret_cast<const char*>(frame) + 5, size_t(length - 8));
        frames[payload.substr(0, keyLength)] = payload;
    };
    const RowBlockLayout& layout = OldRowBlockLayout();
    for (int block = 1; block <= layout.nBlockCount; ++block) {
        if (!BuildOldRowBlockWrite(frame, grid.m_Text, block)) {
            std::memset(frame, ' ', sizeof frame);
            PutDecimalNumber(frame, StartLadderRequest(frame, layout.pszWriteLetters), block);
        }
        keep(LadderRequestLength(layout.nWriteIndex), 4);
    }
    const int kinds[][2] = { { kKindTimer, 15 }, { kKindCounter, 15 }, { kKindCompare, 15 }, { kKindClock, 15 },
                             { kKindHmi, 15 },   { kKindPwm, 1 },      { kKindDataLink, 8 } };
    for (const auto& kind : kinds)
        for (int n = 1; n <= kind[1]; ++n)
            keep(BuildOldElementWrite(frame, grid, kind[0], n).nLength, 5);
    for (int channel = 1; channel <= kAnalogInputChannels; ++channel)
        keep(LadderRequestLength(BuildAnalogInputWrite(frame, grid, channel)), 3);
    for (int glyph = 0; glyph < 40; ++glyph)
        keep(LadderRequestLength(BuildUserGlyphWrite(frame, grid, glyph)), 4);
    return frames;
}

inline std::map<std::string, std::string> LadderRelayFrames(CLadderGrid& grid, float firmware)
{
    if (firmware <= 2.5f)
        return LadderRelayFramesOld(grid);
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
