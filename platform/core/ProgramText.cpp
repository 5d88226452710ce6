/*
 * Turns text bytes into UTF-8 for showing, and characters back into text bytes. The functions that
 * take a text's kind first settle its code from it: Windows-1252 goes through a table here, GB2312
 * and Big5 through iconv, one character at a time. Showing, counting and measuring such a text
 * step by the same rule, CharacterBytesIn, so a place in the shown text and a place in the bytes
 * agree; a change to that rule moves them all together.
 */
#include "core/ProgramText.h"
#include "core/SystemLanguage.h"

#include <algorithm>
#include <iconv.h>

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
    // U+20AC takes the three-byte form: 0x20AC >> 12 is 2, giving 0xE2, the middle six bits give
    // 0x82 and the last six 0xAC.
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
    // These bounds apply to the second byte alone and depend on the lead: 0xE0 and 0xF0 raise the
    // lower one to keep out overlong forms, 0xED lowers the upper one to keep out surrogates, and
    // 0xF4 lowers it to stop at U+10FFFF.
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
    // The length test must come first, as it keeps the reads after it inside the text.
    if (at + length > count || text[at + 1] < low || text[at + 1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (text[at + i] < 0x80 || text[at + i] > 0xBF)
            return 0;
    }
    return length;
}

// The code a text of the kind is in.
enum class CodePage { Windows1252, Gb2312, Big5 };

CodePage CodePageOf(TextKind kind)
{
    // A program's text stays Windows-1252 whatever the system's language; only a system's text
    // depends on it.
    if (kind == TextKind::Program)
        return CodePage::Windows1252;
    switch (GetSystemDefaultLangID()) {
    case LANG_ID_CHINESE_PRC: return CodePage::Gb2312;
    case LANG_ID_CHINESE_TAIWAN: return CodePage::Big5;
    default: return CodePage::Windows1252;
    }
}

const char* IconvName(CodePage code)
{
    // Callers deal with Windows-1252 before they get here; it would come out as GB2312.
    return code == CodePage::Big5 ? "BIG5" : "GB2312";
}

bool IsLeadByte(CodePage code, unsigned char byte)
{
    return code == CodePage::Gb2312 ? byte >= 0xA1 && byte <= 0xFE : byte >= 0x81 && byte <= 0xFE;
}

bool IsTrailByte(CodePage code, unsigned char byte)
{
    if (code == CodePage::Gb2312)
        return byte >= 0xA1 && byte <= 0xFE;
    // A Big5 trail byte can have an ASCII value such as 0x5C, so character bounds are found by
    // stepping from the start of a text, not by looking at one byte.
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
}

int CharacterBytesIn(CodePage code, const char* text, int count, int at)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    // A lead byte that ends the text has no trail byte to join, so it counts as one character of
    // one byte, and a step from inside the text cannot pass its end.
    if (code == CodePage::Windows1252 || at + 1 >= count)
        return 1;
    return IsLeadByte(code, bytes[at]) && IsTrailByte(code, bytes[at + 1]) ? 2 : 1;
}

// Converts `in` between two codes by iconv; empty when the whole of it has
// no conversion.
std::string Converted(const char* to, const char* from, std::string in)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == iconv_t(-1))
        return std::string();
    // Four bytes for each one given leaves room to spare: a double-byte character becomes a few
    // bytes of UTF-8, and the way back shrinks.
    std::string out(in.size() * 4 + 4, '\0');
    char* source = in.data();
    size_t sourceLeft = in.size();
    char* target = out.data();
    size_t targetLeft = out.size();
    // The result is all or nothing: an error, or input left over, gives an empty string rather
    // than the part converted so far.
    const bool whole = iconv(converter, &source, &sourceLeft, &target, &targetLeft) != size_t(-1) && sourceLeft == 0;
    iconv_close(converter);
    out.resize(whole ? out.size() - targetLeft : 0);
    return out;
}

// The UTF-8 of one character of a double-byte code; the undefined bytes'
// sign for a byte that begins none and a pair the code leaves unassigned.
std::string DoubleByteCharacterToUtf8(CodePage code, const char* character, int size)
{
    const unsigned char first = static_cast<unsigned char>(character[0]);
    if (size == 1 && first < 0x80)
        return std::string(1, char(first));
    // A single byte of 0x80 or above skips iconv and takes the sign below. Either way one
    // character comes out for each step of CharacterBytesIn, which the counting functions rely on.
    const std::string utf8 = size == 2 ? Converted("UTF-8", IconvName(code), std::string(character, 2)) : std::string();
    if (!utf8.empty())
        return utf8;
    std::string sign;
    AppendUtf8(sign, kUndefinedByteSign);
    return sign;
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
    // 0x80 becomes U+20AC through the table, while 0xE9 lies outside its range and stays U+00E9.
    return byte >= 0x80 && byte < 0xA0 ? char32_t(kHighCharacters[byte - 0x80]) : char32_t(byte);
}

UINT Windows1252Byte(char32_t character)
{
    // The sign stands in the table several times, so without this test the search below would find
    // it and return 0x81.
    if (character == kUndefinedByteSign)
        return 0;
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return UINT(character);
    // The position gives the byte: U+20AC at index 0 is 0x80. Characters U+0080 to U+009F are not
    // in the table and end as 0.
    for (UINT i = 0; i < 32; ++i) {
        if (kHighCharacters[i] == character)
            return 0x80 + i;
    }
    return 0;
}

