#pragma once
// The ladder editor's decoders of relay replies (rungstudio/frames), each
// with the part of the program it may write for the number it is given:
// the named record, block or glyph, nothing for a number outside. The
// mutation test and the fuzz target feed damaged replies to each and check
// that the rest of the program stays as it was.
#include "frames/ElementFrames.h"
#include "frames/RegisterFrames.h"
#include "frames/RowBlockFrames.h"
#include "grid/CLadderGrid.h"
#include "operands/OperandKinds.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace ladder_frames {

// Bytes of an element record of the kind.
inline int RecordSize(int kind)
{
    switch (kind) {
    case kKindPwm: return 100;
    case kKindShift:
    case kKindAddSub:
    case kKindMulDiv:
    case kKindMux: return 20;
    case kKindPid:
    case kKindRamp: return 30;
    }
    return 10;
}

struct Span {
    const BYTE* begin;
    const BYTE* end;
};

struct Decoder {
    std::string name;
    int nFirstNumber;
    int nLastNumber;
    std::function<void(const BYTE* reply, int length, CLadderGrid& grid, int number)> decode;
    // What the decoder may write for a number from first to last.
    std::function<std::vector<Span>(CLadderGrid& grid, int number)> writable;
};

inline Span SpanOf(const void* begin, size_t size)
{
    const BYTE* first = static_cast<const BYTE*>(begin);
    return {first, first + size};
}

inline Decoder ElementDecoder(const char* name, int kind, int lastNumber)
{
    return {name, 1, lastNumber,
            [kind](const BYTE* reply, int length, CLadderGrid& grid, int number) {
                DecodeElementReply(reply, length, grid, kind, number);
            },
            [kind](CLadderGrid& grid, int number) {
                std::vector<Span> spans{SpanOf(grid.ElementRecord(kind, number), size_t(RecordSize(kind)))};
                if (kind == kKindCounter)
                    spans.push_back(SpanOf(&grid.m_CounterExtra[number - 1], 1));
                if (kind == kKindHmi)
                    spans.push_back(SpanOf(grid.m_HmiScreens[number - 1], CLadderGrid::kHmiScreenTextSize));
                return spans;
            }};
}

// The rows of a block and the last row above it (its connector).
inline std::vector<Span> BlockSpans(CLadderGrid& grid, int first, int rowWidth)
{
    const int from = first >= rowWidth ? first - rowWidth : first;
    return {SpanOf(grid.m_Text + from, size_t(first + 4 * rowWidth - from)),
            SpanOf(grid.m_Link + first, size_t(4 * rowWidth))};
}

inline Decoder RowBlockDecoder(const char* name, int rowFormat)
{
    const RowBlockLayout& layout = RowBlockLayoutOf(rowFormat);
    return {name, 1, layout.nBlockCount,
            [rowFormat](const BYTE* reply, int length, CLadderGrid& grid, int block) {
                DecodeRowBlock(reply, length, rowFormat, block, grid.m_Text, grid.m_Link);
            },
            [width = layout.nRowWidth](CLadderGrid& grid, int block) {
                return BlockSpans(grid, (block - 1) * 4 * width, width);
            }};
}

inline const std::vector<Decoder>& Decoders()
{
    static const std::vector<Decoder> decoders = {
        ElementDecoder("T", kKindTimer, 31),
        ElementDecoder("C", kKindCounter, 31),
        ElementDecoder("G", kKindCompare, 31),
        ElementDecoder("R", kKindClock, 31),
        ElementDecoder("H", kKindHmi, 31),
        ElementDecoder("P", kKindPwm, 2),
        ElementDecoder("L", kKindDataLink, 8),
        ElementDecoder("S", kKindShift, 1),
        ElementDecoder("AS", kKindAddSub, 31),
        ElementDecoder("MD", kKindMulDiv, 31),
        ElementDecoder("PI", kKindPid, 15),
        ElementDecoder("MX", kKindMux, 15),
        ElementDecoder("AR", kKindRamp, 15),
        ElementDecoder("MU", kKindModbus, 15),
        {"analog input", 1, kAnalogInputChannels,
         [](const BYTE* reply, int length, CLadderGrid& grid, int channel) {
             DecodeAnalogInputReply(reply, length, grid, channel);
         },
         [](CLadderGrid& grid, int channel) {
             return std::vector<Span>{SpanOf(grid.m_AnalogInTable.Record(channel), 10)};
         }},
        RowBlockDecoder("LR", 0),
        RowBlockDecoder("lR", 1),
        {"LR older", 1, OldRowBlockLayout().nBlockCount,
         [](const BYTE* reply, int length, CLadderGrid& grid, int block) {
             DecodeOldRowBlock(reply, length, block, grid.m_Text, grid.m_Link);
         },
         [](CLadderGrid& grid, int block) { return BlockSpans(grid, (block - 1) * 48, 12); }},
        {"PRDR", 1, 240,
         [](const BYTE* reply, int length, CLadderGrid& grid, int start) {
             DecodeDataRegisterBlock(reply, length, grid, start);
         },
         [](CLadderGrid& grid, int start) {
             const int last = std::min(start + kDataRegistersPerBlock - 1, 240);
             return std::vector<Span>{SpanOf(grid.m_DataRegTable.Record(start), size_t(10 * (last - start + 1)))};
         }},
        // The four analog outputs travel together; they count as number 1.
        {"PRAQ", 1, 1,
         [](const BYTE* reply, int length, CLadderGrid& grid, int number) {
             if (number == 1)
                 DecodeAnalogOutputs(reply, length, grid);
         },
         [](CLadderGrid& grid, int) {
             return std::vector<Span>{SpanOf(grid.m_AnalogOutTable.Bytes(), grid.m_AnalogOutTable.kByteCount)};
         }},
        {"UR", 0, CLadderGrid::kUserGlyphCount - 1,
         [](const BYTE* reply, int length, CLadderGrid& grid, int glyph) {
             DecodeUserGlyph(reply, length, grid, glyph);
         },
         [](CLadderGrid& grid, int glyph) {
             return std::vector<Span>{SpanOf(grid.m_UserGlyphs[glyph], CLadderGrid::kUserGlyphSize)};
         }},
    };
    return decoders;
}

