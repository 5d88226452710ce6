#pragma once
// Raster operations by their truth table: bit i of the code is the result
// for pattern bit (i >> 2) & 1, source bit (i >> 1) & 1, destination bit i & 1.
#include "gdi/GdiTypes.h"

#include <cstdint>

inline BYTE RopCode(DWORD rop) { return BYTE((rop >> 16) & 0xFF); }

inline bool RopUsesSource(BYTE code) { return ((code >> 2) & 0x33) != (code & 0x33); }
inline bool RopUsesPattern(BYTE code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

// The result for every bit of the three 24-bit colours at once.
inline uint32_t ApplyRop(BYTE code, uint32_t pattern, uint32_t source, uint32_t dest)
{
    uint32_t result = 0;
    for (int i = 0; i < 8; ++i) {
        if (!((code >> i) & 1))
            continue;
        result |= ((i & 4) ? pattern : ~pattern) & ((i & 2) ? source : ~source) & ((i & 1) ? dest : ~dest);
    }
    return result & 0xFFFFFF;
}

// How an operation combines a value X (of pattern and source) with the
// destination, for targets whose pixels cannot be read.
enum class RopBlend { Replace, And, Or, Xor, Unsupported };

inline RopBlend BlendOf(BYTE code)
{
    if (((code >> 1) & 0x55) == (code & 0x55))
        return RopBlend::Replace;
    if ((code & 0x55) == 0)
        return RopBlend::And;
    if ((code & 0xAA) == 0xAA)
        return RopBlend::Or;
    if (((code >> 1) & 0x55) == (~code & 0x55))
        return RopBlend::Xor;
    return RopBlend::Unsupported;
}
