// The ladder relay's words. "<n>" is glyph n: "<308>" the equals sign, and
// Portuguese takes its tilde letters from the newer letter glyphs (692 a
// tilde, 693 o tilde, 691 O tilde).
#include "view/panel/LadderPanelWords.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "panel/PanelTextRun.h"
#include "panel/WeekdayWords.h"

namespace LadderPanelWords {
namespace {

// The language Text falls back to. Language 10 has English words too but is a number of its own,
// so a comparison with this constant does not catch it.
const int kEnglish = 1;
// Needed only for the week days, which are put together from glyph numbers in code. The other
// words of this language carry their built-in glyphs in the table as "{n}", each filling two
// cells: "{2}{3}" takes the four cells of StopWord.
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
    /* EntryProgram */ {"PROGRAM", "PROGRAM", "PROGR.", "PROGRAM", "PROGRAM", "PROGRAM", "PROGRAM", "PROGRAM",
                        "PROGR.", "PROGRAM"},
    /* EntryParameters */ {"PARAMETERS", "PARAMETER", "PARAMETRES", "PARAMETROS", "PARAMETRI", "PARAMETERS",
                           "PARAMETERS", "PARAMETRY", "PARAMETROS", "PARAMETERS"},
    /* EntryElementEdit */ {"EDIT ELEM", "ELEM.BEAR", "EDIT.ELEM", "EDIT.ELEM", "MOD.ELEM.", "BEWERK EL", "EDIT ELEM",
                            "EDYC.ELEM", "EDIT.ELEM", "EDIT ELEM"},
    /* EntryDataRegisters */ {"DATA REGISTER", "DATENREGISTER", "REGISTRES", "REGISTROS", "REGISTRI DATI",
                              "DATAREGISTERS", "DATA REGISTER", "REJESTRY", "REGISTROS", "DATA REGISTER"},
    /* EntryClear */ {"CLEAR PROG.", "PROG.LOESCH.", "EFFACER PROG", "BORRAR PROG.", "CANC. PROG.", "WIS PROGRAM",
                      "CLEAR PROG.", "KASUJ PROG.", "APAGAR PROG.", "CLEAR PROG."},
    /* EntryWrite */ {"WRITE", "SCHREIBEN", "ECRIRE", "ESCRIBIR", "SCRIVI", "SCHRIJVEN", "WRITE", "ZAPIS", "ESCREVER",
                      "WRITE"},
    /* EntryClock */ {"SET CLOCK", "UHR STELLEN", "REGL.HORLOGE", "AJUSTE RELOJ", "IMP.OROLOGIO", "KLOK INST.",
                      "SET CLOCK", "UST.ZEGARA", "ACERTAR REL.", "SET CLOCK"},
    /* EntryRead */ {"READ", "LESEN", "LIRE", "LEER", "LEGGI", "LEZEN", "READ", "ODCZYT", "LER", "READ"},
    /* EntryPassword */ {"PASSWORD", "PASSWORT", "MOT PASSE", "CLAVE", "PASSWORD", "WACHTWRD.", "PASSWORD", "HASLO",
                         "SENHA", "PASSWORD"},
    /* EntrySystem */ {"SYSTEM", "SYSTEM", "SYSTEME", "SISTEMA", "SISTEMA", "SYSTEEM", "SYSTEM", "SYSTEM", "SISTEMA",
                       "SYSTEM"},
    /* EntryLanguage */ {"LANGUAGE", "SPRACHE", "LANGUE", "IDIOMA", "LINGUA", "TAAL", "LANGUAGE", "JEZYK", "IDIOMA",
                         "LANGUAGE"},
    /* EntryAnalog */ {"ANALOG SET", "ANALOG EINST", "REGL.ANALOG.", "AJUSTE ANALOG", "IMP.ANALOG.", "ANALOOG INST",
                       "ANALOG SET", "UST.ANALOG.", "AJUSTE ANALOG", "ANALOG SET"},
    /* EntryOption */ {"OPTION", "OPTION", "OPTION", "OPCION", "OPZIONE", "OPTIE", "OPTION", "OPCJA", "OPC<692>O",
                       "OPTION"},
    /* AcceptChoice */ {"YES", "JA", "OUI", "SI", "SI", "JA", "{87}", "TAK", "SIM", "YES"},
    /* CancelChoice */ {"NO", "NEIN", "NON", "NO", "NO", "NEE", "{88}", "NIE", "N<692>O", "NO"},
    /* OptionSecondChoice */ {"HMI", "HMI", "HMI", "HMI", "HMI", "HMI", "HMI", "HMI", "HMI", "HMI"},
    /* SystemStation */ {"STATION", "STATION", "STATION", "ESTACION", "STAZIONE", "STATION", "STATION", "STACJA",
                         "ESTACAO", "STATION"},
    /* SystemMode */ {"MODE", "MODUS", "MODE", "MODO", "MODO", "MODUS", "MODE", "TRYB", "MODO", "MODE"},
    /* SystemSettingA */ {"SETTING A", "EINST. A", "REGL. A", "AJUSTE A", "IMPOST. A", "INST. A", "SETTING A",
                          "UST. A", "AJUSTE A", "SETTING A"},
    /* SystemSettingB */ {"SETTING B", "EINST. B", "REGL. B", "AJUSTE B", "IMPOST. B", "INST. B", "SETTING B",
                          "UST. B", "AJUSTE B", "SETTING B"},
    /* SystemExpansion */ {"EXPANSION", "ERWEITERUNG", "EXTENSION", "EXPANSION", "ESPANSIONE", "UITBREIDING",
                           "EXPANSION", "ROZSZERZENIE", "EXPANSAO", "EXPANSION"},
    /* SystemParity */ {"PARITY", "PARITAET", "PARITE", "PARIDAD", "PARITA", "PARITEIT", "PARITY", "PARZYSTOSC",
                        "PARIDADE", "PARITY"},
    /* SystemSettingC */ {"SETTING C", "EINST. C", "REGL. C", "AJUSTE C", "IMPOST. C", "INST. C", "SETTING C",
                          "UST. C", "AJUSTE C", "SETTING C"},
    /* SystemKeyInputs */ {"KEYS AS INPUT", "TASTEN<308>EING.", "TOUCHES<308>ENTR", "TECLAS<308>ENTR.",
                           "TASTI<308>INGR.", "TOETS<308>INGANG", "KEYS AS INPUT", "KLAW.<308>WEJSC.",
                           "TECLAS<308>ENTR.", "KEYS AS INPUT"},
    /* SystemSettingD */ {"SETTING D", "EINST. D", "REGL. D", "AJUSTE D", "IMPOST. D", "INST. D", "SETTING D",
                          "UST. D", "AJUSTE D", "SETTING D"},
    /* SystemValues */ {"VALUES", "WERTE", "VALEURS", "VALORES", "VALORI", "WAARDEN", "VALUES", "WARTOSCI", "VALORES",
                        "VALUES"},
    /* SystemSettingU */ {"SETTING U", "EINST. U", "REGL. U", "AJUSTE U", "IMPOST. U", "INST. U", "SETTING U",
                          "UST. U", "AJUSTE U", "SETTING U"},
    /* SystemBlankLine */ {"", "", "", "", "", "", "", "", "", ""},
    /* AnalogGain */ {"A  :GAIN  <308>", "A  :VERST.<308>", "A  :GAIN  <308>", "A  :GAN.  <308>",
                      "A  :GUAD. <308>", "A  :VERST.<308>", "A  :GAIN  <308>", "A  :WZM.  <308>",
                      "A  :GANHO <308>", "A  :GAIN  <308>"},
    /* AnalogOffset */ {" OFFSET   <308>", " OFFSET   <308>", " DECALAGE <308>", " DESPLAZ. <308>", " OFFSET   <308>",
                        " OFFSET   <308>", " OFFSET   <308>", " PRZESUN. <308>", " DESVIO   <308>", " OFFSET   <308>"},
    /* RowFormatNotice */ {"6-CELL ROWS:    NOT SHOWN HERE", "6-ZELL-ZEILEN:  NICHT ZU SEHEN",
                           "LIGNES 6 CASES: NON AFFICHEES ", "FILAS 6 CELDAS: NO VISIBLES   ",
                           "RIGHE 6 CELLE:  NON VISIBILI  ", "6-CEL RIJEN:    NIET ZICHTBAAR",
                           "6-CELL ROWS:    NOT SHOWN HERE", "WIERSZE 6 POL:  NIEWIDOCZNE   ",
                           "LINHAS 6 CEL.:  N<692>O VISIVEIS ", "6-CELL ROWS:    NOT SHOWN HERE"},
    /* RowFormatLine */ {"NOT EDITABLE", "NICHT EDIT. ", "NON EDITABLE", "NO EDITABLE ", "NON MODIFIC.",
                         "NIET BEWERKB", "NOT EDITABLE", "BEZ EDYCJI  ", "N<692>O EDIT.  ", "NOT EDITABLE"},
    /* DuplicateUse */ {"USED TWICE ", "DOPPELT    ", "EN DOUBLE  ", "DUPLICADO  ", "DUPLICATO  ", "DUBBEL     ",
                        "USED TWICE ", "PODWOJNY   ", "DUPLICADO  ", "USED TWICE "},
};

// Indexed by language number less one, in the column order of kTexts. The last name has a 2
// because languages 1 and 10 are both English and a list of names must tell them apart. If
// kLanguages grows without a new name here, the code still compiles and the last entry is a null
// pointer.
const char* const kLanguageNames[kLanguages] = {"ENGLISH",  "DEUTSCH", "FRANCAIS", "ESPANOL",   "ITALIANO",
                                                "NEDERLAND", "CHINESE", "POLSKI",   "PORTUGUES", "ENGLISH 2"};

// The key handlers' own day words: English with a small second letter, the
// built-in language by the day's glyph alone.
const char* const kSmallEnglishDays = "SuMoTuWeThFrSa";
// Indexed with Sunday as 0, like the letter pairs above. The glyph numbers run on from Monday, so
// day 1 gives 47, day 6 gives 52 and day 0 gives 53; sorting the array would shift the days.
const int kBuiltInDayGlyphs[7] = {53, 47, 48, 49, 50, 51, 52};

} // namespace

