/*
 * Walks the 16-bit units once, joins surrogate pairs into one code point and appends each code
 * point as one to four UTF-8 bytes.
 */
#include "core/Utf16.h"

#include <string>

namespace {

// The lead byte tells the length and later bytes carry six bits each: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

}  // namespace

CString Utf16LeToUtf8(const BYTE* data, size_t units)
{
    const uint32_t replacement = 0xFFFD;
    auto unitAt = [data](size_t i) { return uint32_t(data[2 * i] | (data[2 * i + 1] << 8)); };
    std::string out;
    out.reserve(units);
    for (size_t i = 0; i < units; ++i) {
        const uint32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units) {
            const uint32_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low < 0xE000) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; the extra ++i skips the low
                // half, which would otherwise be read again as unpaired.
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        AppendUtf8(out, (unit >= 0xD800 && unit < 0xE000) ? replacement : unit);
    }
    return CString(out);
}