// Every part of the program a decoder could reach.
inline std::vector<Span> ProgramParts(CLadderGrid& grid)
{
    std::vector<Span> parts = {
        SpanOf(grid.m_Text, sizeof grid.m_Text),
        SpanOf(grid.m_Link, sizeof grid.m_Link),
        SpanOf(grid.m_CounterExtra, sizeof grid.m_CounterExtra),
        SpanOf(grid.m_HmiScreens, sizeof grid.m_HmiScreens),
        SpanOf(grid.m_UserGlyphs, sizeof grid.m_UserGlyphs),
    };
    auto add = [&parts](auto& table) { parts.push_back(SpanOf(table.Bytes(), table.kByteCount)); };
    add(grid.m_TimerTable);
    add(grid.m_CounterTable);
    add(grid.m_CompareTable);
    add(grid.m_RtcTable);
    add(grid.m_HmiTable);
    add(grid.m_LinkTable);
    add(grid.m_AnalogInTable);
    add(grid.m_PwmTable);
    add(grid.m_AddSubTable);
    add(grid.m_MulDivTable);
    add(grid.m_MuxTable);
    add(grid.m_RampTable);
    add(grid.m_PidTable);
    add(grid.m_ShiftRecord);
    add(grid.m_DataRegTable);
    add(grid.m_AnalogOutTable);
    add(grid.m_ModbusTable);
    return parts;
}

// A copy of the program's parts, and the first byte that changed outside
// the writable spans since (nullptr when none did).
class ProgramSnapshot {
public:
    explicit ProgramSnapshot(CLadderGrid& grid) : m_Parts(ProgramParts(grid))
    {
        for (const Span& part : m_Parts)
            m_Copies.emplace_back(part.begin, part.end);
    }

    const BYTE* FirstChangeOutside(const std::vector<Span>& writable) const
    {
        for (size_t i = 0; i < m_Parts.size(); ++i) {
            if (std::memcmp(m_Parts[i].begin, m_Copies[i].data(), m_Copies[i].size()) == 0)
                continue;
            for (const BYTE* at = m_Parts[i].begin; at != m_Parts[i].end; ++at) {
                if (*at != m_Copies[i][size_t(at - m_Parts[i].begin)] && !IsWithin(at, writable))
                    return at;
            }
        }
        return nullptr;
    }

    // Takes the program's present bytes as the new state.
    void Update()
    {
        for (size_t i = 0; i < m_Parts.size(); ++i) {
            if (std::memcmp(m_Parts[i].begin, m_Copies[i].data(), m_Copies[i].size()) != 0)
                m_Copies[i].assign(m_Parts[i].begin, m_Parts[i].end);
        }
    }

private:
    static bool IsWithin(const BYTE* at, const std::vector<Span>& spans)
    {
        for (const Span& span : spans) {
            if (at >= span.begin && at < span.end)
                return true;
        }
        return false;
    }

    std::vector<Span> m_Parts;
    std::vector<std::vector<BYTE>> m_Copies;
};

// Decodes the reply for the number and tells whether the program changed
// only where the decoder may write (anywhere at all for a number outside
// the decoder's range counts as a fault); `before` holds the program as it
// was and is brought up to date.
inline bool DecodesWithinItsPart(const Decoder& decoder, const BYTE* reply, int length, CLadderGrid& grid,
                                 int number, ProgramSnapshot& before)
{
    decoder.decode(reply, length, grid, number);
    const bool inRange = number >= decoder.nFirstNumber && number <= decoder.nLastNumber;
    const bool within
        = before.FirstChangeOutside(inRange ? decoder.writable(grid, number) : std::vector<Span>{}) == nullptr;
    before.Update();
    return within;
}

// The register values' decoder writes only the four values it is given.
inline bool DecodesOnlyFourValues(const BYTE* reply, int length)
{
    int values[kRegisterValuesPerFrame + 2] = {11, 12, 13, 14, 15, 16};
    DecodeRegisterValues(reply, length, values + 1);
    return values[0] == 11 && values[kRegisterValuesPerFrame + 1] == 16;
}

} // namespace ladder_frames
