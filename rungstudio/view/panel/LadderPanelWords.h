#pragma once
// The fixed words of the ladder relay's run screens, clock pages and the
// LCD program editor's questions in the ten panel languages, in the text
// form of PutPanelText. Each word fills exactly the cells its screen gives
// it (blanks included); the menu's entries and labels fill at most their
// cells. Language 7 writes built-in 16 x 16 glyphs (its menu words are
// English, as BlockStudio's panel has them), language 9 takes its accented
// letters from the newer letter glyphs.
namespace LadderPanelWords {

const int kLanguages = 10;

enum Word : int {
    RunWord,            // 3 cells: the program runs
    StopWord,           // 4 cells: it does not
    ExpansionLabel,     // 3 cells before the expansion groups
    ClockSetWord,       // 3 cells after "RTC" on the clock page
    SummerTitle,        // 7 cells, line 0 of the summer-time page
    SummerUnit,         // 3 cells after it
    SummerRuleNone,     // the rule's name: 2, 6, 3 and 5 cells
    SummerRuleFirst,
    SummerRuleSecond,
    SummerRuleThird,
    SummerMonth,        // 2 cells before the first value
    SummerBegin,        // 3 cells
    SummerWeek,         // 2 cells
    SummerHour,         // 2 cells
    SummerEnd,          // 6 cells
    SummerEndMonth,     // 2 cells
    SummerEndWeek,      // 2 cells
    RowWord,            // 4 cells after the run-state word of the editor's line
    RowQuestion,        // 9 cells before the row number
    ClearQuestion,      // 12 cells
    AnswerFirst,        // 3 cells: the answer of the OK key
    AnswerSecond,       // 2 cells: the answer of the Escape key
    // The relay's menu: the main menu's entries (also the headings of the
    // pages they open), the two choices of the run/stop and clear pages, the
    // option page's second choice, the setting pages' labels (one a line,
    // written before the values) and the LCD program editor's notices.
    EntryProgram,       // up to 7 cells
    EntryParameters,    // up to 12
    EntryElementEdit,   // up to 9
    EntryDataRegisters, // up to 13
    EntryClear,         // up to 12
    EntryWrite,         // up to 10
    EntryClock,         // up to 13
    EntryRead,          // up to 10
    EntryPassword,      // up to 9; also the refusal line of a locked entry
    EntrySystem,        // up to 9
    EntryLanguage,      // up to 8
    EntryAnalog,        // up to 13
    EntryOption,        // up to 10
    AcceptChoice,       // up to 4
    CancelChoice,       // up to 5
    OptionSecondChoice, // 3 cells (10 in language 7)
    SystemStation,      // system sub-page 1: the station number at columns 13-14
    SystemMode,         // the relay's mode letter at column 14
    SystemSettingA,     // on/off mark at column 14
    SystemSettingB,     // on/off mark at column 14
    SystemExpansion,    // sub-page 2: the expansion setting at column 14
    SystemParity,       // on/off mark at column 14
    SystemSettingC,     // on/off mark at column 14
    SystemKeyInputs,    // on/off mark at column 14
    SystemSettingD,     // sub-page 3: two digits at columns 13-14
    SystemValues,       // 'S' signed / 'U' unsigned at column 14
    SystemSettingU,     // digit at column 14
    SystemBlankLine,    // the unused fourth line of sub-page 3
    AnalogGain,         // "A" before the input's number, the gain at 11-13
    AnalogOffset,       // the offset's sign at 11, its digits at 12-13
    RowFormatNotice,    // 26 glyphs over two lines: the editor cannot show the rows
    RowFormatLine,      // 12 glyphs: the same in one line
    // The LCD program editor's refusal of a coil whose element another coil
    // uses: 11 cells, the mark after them is the editor's.
    DuplicateUse,
    kWords
};

// The word in the language (1-10; any other as 1).
const char* Text(Word word, int language);
// Writes the word into cells from `first`; returns the cell after it.
int Put(int* cells, int first, Word word, int language);

// The fixed 12-glyph label of the element edit page, the same in every
// language.
extern const char* const kFixedLabel;
// The name of language n (1-10) in its own script, the same in every panel
// language; empty for another number.
const char* LanguageName(int language);

// The two cells of the week day (0 Sunday to 6) in the key handlers' and
// element pages' form, which differs from the status screens' in languages
// 1 and 7 only; false for a day outside the week.
bool PageWeekdayGlyphs(int language, int weekday, int glyphs[2]);

} // namespace LadderPanelWords
