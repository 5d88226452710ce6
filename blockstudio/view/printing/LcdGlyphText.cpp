/*
 * Maps an LCD glyph code to printable text by testing single codes, code ranges and two tables in
 * turn. The codes IsStrokeGlyph accepts get empty text from LcdGlyphTextOf, so a glyph has either
 * text or strokes; some codes, such as 506, have neither.
 */
#include "view/printing/LcdGlyphText.h"

#include "hmi/LcdGlyphCodes.h"

namespace {
// Indexed by code - 414, so the order is fixed: code 424 is entry 10, "ア".
const wchar_t* const kKana[] = {
    L"ァ", L"ィ", L"ゥ", L"ェ", L"ォ", L"ャ", L"ュ", L"ョ", L"ッ", L"も", L"ア", L"イ", L"ウ", L"エ",
    L"オ", L"カ", L"キ", L"ク", L"ケ", L"コ", L"サ", L"シ", L"ス", L"セ", L"ソ", L"タ", L"チ", L"ツ",
    L"テ", L"ト", L"ナ", L"ニ", L"ヌ", L"ネ", L"ノ", L"ハ", L"ヒ", L"フ", L"ヘ", L"ホ", L"マ", L"ミ",
    L"ム", L"メ", L"モ", L"ヤ", L"ユ", L"ヨ", L"ラ", L"リ", L"ル", L"レ", L"ロ", L"ワ", L"ヲ", L"ン",
};
// Twelve entries for codes 487 to 498; a thirteenth would hide case 499 below.
const wchar_t* const kSymbols[] = {L"Φ", L"Σ", L"Ω", L"°", L"α", L"β", L"γ", L"≤", L"≥", L"↑", L"↓", L"√"};

const int kFirstAscii = 279;
const int kLastAscii = 369;
const int kBackQuote = 343;
const int kStrokeAsciiGap = 341;
const int kFirstKana = 414;
const int kFirstVoicedKana = 375;
const int kLastVoicedKana = 406;
const int kFirstLcdSymbol = 500;   // the LCD's own day, month, yen and dot signs
const int kLastLcdSymbol = 505;
const int kRightArrow = 510;
const int kFirstLcdExtra = 800;
const int kLastLcdExtra = 804;
const int kFirstSymbol = 487;

bool InTable(int code, int first, int count)
{
    return code >= first && code < first + count;
}

LcdGlyphText Text(const wchar_t* text, int shiftX = 0, int shiftY = 0)
{
    return LcdGlyphText{std::wstring(text), shiftX, shiftY};
}
} // namespace

LcdGlyphText LcdGlyphTextOf(int code)
{
    // Tested first because 343 also lies in the ASCII range that follows.
    if (code == kBackQuote)
        return Text(L"‵");
    // Code 341 is left out and falls through to the empty result, as it is drawn with strokes.
    if (code >= kFirstAscii && code <= kLastAscii && code != kStrokeAsciiGap) {
        const wchar_t character[2] = {wchar_t(code - LcdGlyph::AsciiOffset), 0};
        return Text(character);
    }
    // Kana are moved 5 units left and 3 down to sit in their cell.
    if (InTable(code, kFirstKana, int(sizeof kKana / sizeof *kKana)))
        return Text(kKana[code - kFirstKana], -5, 3);
    if (InTable(code, kFirstSymbol, int(sizeof kSymbols / sizeof *kSymbols)))
        return Text(kSymbols[code - kFirstSymbol]);
    switch (code) {
    case 413: return Text(L"~");
    case 263: return Text(L"^");
    case 264: return Text(L"÷", 0, -2);
    case 499: return Text(L"￡", -5);
    case 507: return Text(L"←");
    case 508: return Text(L"│");
    case 509: return Text(L"→");
    case 511: return Text(L"。");
    default: return {};
    }
}

bool IsStrokeGlyph(int code)
{
    return code == kStrokeAsciiGap || code == kRightArrow || (code >= kFirstVoicedKana && code <= kLastVoicedKana) ||
           (code >= kFirstLcdSymbol && code <= kLastLcdSymbol) || (code >= kFirstLcdExtra && code <= kLastLcdExtra);
}
