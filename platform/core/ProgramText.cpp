#include "core/ProgramText.h"

namespace {
// The characters of Windows-1252's 0x80..0x9F; the rest of the set is
// Latin-1.
const char16_t kHighCharacters[32] = {
    0x20AC, kUndefinedByteSign, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kUndefinedByteSign, 0x017D, kUndefinedByteSign,
    kUndefinedByteSign, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kUndefinedByteSign, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t code)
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

// The length of the UTF-8 sequence that starts at `at`, 0 when the bytes
// there are no well-formed sequence (overlong forms, surrogates and code
// points past U+10FFFF included).
int Utf8SequenceLength(const unsigned char* text, int at, int count)
{
    const unsigned char lead = text[at];
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > count || text[at + 1] < low || text[at + 1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (text[at + i] < 0x80 || text[at + i] > 0xBF)
            return 0;
    }
    return length;
}

bool IsUtf8(const char* text, int count)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (int at = 0; at < count;) {
        const int length = Utf8SequenceLength(bytes, at, count);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}
} // namespace

char32_t Windows1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? char32_t(kHighCharacters[byte - 0x80]) : char32_t(byte);
}

UINT Windows1252Byte(char32_t character)
{
    if (character == kUndefinedByteSign)
        return 0;
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return UINT(character);
    for (UINT i = 0; i < 32; ++i) {
        if (kHighCharacters[i] == character)
            return 0x80 + i;
    }
    return 0;
}

std::string ProgramTextToUtf8(const char* text, int count)
{
    std::string out;
    if (!text || count <= 0)
        return out;
    out.reserve(size_t(count) * 2);
    for (int i = 0; i < count; ++i)
        AppendUtf8(out, Windows1252Character(static_cast<unsigned char>(text[i])));
    return out;
}

std::string WindowTextToUtf8(const char* text, int count)
{
    if (!text || count <= 0)
        return std::string();
    return IsUtf8(text, count) ? std::string(text, size_t(count)) : ProgramTextToUtf8(text, count);
}

std::string WideTextToUtf8(const std::wstring& text)
{
    std::string out;
    for (const wchar_t character : text)
        AppendUtf8(out, char32_t(character));
    return out;
}

CString Utf16LeToWindows1252(const BYTE* data, size_t units)
{
    auto unitAt = [data](size_t i) { return char32_t(data[2 * i] | (data[2 * i + 1] << 8)); };
    std::string out;
    out.reserve(units);
    for (size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < units && unitAt(i + 1) >= 0xDC00
                          && unitAt(i + 1) < 0xE000;
        i += pair ? 1 : 0;
        const UINT byte = Windows1252Byte(unit);
        out += byte != 0 || unit == 0 ? char(byte) : '?';
    }
    return CString(out);
}
