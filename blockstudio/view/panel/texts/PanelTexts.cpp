// The fixed words of the panel pages. The relay names some of its own
// things alike in every language (USA, the settings A to C).
#include "view/panel/texts/PanelTexts.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <cstdlib>

namespace PanelTexts {
namespace {

const int kEnglish = 1;

// By text, the words of languages 1 (English), 2 (German), 3 (French),
// 4 (Spanish), 5 (Italian), 6 (Dutch), 7 (Chinese, built-in glyphs),
// 8 (Polish), 9 (Portuguese) and 10 (English).
const char* const kWords[kTexts][kLanguages] = {
    /* RunWord */ {"RUN", "LFT", "MAR", "MAR", "ESE", "AAN", "{0}{1}", "PRA", "EXE", "RUN"},
    /* StopWord */ {"STOP", "HALT", "ARRT", "PARO", "STOP", "STOP", "{2}{3}", "STOP", "PARA", "STOP"},
    /* ClockTitle */ {"CLK SET", "UHR EIN", "HOR REG", "REL AJU", "ORO IMP", "KLK INS", "{8}{9}{10}{11}",
                      "ZEG UST", "REL AJU", "CLK SET"},
    /* SummerTitle */ {"SUMMER  DST", "SOMMER  ZT.", "HEURE   ETE", "VERANO  HOR", "ORA     LEG", "ZOMER   TD.",
                       "DST {10}{11}", "LATO    CZ.", "VERAO   HOR", "SUMMER  DST"},
    /* SummerMonth */ {"M:", "M:", "M:", "M:", "M:", "M:", "{58}", "M:", "M:", "M:"},
    /* SummerBegin */ {"BGN", "ANF", "DEB", "INI", "INI", "BEG", "{80}{81}", "POC", "INI", "BGN"},
    /* SummerWeek */ {"W:", "W:", "S:", "S:", "S:", "W:", "{49}", "T:", "S:", "W:"},
    /* SummerHour */ {"H:", "S:", "H:", "H:", "O:", "U:", "{60}", "G:", "H:", "H:"},
    /* SummerEnd */ {"END", "ENDE", "FIN", "FIN", "FINE", "EIND", "{82}{83}", "KONIEC", "FIM", "END"},
    /* SummerRuleNone */ {"NO", "NE", "NO", "NO", "NO", "NE", "{86}", "NE", "NA", "NO"},
    /* SummerRuleFirst */ {"EUROPE", "EUROPA", "EUROPE", "EUROPA", "EUROPA", "EUROPA", "EUROPE", "EUROPA",
                           "EUROPA", "EUROPE"},
    /* SummerRuleSecond */ {"USA", "USA", "USA", "EUA", "USA", "VS.", "USA", "USA", "EUA", "USA"},
    /* SummerRuleThird */ {"OTHER", "ANDER", "AUTRE", "OTRA ", "ALTRA", "ANDER", "{8}{9}", "INNA ", "OUTRA",
                           "OTHER"},
    /* SetupStation */ {"STATION ID", "STATION", "STATION", "ESTACION", "STAZIONE", "STATION", "{70}{71}",
                        "STACJA", "ESTACAO", "STATION ID"},
    /* SetupSettingB */ {"SETTING B", "EINST. B", "REGL. B", "AJUSTE B", "IMPOST. B", "INST. B", "{64}{65} B",
                         "USTAW. B", "AJUSTE B", "SETTING B"},
    /* SetupSettingC */ {"SETTING C", "EINST. C", "REGL. C", "AJUSTE C", "IMPOST. C", "INST. C", "{64}{65} C",
                         "USTAW. C", "AJUSTE C", "SETTING C"},
    /* SetupSettingA */ {"SETTING A", "EINST. A", "REGL. A", "AJUSTE A", "IMPOST. A", "INST. A", "{64}{65} A",
                         "USTAW. A", "AJUSTE A", "SETTING A"},
    /* SetupUnits */ {"EXP. UNITS", "ERW. EINH.", "EXTENSIONS", "EXPANSION", "ESPANSIONI", "UITBREID.",
                      "{66}{67}{68}{69}", "ROZSZERZ.", "EXPANSAO", "EXP. UNITS"},
    /* SetupExpansion */ {"EXP. LINK", "ERW. VERB.", "LIAIS. EXT", "ENLACE EXP", "COLLEG.ESP", "UITBR. VERB",
                          "{66}{67}{72}{73}", "LACZE ROZ.", "LIGACAO EX", "EXP. LINK"},
    /* SetupCounterRetain */ {"CNT RETAIN", "ZAEHL.HALT", "CPT GARDE", "CONT. RET.", "CONT. RIT.", "TELL. HOUD",
                              "{26}{27}", "LICZ. PAM.", "CONT. RET.", "CNT RETAIN"},
    /* SetupKeysAsInputs */ {"KEYS AS Z", "TASTEN Z", "TOUCHES Z", "TECLAS Z", "TASTI Z", "TOETSEN Z",
                             "{16}{17} Z", "KLAW. Z", "TECLAS Z", "KEYS AS Z"},
    /* SetupSettings */ {"SETTINGS", "EINST.", "REGLAGES", "AJUSTES", "IMPOST.", "INST.", "{64}{65}", "USTAW.",
                         "AJUSTES", "SETTINGS"},
    /* SetupValues */ {"VALUES", "WERTE", "VALEURS", "VALORES", "VALORI", "WAARDEN", "{27}", "WARTOSCI", "VALORES",
                       "VALUES"},
    /* SetupMarkerScan */ {"MARKER SCAN", "MERKER SCAN", "SCRUT. MARQ", "EXPL. MARC.", "SCAN MARC.",
                           "MERKER SCAN", "{21}{34}", "SKAN. MARK.", "VARR. MARC.", "MARKER SCAN"},
    /* AnalogChannel */ {"A", "A", "A", "A", "A", "A", "A", "A", "A", "A"},
    /* AnalogGain */ {"GAIN:", "VERST.:", "GAIN:", "GANANC.:", "GUADAG.:", "VERST.:", "{30}{31}:", "WZMOC.:",
                      "GANHO:", "GAIN:"},
    /* AnalogOffset */ {"OFFSET:", "OFFSET:", "DECAL.:", "DESPLAZ.:", "OFFSET:", "OFFSET:", "{66}{67}:",
                        "PRZESUN.:", "DESVIO:", "OFFSET:"},
};

} // namespace

const char* Words(Text text, int language)
{
    if (language < 1 || language > kLanguages)
        language = kEnglish;
    return kWords[text][language - 1];
}

int PutRun(int* cells, int first, const char* text)
{
    int cell = first;
    for (const char* c = text; *c;) {
        if (*c == '{') {
            char* end = nullptr;
            const long index = std::strtol(c + 1, &end, 10);
            cells[cell++] = LcdGlyph::BuiltInWide;
            cells[cell++] = int(index);
            c = *end == '}' ? end + 1 : end;
            continue;
        }
        cells[cell++] = CharToGlyph(*c++);
    }
    return cell;
}

} // namespace PanelTexts
