// The emulated LCD's characters: which glyph bitmap shows each relay
// character code, and the codes offered for input, in their order.
#include "view/CQM5LADDERView.h"

#include "hmi/LcdGlyphCodes.h"

namespace {

// Newer relays show other characters from code 161 on.
const float kNewerFirmwareAbove = 3.099f;
const int kNewerFileFormat = 28;

} // namespace

void CQM5LADDERView::BuildGlyphTable()
{
    // A linked relay's firmware decides; without a link, the program file's
    // format version does.
    const bool newer = m_bLinked ? m_fFirmwareVersion > kNewerFirmwareAbove : HeaderVersion() >= kNewerFileFormat;
    FillLcdGlyphTable(m_GlyphTable, newer, m_nPanelGlyphSet, kLadderGlyphLibrary);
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