// Looks up the row by the enum value and the column by the language, so Text(AnswerFirst, 3) is
// "OUI". The rows of kTexts must stand in the order of Word: their labels are only comments, and
// the compiler does not notice a swapped row. The result points to a string literal, which stays
// valid and must not be freed.
const char* Text(Word word, int language)
{
    // Language 0 would otherwise read before the row and 11 behind it; both get the English word
    // instead.
    if (language < 1 || language > kLanguages)
        language = kEnglish;
    // The word is not checked. It must be below kWords, which is the number of rows and not a word
    // itself.
    return kTexts[word][language - 1];
}

// Nothing here checks the width against the screen. The texts bring their own trailing blanks, so
// a short word also wipes what a longer one left behind. A translation that is too long runs into
// its neighbours: RowQuestion starts at cell 32 and has nine cells, because ShowRowQuestion writes
// the row number from cell 41.
int Put(int* cells, int first, Word word, int language)
{
    return PutPanelText(cells, first, Text(word, language));
}

// A const pointer at namespace scope is private to its source file by default. This one can be
// used elsewhere because the header, included above, declares it extern first. The trailing blank
// belongs to the label and makes up its twelve cells.
const char* const kFixedLabel = "ELEMENT NO. ";

// Unlike Text, a number outside 1 to 10 does not turn into English here. The caller gets an empty
// string, never a null pointer for such a number, and can tell that there is no such language.
const char* LanguageName(int language)
{
    return language >= 1 && language <= kLanguages ? kLanguageNames[language - 1] : "";
}

