/*
 * Turns the grid cell under the cursor into a page of the help book. The cursor map gives a column
 * and a display line, the line gives a program row, and the row's text gives a one- or two-letter
 * key that is looked up in a fixed table. A step that finds nothing yields an empty string, which
 * stands for no topic. The book's path is built separately.
 */
#include "app/LadderHelpTopics.h"

#include "document/LadderGlobals.h"
#include "grid/CLadderGrid.h"

#include "rungstudio_ids.h"

namespace {

const char kBookExtension[] = ".htb";

struct Topic {
    const char* key;
    const char* page;
};
const Topic kTopics[] = {
    {"I", "LadderToolsBar.html#I"},   {"X", "LadderToolsBar.html#X"},   {"Z", "LadderToolsBar.html#Z"},
    {"Q", "LadderToolsBar.html#Q"},   {"Y", "LadderToolsBar.html#Y"},   {"M", "LadderToolsBar.html#M"},
    {"T", "FunctionBlock.html#T"},    {"C", "FunctionBlock.html#C"},    {"R", "FunctionBlock.html#R"},
    {"G", "FunctionBlock.html#G"},    {"N", "LadderToolsBar.html#N"},   {"D", "LadderToolsBar.html#D"},
    {"H", "FunctionBlock.html#HMI"},  {"P", "FunctionBlock.html#PWM"},  {"L", "FunctionBlock.html#link"},
    {"AS", "FunctionBlock.html#AS"},  {"MD", "FunctionBlock.html#MD"},  {"PI", "FunctionBlock.html#PID"},
    {"MX", "FunctionBlock.html#MX"},  {"AR", "FunctionBlock.html#AR"},  {"S", "FunctionBlock.html#shift"},
    {"DR", "FunctionBlock.html#DR"},  {"MU", "FunctionBlock.html#MU"},
};

// The two-letter kind a coil's letter forms with the character before it.
CString CoilKey(char before, char letter)
{
    // Each pair here needs its own entry in kTopics. Before 'D', an 'M' makes "MD", while a blank
    // falls through to plain "D".
    static const char* const kPairs[] = {"AS", "MD", "PI", "MX", "AR", "DR", "MU"};
    for (const char* pair : kPairs)
        if (before == pair[0] && letter == pair[1])
            return pair;
    return CString(letter, 1);
}

// The key of the cursor's column in the row (the first three contacts and
// the coil of the 4-cell layout); empty for any other column.
CString KeyOfColumn(const char* row, int column)
{
    // Cells are four characters wide, so column 4 is the third cell and starts at row[8]. A
    // contact's letter comes first in its cell, but a coil's comes second, after its prefix.
    switch (column) {
    case 0: return CString(row[0], 1);
    case 2: return CString(row[4], 1);
    case 4: return CString(row[8], 1);
    case 6: return CoilKey(row[12], row[13]);
    }
    return CString();
}

} // namespace

CString LadderHelpTopicAtCursor(const CLadderGrid& grid)
{
    for (int column = 0; column < kGridColumns; ++column)
        for (int line = 0; line < kMaxDisplayLines; ++line) {
            if (grid.m_CursorMap[column][line] != 1)
                continue;
            if (grid.m_LineFlags[line] == 1)
                return CString();
            const int row = grid.ProgramRowOfLine(line);
            // Checked before the row offset is formed, so m_Text is not read outside the program's
            // rows.
            if (row < 0 || row >= g_RowCount)
                return CString();
            const CString key = KeyOfColumn(grid.m_Text + row * g_RowWidth, column);
            for (const Topic& topic : kTopics)
                if (key == topic.key)
                    return topic.page;
            return CString();
        }
    return CString();
}

CString LadderHelpBookPath()
{
    CString base;
    base.LoadString(IDS_LADDER_HELP_BASE);
    return g_strProgramDir + "/" + base + kBookExtension;
}
