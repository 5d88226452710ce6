#pragma once
// The fixed words of the ladder relay's run screens, clock pages and the
// LCD program editor's questions in the ten panel languages, in the text
// form of PutPanelText. Each word fills exactly the cells its screen gives
// it (blanks included). Language 7 writes built-in 16 x 16 glyphs, language
// 9 takes its accented letters from the newer letter glyphs.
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
    kWords
};

// The word in the language (1-10; any other as 1).
const char* Text(Word word, int language);
// Writes the word into cells from `first`; returns the cell after it.
int Put(int* cells, int first, Word word, int language);

// The two cells of the week day (0 Sunday to 6) in the key handlers' and
// element pages' form, which differs from the status screens' in languages
// 1 and 7 only; false for a day outside the week.
bool PageWeekdayGlyphs(int language, int weekday, int glyphs[2]);

} // namespace LadderPanelWords