// Takes one of three ways: letters for language 1, a built-in glyph for language 7, and the shared
// week day words for the rest. An unknown language is not changed to English here but handed on as
// it is. The array must have room for two cells, since the parameter is only a pointer and its
// size is not checked.
bool PageWeekdayGlyphs(int language, int weekday, int glyphs[2])
{
    // Guards both day tables below. Day 7 would start at the end mark of the letter string and
    // read one past the glyph array. On this return the two cells are left untouched, so the
    // caller must not draw them.
    if (weekday < 0 || weekday > 6)
        return false;
    if (language == kEnglish) {
        // Each day takes two letters, so day 3 reads positions 6 and 7, "We".
        glyphs[0] = CharToGlyph(kSmallEnglishDays[2 * weekday]);
        glyphs[1] = CharToGlyph(kSmallEnglishDays[2 * weekday + 1]);
        return true;
    }
    if (language == kBuiltInGlyphLanguage) {
        // The first cell holds the mark for a wide built-in glyph and the second the glyph's
        // number, so the two must stay together and in this order.
        glyphs[0] = LcdGlyph::BuiltInWide;
        glyphs[1] = kBuiltInDayGlyphs[weekday];
        return true;
    }
    // Language 10 comes here too, although its words are English. The result is passed on
    // unchanged, so a caller has to check it for these languages as well.
    return WeekdayWordGlyphs(language, weekday, glyphs);
}

} // namespace LadderPanelWords
