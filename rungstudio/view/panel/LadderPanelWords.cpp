// The ladder relay's words. "<n>" is glyph n: Portuguese takes its tilde
// letters from the newer letter glyphs (692 a tilde, 693 o tilde, 691 O
// tilde).
#include "view/panel/LadderPanelWords.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "panel/PanelTextRun.h"
#include "panel/WeekdayWords.h"

namespace LadderPanelWords {
namespace {

const int kEnglish = 1;
const int kBuiltInGlyphLanguage = 7;

// By word, languages 1 (English), 2 (German), 3 (French), 4 (Spanish),
// 5 (Italian), 6 (Dutch), 7 (Chinese, built-in glyphs), 8 (Polish),
// 9 (Portuguese) and 10 (English).
const char* const kTexts[kWords][kLanguages] = {
    /* RunWord */ {"RUN", "LFT", "MAR", "MAR", "ESE", "AAN", "{1} ", "PRA", "EXE", "RUN"},
    /* StopWord */ {"STOP", "HALT", "ARRT", "PARO", "STOP", "STOP", "{2}{3}", "STOP", "PARA", "STOP"},
    /* ExpansionLabel */ {"EXP", "ERW", "EXT", "EXP", "ESP", "UIT", "{62} ", "ROZ", "EXP", "EXP"},
    /* ClockSetWord */ {"SET", "EIN", "REG", "AJU", "IMP", "INS", "{11} ", "UST", "AJU", "SET"},
    /* SummerTitle */ {"SUMMER ", "SOMMER ", "ETE    ", "VERANO ", "ESTATE ", "ZOMER  ", "{10}{11}   ", "LATO   ",
                       "VER<692>O  ", "SUMMER "},
    /* SummerUnit */ {"DST", "ZT.", "HEU", "HOR", "ORA", "TD.", "{8} ", "CZ.", "HOR", "DST"},
    /* SummerRuleNone */ {"NO", "NE", "NO", "NO", "NO", "NE", "{81}", "NE", "NA", "NO"},
    /* SummerRuleFirst */ {"EUROPE", "EUROPA", "EUROPE", "EUROPA", "EUROPA", "EUROPA", "EUROPE", "EUROPA",
                           "EUROPA", "EUROPE"},
    /* SummerRuleSecond */ {"USA", "USA", "USA", "EUA", "USA", "VS.", "USA", "USA", "EUA", "USA"},
    /* SummerRuleThird */ {"OTHER", "ANDER", "AUTRE", "OTRA ", "ALTRA", "ANDER", "{79}{80} ", "INNA ", "OUTRA",
                           "OTHER"},
    /* SummerMonth */ {"M:", "M:", "M:", "M:", "M:", "M:", "{55}", "M:", "M:", "M:"},
    /* SummerBegin */ {"BGN", "ANF", "DEB", "INI", "INI", "BEG", "{76} ", "POC", "INI", "BGN"},
    /* SummerWeek */ {"W:", "W:", "S:", "S:", "S:", "W:", "{46}", "T:", "S:", "W:"},
    /* SummerHour */ {"H:", "S:", "H:", "H:", "O:", "U:", "{57}", "G:", "H:", "H:"},
    /* SummerEnd */ {"END   ", "ENDE  ", "FIN   ", "FIN   ", "FINE  ", "EIND  ", "{77}{78}  ", "KONIEC", "FIM   ",
                     "END   "},
    /* SummerEndMonth */ {"M:", "M:", "M:", "M:", "M:", "M:", "{55}", "M:", "M:", "M:"},
    /* SummerEndWeek */ {"W:", "W:", "S:", "S:", "S:", "W:", "{46}", "T:", "S:", "W:"},
    /* RowWord */ {"ROW ", "ZEIL", "LIGN", "FILA", "RIGA", "RIJ ", "{4}{5}", "WIER", "LIN.", "ROW "},
    /* RowQuestion */ {"DEL. ROW ", "ZEILE LOE", "EFF.LIGNE", "BORR.FILA", "CANC.RIGA", "WIS RIJ  ",
                       "{6}{7}{4}{5} ", "KAS.WIER.", "APAG.LIN.", "DEL. ROW "},
    /* ClearQuestion */ {"RESET PARAM.", "PARAM. RUECK", "RAZ PARAM.  ", "REINIC.PARAM", "AZZERA PARAM",
                         "PARAM. HERST", "{6}{7}{30}{31}    ", "ZERUJ PARAM.", "REP<691>E PARAM.", "RESET PARAM."},
    /* AnswerFirst */ {"YES", "JA ", "OUI", "SI ", "SI ", "JA ", "{87} ", "TAK", "SIM", "YES"},
    /* AnswerSecond */ {"NO", "NE", "NO", "NO", "NO", "NE", "{88}", "NI", "NA", "NO"},
};

// The key handlers' own day words: English with a small second letter, the
// built-in language by the day's glyph alone.
const char* const kSmallEnglishDays = "SuMoTuWeThFrSa";
const int kBuiltInDayGlyphs[7] = {53, 47, 48, 49, 50, 51, 52};

} // namespace

const char* Text(Word word, int language)
{
    if (language < 1 || language > kLanguages)
        language = kEnglish;
    return kTexts[word][language - 1];
}

int Put(int* cells, int first, Word word, int language)
{
    return PutPanelText(cells, first, Text(word, language));
}

bool PageWeekdayGlyphs(int language, int weekday, int glyphs[2])
{
    if (weekday < 0 || weekday > 6)
        return false;
    if (language == kEnglish) {
        glyphs[0] = CharToGlyph(kSmallEnglishDays[2 * weekday]);
        glyphs[1] = CharToGlyph(kSmallEnglishDays[2 * weekday + 1]);
        return true;
    }
    if (language == kBuiltInGlyphLanguage) {
        glyphs[0] = LcdGlyph::BuiltInWide;
        glyphs[1] = kBuiltInDayGlyphs[weekday];
        return true;
    }
    return WeekdayWordGlyphs(language, weekday, glyphs);
}

} // namespace LadderPanelWords
