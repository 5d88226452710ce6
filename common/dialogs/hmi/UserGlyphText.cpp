#include "dialogs/hmi/UserGlyphText.h"

#include "core/CFile.h"
#include "core/SystemLanguage.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace UserGlyphText {

namespace {

const BYTE kFirstGbByte = 0xA1;
const BYTE kLastGbByte = 0xFE;
const int kCellsPerRow = 94;
const BYTE kFirstBig5Lead = 0x81;
const BYTE kLastBig5Lead = 0xFE;

size_t Utf8Length(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace

std::string ToDoubleByteText(const CString& utf8, WORD language)
{
    const char* code = language == LANG_ID_CHINESE_TAIWAN ? "BIG5" : "GB2312";
    iconv_t converter = iconv_open(code, "UTF-8");
    if (converter == iconv_t(-1))
        return std::string();
    std::string in(static_cast<const char*>(utf8));
    std::string out(in.size() * 2 + 4, '\0');
    char* from = in.data();
    size_t fromLeft = in.size();
    char* to = out.data();
    size_t toLeft = out.size();
    while (fromLeft > 0) {
        if (iconv(converter, &from, &fromLeft, &to, &toLeft) != size_t(-1))
            break;
        if (errno != EILSEQ)
            break;
        // A character the code lacks is left out.
        const size_t skip = std::min(Utf8Length(static_cast<unsigned char>(*from)), fromLeft);
        from += skip;
        fromLeft -= skip;
    }
    iconv_close(converter);
    out.resize(out.size() - toLeft);
    return out;
}

TableState ReadBig5Table(const CString& path, std::vector<BYTE>& table)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return TableState::Missing;
    table.assign(kBig5TableBytes, 0);
    const UINT read = file.Read(table.data(), UINT(kBig5TableBytes));
    file.Close();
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
        const size_t at = size_t(lead) * 512 + size_t(BYTE(big5[i + 1])) * 2;
        gb += char(table[at]);
        gb += char(table[at + 1]);
        ++i;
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
        const LONG offset = LONG(kGlyphBytes) * ((lead - kFirstGbByte) * kCellsPerRow + (trail - kFirstGbByte));
        BYTE* picture = glyphs + slot * kGlyphBytes;
        std::memset(picture, 0, kGlyphBytes);
        if (font.Seek(offset, CFile::begin) == offset)
            font.Read(picture, kGlyphBytes);
        slot = (slot + 1) % slots;
        ++stored;
    }
    return stored;
}

} // namespace UserGlyphText
