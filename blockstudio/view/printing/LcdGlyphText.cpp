#include "view/printing/LcdGlyphText.h"

#include "hmi/LcdGlyphCodes.h"

namespace {
const char* const kKana[] = {
    "ァ", "ィ", "ゥ", "ェ", "ォ", "ャ", "ュ", "ョ", "ッ", "も", "ア", "イ", "ウ", "エ",
    "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ", "タ", "チ", "ツ",
    "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ",
    "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ヲ", "ン",
};
const char* const kSymbols[] = {"Φ", "Σ", "Ω", "°", "α", "β", "γ", "≤", "≥", "↑", "↓", "√"};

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

LcdGlyphText Text(const char* text, int shiftX = 0, int shiftY = 0)
{
    return LcdGlyphText{CString(text), shiftX, shiftY};
}
} // namespace

LcdGlyphText LcdGlyphTextOf(int code)
{
    if (code == kBackQuote)
        return Text("‵");
    if (code >= kFirstAscii && code <= kLastAscii && code != kStrokeAsciiGap) {
        const char character[2] = {char(code - LcdGlyph::AsciiOffset), 0};
        return Text(character);
    }
    if (InTable(code, kFirstKana, int(sizeof kKana / sizeof *kKana)))
        return Text(kKana[code - kFirstKana], -5, 3);
    if (InTable(code, kFirstSymbol, int(sizeof kSymbols / sizeof *kSymbols)))
        return Text(kSymbols[code - kFirstSymbol]);
    switch (code) {
    case 413: return Text("~");
    case 263: return Text("^");
    case 264: return Text("÷", 0, -2);
    case 499: return Text("￡", -5);
    case 507: return Text("←");
    case 508: return Text("│");
    case 509: return Text("→");
    case 511: return Text("。");
    default: return {};
    }
}

bool IsStrokeGlyph(int code)
{
    return code == kStrokeAsciiGap || code == kRightArrow || (code >= kFirstVoicedKana && code <= kLastVoicedKana) ||
           (code >= kFirstLcdSymbol && code <= kLastLcdSymbol) || (code >= kFirstLcdExtra && code <= kLastLcdExtra);
}
