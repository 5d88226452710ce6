// The fixed words of the panel pages. The relay names some of its own
// things alike in every language (USA, the settings A to C).
#include "view/panel/texts/PanelTexts.h"


namespace PanelTexts {
namespace {

// Words and LanguageName use this number for a language outside 1 to kLanguages. It counts from 1
// like the panel's languages, so one still has to be taken off before it indexes a table, where
// English stands at index 0.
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
    /* MenuProgramEdit */ {"PROG. EDIT", "PROG. EDIT", "EDIT. PROG", "EDIT. PROG", "EDIT. PROG", "PROG. BEW.",
                           "PROG. EDIT", "EDYC. PROG", "EDIT. PROG", "PROG. EDIT"},
    /* MenuParameters */ {"PARAMETER", "PARAMETER", "PARAMETRE", "PARAMETRO", "PARAMETRI", "PARAMETER",
                          "PARAMETER", "PARAMETRY", "PARAMETRO", "PARAMETER"},
    /* MenuDataRegisters */ {"DATA REG.", "DATENREG.", "REG. DONN.", "REG. DATOS", "REG. DATI", "DATAREG.",
                             "DATA REG.", "REJ. DANYCH", "REG. DADOS", "DATA REG."},
    /* MenuClearProgram */ {"CLEAR PROG.", "PROG. LOESCH", "EFFACER PROG", "BORRAR PROG.", "CANC. PROG.",
                            "PROG. WISSEN", "CLEAR PROG.", "KASUJ PROG.", "APAGAR PROG.", "CLEAR PROG."},
    /* MenuWriteProgram */ {"WRITE", "SCHREIBEN", "ECRIRE", "ESCRIBIR", "SCRIVI", "SCHRIJVEN", "WRITE", "ZAPISZ",
                            "GRAVAR", "WRITE"},
    /* MenuReadProgram */ {"READ", "LESEN", "LIRE", "LEER", "LEGGI", "LEZEN", "READ", "CZYTAJ", "LER", "READ"},
    /* MenuSetup */ {"SET", "EINSTELLEN", "REGLAGE", "AJUSTE", "IMPOSTA", "INSTELLEN", "SET", "USTAW", "AJUSTE",
                     "SET"},
    /* MenuClock */ {"RTC SET", "UHR EIN", "REGL. HORL.", "AJUSTE RELOJ", "IMPOSTA OROL", "KLOK INST.",
                     "RTC SET", "ZEGAR", "AJUSTE REL.", "RTC SET"},
    /* MenuAnalog */ {"ANALOG SET", "ANALOG EIN", "REGL. ANAL.", "AJUSTE ANAL.", "IMP. ANALOG.", "ANALOOG INST",
                      "ANALOG SET", "USTAW. ANAL.", "AJUSTE ANAL.", "ANALOG SET"},
    /* MenuPassword */ {"PASSWORD", "PASSWORT", "MOT PASSE", "CONTRASENA", "PASSWORD", "WACHTWOORD", "PASSWORD",
                        "HASLO", "SENHA", "PASSWORD"},
    /* MenuLanguage */ {"LANGUAGE", "SPRACHE", "LANGUE", "IDIOMA", "LINGUA", "TAAL", "LANGUAGE", "JEZYK", "IDIOMA",
                        "LANGUAGE"},
    /* MenuDisplayOption */ {"DISP. OPTION", "ANZ. OPTION", "OPT. AFFICH.", "OPC. PANT.", "OPZ. DISPL.",
                             "WEERG. OPTIE", "DISP. OPTION", "OPCJA WYSW.", "OPC. VISOR", "DISP. OPTION"},
    /* ChoiceFirst */ {"YES", "JA", "OUI", "SI", "SI", "JA", "YES", "TAK", "SIM", "YES"},
    /* ChoiceSecond */ {"NO", "NEIN", "NON", "NO", "NO", "NEE", "NO", "NIE", "NAO", "NO"},
    /* OptionFirst */ {"OPTION 1", "OPTION 1", "OPTION 1", "OPCION 1", "OPZIONE 1", "OPTIE 1", "OPTION 1",
                       "OPCJA 1", "OPCAO 1", "OPTION 1"},
    /* OptionSecond */ {"OPTION 2", "OPTION 2", "OPTION 2", "OPCION 2", "OPZIONE 2", "OPTIE 2", "OPTION 2",
                        "OPCJA 2", "OPCAO 2", "OPTION 2"},
    /* RunStopStart */ {"RUN PROG.", "PROG. LFT", "MAR PROG.", "MAR PROG.", "ESE PROG.", "PROG. AAN",
                        "{0}{1} PROG", "PRA PROG.", "EXE PROG.", "RUN PROG."},
    /* RunStopStop */ {"STOP PROG", "PROG HALT", "ARRT PROG", "PARO PROG", "STOP PROG", "STOP PROG",
                       "{2}{3} PROG", "STOP PROG", "PARA PROG", "STOP PROG"},
};

// The names stand in the column order of kWords: name n belongs to the words in column n - 1, and
// moving one without the other would list a language under another's name. A new language needs
// kLanguages raised, a word at the end of each row of kWords and a name here; an entry left out
// still compiles and is a null pointer. Language 7 is named in Latin letters, not in built-in
// glyphs, and the digit in the last name tells language 10 from language 1.
const char* const kLanguageNames[kLanguages] = {
    "ENGLISH", "DEUTSCH", "FRANCAIS", "ESPANOL", "ITALIANO", "NEDERLANDS", "CHINESE", "POLSKI", "PORTUGUES",
    "ENGLISH 2",
};

} // namespace

// The word is found by position alone: the enumerator is the row, so the rows of kWords must keep
// the order of the Text enum, and the names in front of the rows are only comments that the
// compiler doesn't compare. A new text needs its enumerator before kTexts, which sizes the table,
// and its row at the same place. The result is a constant string that the caller must not free.
// Its length is not its width on the panel: "{10}" has four characters but fills two cells.
const char* Words(Text text, int language)
{
    // This has to come before the lookup, because the subtraction there would turn 0 into index -1
    // and 11 into index 10, both outside a row's indexes 0 to 9. A language number out of range
    // therefore shows English words.
    if (language < 1 || language > kLanguages)
        language = kEnglish;
    // Words(StopWord, 3) reads row 1, column 2 and gives "ARRT"; with language 0, replaced by 1
    // above, it gives "STOP". The text has no such fallback: it must be an enumerator below
    // kTexts, which is itself the count and has no row.
    return kWords[text][language - 1];
}

// Takes the same numbers as Words with the same fallback, so a name and the words shown with it
// agree for any number: 12 gives "ENGLISH" here and English words there.
const char* LanguageName(int language)
{
    // The lowest and highest numbers kept as they are, 1 and 10, reach the first and last of the
    // ten names.
    if (language < 1 || language > kLanguages)
        language = kEnglish;
    // Language 4 reads index 3, "ESPANOL".
    return kLanguageNames[language - 1];
}

} // namespace PanelTexts
