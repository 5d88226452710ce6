// Build-time generator of the two data files BlockStudio reads beside its
// program:
//
// - CHS16.FON: the 16 x 16 LCD font, one 32-byte glyph per GB2312 code in
//   row and cell order (rows 0xA1 to 0xFE, cells 0xA1 to 0xFE, 94 x 94
//   glyphs). A glyph is 16 rows from the top, two bytes a row, bit 7 of the
//   first byte the leftmost dot. Pictures come from GNU Unifont through
//   iconv's GB2312 mapping; half-width Unifont glyphs are centred; codes
//   GB2312 leaves empty stay blank.
// - b2g.dat: the Big5 to GB2312 table, 65536 two-byte entries (131072
//   bytes): the entry of the byte pair (lead, trail) lies at lead * 512 +
//   trail * 2 and holds the converted pair, first byte first. A Big5
//   character iconv converts gets its GB2312 code; a Big5 character GB2312
//   lacks gets the full-width question mark; any other pair is left as it
//   is, so plain text passes unchanged.
//
// Usage: fbd_font_tables <unifont.hex> <output directory>
#include <iconv.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Glyph = std::array<unsigned char, 32>;

const int kFirstByte = 0xA1;
const int kCodesPerRow = 94;
const unsigned char kFullWidthQuestion[2] = {0xA3, 0xBF};

// Converts a byte string between two encodings; empty when iconv cannot.
std::string Convert(iconv_t converter, const std::string& input)
{
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string in = input;
    char out[16];
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out;
    size_t outLeft = sizeof(out);
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0)
        return std::string();
    return std::string(out, size_t(outPtr - out));
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The glyph of a Unifont line's bitmap (32 hex digits: 8 x 16, centred;
// 64: 16 x 16); FALSE for any other form.
bool ParseBitmap(const std::string& hex, Glyph& glyph)
{
    glyph.fill(0);
    if (hex.size() != 32 && hex.size() != 64)
        return false;
    std::vector<int> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = HexValue(hex[i]), low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(high * 16 + low);
    }
    for (int row = 0; row < 16; ++row) {
        if (bytes.size() == 32) {
            glyph[size_t(row * 2)] = (unsigned char)bytes[size_t(row * 2)];
            glyph[size_t(row * 2 + 1)] = (unsigned char)bytes[size_t(row * 2 + 1)];
        } else {
            const int narrow = bytes[size_t(row)];
            glyph[size_t(row * 2)] = (unsigned char)(narrow >> 4);
            glyph[size_t(row * 2 + 1)] = (unsigned char)((narrow << 4) & 0xFF);
        }
    }
    return true;
}

// Every glyph of the Unifont file by code point.
bool ReadUnifont(const char* path, std::map<unsigned, Glyph>& glyphs)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        Glyph glyph;
        if (ParseBitmap(line.substr(colon + 1), glyph))
            glyphs[unsigned(std::stoul(line.substr(0, colon), nullptr, 16))] = glyph;
    }
    return !glyphs.empty();
}

unsigned CodePoint(const std::string& utf32le)
{
    if (utf32le.size() != 4)
        return 0;
    unsigned value = 0;
    for (int i = 3; i >= 0; --i)
        value = value * 256 + (unsigned char)utf32le[size_t(i)];
    return value;
}

bool WriteFont(const std::map<unsigned, Glyph>& glyphs, const std::string& path)
{
    iconv_t toUnicode = iconv_open("UTF-32LE", "GB2312");
    if (toUnicode == iconv_t(-1))
        return false;
    std::string file;
    for (int row = 0; row < kCodesPerRow; ++row) {
        for (int cell = 0; cell < kCodesPerRow; ++cell) {
            const std::string code{char(kFirstByte + row), char(kFirstByte + cell)};
            const auto found = glyphs.find(CodePoint(Convert(toUnicode, code)));
            Glyph glyph{};
            if (found != glyphs.end())
                glyph = found->second;
            file.append(reinterpret_cast<const char*>(glyph.data()), glyph.size());
        }
    }
    iconv_close(toUnicode);
    std::ofstream out(path, std::ios::binary);
    out << file;
    return bool(out);
}

bool IsBig5Pair(int lead, int trail)
{
    return lead >= 0x81 && lead <= 0xFE && ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
}

bool WriteBig5Table(const std::string& path)
{
    iconv_t toGb = iconv_open("GB2312", "BIG5");
    if (toGb == iconv_t(-1))
        return false;
    std::string table;
    table.reserve(131072);
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            std::string entry{char(lead), char(trail)};
            if (IsBig5Pair(lead, trail)) {
                const std::string gb = Convert(toGb, entry);
                entry = gb.size() == 2 ? gb : std::string(reinterpret_cast<const char*>(kFullWidthQuestion), 2);
            }
            table += entry;
        }
    }
    iconv_close(toGb);
    std::ofstream out(path, std::ios::binary);
    out << table;
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <unifont.hex> <output directory>\n", argv[0]);
        return 2;
    }
    std::map<unsigned, Glyph> glyphs;
    if (!ReadUnifont(argv[1], glyphs)) {
        std::fprintf(stderr, "cannot read the glyphs of %s\n", argv[1]);
        return 1;
    }
    const std::string dir = argv[2];
    if (!WriteFont(glyphs, dir + "/CHS16.FON") || !WriteBig5Table(dir + "/b2g.dat")) {
        std::fprintf(stderr, "cannot write the font files into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
