/*
 * Turns double-byte text into glyph pictures in steps that share no state. ReadBig5Table loads the
 * table, Big5ToGb2312 maps text through it, and StoreGlyphs copies one picture per character pair
 * from the font file into the caller's slots.
 */
#include "dialogs/hmi/UserGlyphText.h"

#include "core/CFile.h"

#include <cstring>

namespace UserGlyphText {

namespace {

const BYTE kFirstGbByte = 0xA1;
const BYTE kLastGbByte = 0xFE;
const int kCellsPerRow = 94;
const BYTE kFirstBig5Lead = 0x81;
const BYTE kLastBig5Lead = 0xFE;

bool IsGbByte(BYTE byte)
{
    return byte >= kFirstGbByte && byte <= kLastGbByte;
}

} // namespace

TableState ReadBig5Table(const CString& path, std::vector<BYTE>& table)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return TableState::Missing;
    table.assign(kBig5TableBytes, 0);
    const UINT read = file.Read(table.data(), UINT(kBig5TableBytes));
    file.Close();
    // Trimmed to the bytes read, so the size check in Big5ToGb2312 leaves out characters beyond
    // the end of a short table.
    table.resize(read);
    return read == kBig5TableBytes ? TableState::Loaded : TableState::Short;
}

std::string Big5ToGb2312(const std::string& big5, const std::vector<BYTE>& table)
{
    std::string gb;
    for (size_t i = 0; i < big5.size(); ++i) {
        const BYTE lead = BYTE(big5[i]);
        if (lead < kFirstBig5Lead || lead > kLastBig5Lead || i + 1 == big5.size()) {
            gb += char(lead);
            continue;
        }
        // Each lead byte has 512 bytes, two per trail byte: 0xA4 0x40 is at 164 * 512 + 64 * 2 =
        // 84096.
        const size_t at = size_t(lead) * 512 + size_t(BYTE(big5[++i])) * 2;
        if (at + 1 < table.size() && IsGbByte(table[at]) && IsGbByte(table[at + 1])) {
            gb += char(table[at]);
            gb += char(table[at + 1]);
        }
    }
    return gb;
}

int StoreGlyphs(const std::string& gb2312, CFile& font, BYTE* glyphs, int slots, int& slot)
{
    int stored = 0;
    for (size_t i = 0; i < gb2312.size(); ++i) {
        const BYTE lead = BYTE(gb2312[i]);
        if (lead < kFirstGbByte)
            continue;
        if (i + 1 == gb2312.size())
            break;
        const BYTE trail = BYTE(gb2312[++i]);
        if (lead > kLastGbByte || trail < kFirstGbByte || trail > kLastGbByte)
            continue;
        // Pictures lie in rows of 94: 0xB0 0xA1 is picture 15 * 94 + 0 = 1410, at byte 45120.
        const LONG offset = LONG(kGlyphBytes) * ((lead - kFirstGbByte) * kCellsPerRow + (trail - kFirstGbByte));
        BYTE* picture = glyphs + slot * kGlyphBytes;
        // Cleared first, so a failed seek does not leave the slot's former picture.
        std::memset(picture, 0, kGlyphBytes);
        if (font.Seek(offset, CFile::begin) == offset)
            font.Read(picture, kGlyphBytes);
        slot = (slot + 1) % slots;
        ++stored;
    }
    return stored;
}

} // namespace UserGlyphText
