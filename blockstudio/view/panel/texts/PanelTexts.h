#pragma once
// The fixed words of the emulated relay's pages in the ten panel languages,
// as runs of LCD glyphs. A word is written as text: letters, digits, ' ',
// '-', '.' and ':' as their glyphs, "{n}" as the built-in 16 x 16 glyph n
// over two cells (the glyph 1216 and n).
#include "panel/PanelTextRun.h"

namespace PanelTexts {

const int kLanguages = 10;

enum Text : int {
    RunWord,             // three glyphs
    StopWord,            // four glyphs
    ClockTitle,          // cells 0-6 of the clock page
    SummerTitle,         // line 0 of the summer-time page
    SummerMonth,         // the labels before the rule's values
    SummerBegin,
    SummerWeek,
    SummerHour,
    SummerEnd,
    SummerRuleNone,      // the rule modes 0-3: two, six, three and five glyphs
    SummerRuleFirst,
    SummerRuleSecond,
    SummerRuleThird,
    SetupStation,        // setup page 1
    SetupSettingB,
    SetupSettingC,
    SetupSettingA,
    SetupUnits,          // setup page 2
    SetupExpansion,
    SetupCounterRetain,
    SetupKeysAsInputs,
    SetupSettings,       // setup page 3
    SetupValues,
    SetupMarkerScan,
    AnalogChannel,       // the analog setting page
    AnalogGain,
    AnalogOffset,
    MenuProgramEdit,     // the main menu's lines
    MenuParameters,
    MenuDataRegisters,
    MenuClearProgram,
    MenuWriteProgram,
    MenuReadProgram,
    MenuSetup,
    MenuClock,
    MenuAnalog,
    MenuPassword,        // also the password page's title and notice
    MenuLanguage,
    MenuDisplayOption,   // also the title of its page
    ChoiceFirst,         // the confirmation pages' choices: four and five cells
    ChoiceSecond,
    OptionFirst,         // the display option page's choices
    OptionSecond,
    RunStopStart,        // the run/stop page's question, in stop mode and while running
    RunStopStop,
    kTexts
};

// The name of language n (1-10) in that language, as the language page
// lists it.
const char* LanguageName(int language);
// The text of the word in the language (1-10; any other as 1).
const char* Words(Text text, int language);
// Writes `text` (a word of Words or any text in its form) into cells from
// `first`; returns the cell after it.
inline int PutRun(int* cells, int first, const char* text)
{
    return PutPanelText(cells, first, text);
}
inline int Put(int* cells, int first, Text text, int language)
{
    return PutRun(cells, first, Words(text, language));
}

} // namespace PanelTexts