std::string ProgramTextToUtf8(const char* text, int count, TextKind kind)
{
    std::string out;
    if (!text || count <= 0)
        return out;
    const CodePage code = CodePageOf(kind);
    out.reserve(size_t(count) * 2);
    for (int at = 0; at < count;) {
        // In Windows-1252 the size is 1 for each byte, so both branches can share the step at the
        // end of the loop.
        const int size = CharacterBytesIn(code, text, count, at);
        if (code == CodePage::Windows1252)
            AppendUtf8(out, Windows1252Character(static_cast<unsigned char>(text[at])));
        else
            out += DoubleByteCharacterToUtf8(code, text + at, size);
        at += size;
    }
    return out;
}

CString CharacterInText(char32_t character, TextKind kind)
{
    const CodePage code = CodePageOf(kind);
    if (code == CodePage::Windows1252 || character < 0x80) {
        // ASCII is the same in the three codes, so it needs no iconv. Character 0 gives an empty
        // text, since its byte cannot be told from "none".
        const UINT byte = Windows1252Byte(character);
        return byte ? CString(char(byte), 1) : CString();
    }
    if (character == kUndefinedByteSign)
        return CString();
    std::string utf8;
    AppendUtf8(utf8, character);
    const std::string bytes = Converted(IconvName(code), "UTF-8", utf8);
    // One character of the code: a double-byte one (a text of the code
    // gives nothing else above ASCII).
    return bytes.size() == 2 && CharacterBytesIn(code, bytes.data(), 2, 0) == 2 ? CString(bytes) : CString();
}

CString Utf8ToText(const std::string& utf8, TextKind kind)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const int count = int(utf8.size());
    CString text;
    for (int at = 0; at < count;) {
        const int length = Utf8SequenceLength(bytes, at, count);
        if (length == 0) {
            // Skipping one byte, not more, lets decoding pick up again at the next well-formed
            // sequence.
            ++at;
            continue;
        }
        // The mask keeps the lead byte's own bits: for E2 82 AC it is 0x0F, leaving 2, and six
        // bits from each following byte make 0x20AC.
        char32_t character = length == 1 ? bytes[at] : bytes[at] & (0xFF >> (length + 1));
        for (int i = 1; i < length; ++i)
            character = (character << 6) | (bytes[at + i] & 0x3F);
        text += CharacterInText(character, kind);
        at += length;
    }
    return text;
}

int CharacterBytesAt(const char* text, int count, int at, TextKind kind)
{
    return CharacterBytesIn(CodePageOf(kind), text, count, at);
}

int CharactersInBytes(const char* text, int count, int bytes, TextKind kind)
{
    const CodePage code = CodePageOf(kind);
    // The limit is clamped to the text, but the steps below still see the whole of it, so a limit
    // inside a double-byte character counts that character: 1 byte of a 2-byte character gives 1.
    bytes = std::clamp(bytes, 0, std::max(count, 0));
    if (code == CodePage::Windows1252)
        return bytes;
    int characters = 0;
    for (int at = 0; at < bytes; at += CharacterBytesIn(code, text, count, at))
        ++characters;
    return characters;
}

int BytesOfCharacters(const char* text, int count, int characters, TextKind kind)
{
    const CodePage code = CodePageOf(kind);
    if (code == CodePage::Windows1252)
        return std::clamp(characters, 0, std::max(count, 0));
    int at = 0;
    // A negative number of characters gives 0 bytes, and one past the end gives the whole text.
    for (int character = 0; character < characters && at < count; ++character)
        at += CharacterBytesIn(code, text, count, at);
    return at;
}

std::string WindowTextToUtf8(const char* text, int count)
{
    if (!text || count <= 0)
        return std::string();
    // The choice is made for the text as a whole: one malformed sequence, such as a lone 0xE9,
    // makes all of it read as Windows-1252.
    return IsUtf8(text, count) ? std::string(text, size_t(count)) : ProgramTextToUtf8(text, count);
}

std::string WideTextToUtf8(const std::wstring& text)
{
    std::string out;
    // Each wchar_t is taken as a complete code point, as where the type has 32 bits.
    for (const wchar_t character : text)
        AppendUtf8(out, char32_t(character));
    return out;
}

CString Utf16LeToWindows1252(const BYTE* data, size_t units)
{
    // The low byte comes first: AC 20 is 0x20AC.
    auto unitAt = [data](size_t i) { return char32_t(data[2 * i] | (data[2 * i + 1] << 8)); };
    std::string out;
    out.reserve(units);
    for (size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < units && unitAt(i + 1) >= 0xDC00
                          && unitAt(i + 1) < 0xE000;
        // A surrogate pair is one character, so its second unit is skipped and the pair gives one
        // "?" instead of two.
        i += pair ? 1 : 0;
        const UINT byte = Windows1252Byte(unit);
        // Windows1252Byte returns 0 both for a zero unit and for a character it lacks; testing the
        // unit keeps a real zero as a zero byte.
        out += byte != 0 || unit == 0 ? char(byte) : '?';
    }
    return CString(out);
}
