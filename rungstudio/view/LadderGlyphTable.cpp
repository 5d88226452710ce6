// The emulated LCD's characters: which glyph bitmap shows each relay
// character code, and the codes offered for input, in their order.
#include "view/CQM5LADDERView.h"

namespace {

const int kBlankGlyph = 279;
// Newer relays show other characters from code 161 on.
const float kNewerFirmwareAbove = 3.099f;
const int kNewerFileFormat = 28;

int GlyphOfCode(int c, bool newer, bool alternateSet)
{
    if (c >= 16 && c <= 122)
        return c + 247;
    if (c >= 123 && c <= 127)
        return c + 384;
    if (c >= 128 && c <= 159)
        return c + 247;
    if (c == 160)
        return 423;
    if (c >= 161 && c <= 178)
        return newer ? c + 485 : c + 253;
    if (c >= 179 && c <= 216)
        return newer ? (alternateSet ? c + 523 : c + 485) : c + 253;
    if (c >= 217 && c <= 228)
        return c + 270;
    if (c >= 232 && c <= 239)
        return c + 267;
    switch (c) {
    case 241: return 937;
    case 244: return 471;
    case 245: return 470;
    case 246: return 475;
    case 247: return 483;
    case 253: return 473;
    default: break;
    }
    if (c >= 248 && c <= 252)
        return c + 552;
    return kBlankGlyph;
}

} // namespace

void CQM5LADDERView::BuildGlyphTable()
{
    // A linked relay's firmware decides; without a link, the program file's
    // format version does.
    const bool newer = m_bLinked ? m_fFirmwareVersion > kNewerFirmwareAbove : HeaderVersion() >= kNewerFileFormat;
    for (int c = 0; c < kGlyphTableSize; ++c)
        m_GlyphTable[c] = GlyphOfCode(c, newer, m_nPanelGlyphSet == 1);
}

void CQM5LADDERView::FillCharCodeList()
{
    static const BYTE kAfterPrintable[] = {0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0x10, 0x11,
                                           0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xF4, 0xF5, 0xFD, 0xF6};
    int i = 0;
    for (; i <= 196; ++i)
        m_CharCodeList[i] = BYTE(0x20 + i);
    for (BYTE code : kAfterPrintable)
        m_CharCodeList[i++] = code;
}
