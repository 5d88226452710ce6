// The rung grid and its display lines: the empty program, the program row
// behind a display line, empty lines, the cursor and the numbers in cells.
#include "grid/CLadderGrid.h"
#include "protocol/HexDigits.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

const int kNewProgramRowWidth = 16;

// Characters of a row that must be blank for the row to count as empty: the
// letter and first digit of each contact, the coil's letter and first digit,
// and in the 6-cell layout the digits of the fourth and fifth contacts and the
// coil of that layout.
const int kFourCellBlankPlaces[] = {0, 1, 4, 5, 8, 9, 13, 14};
const int kSixCellBlankPlaces[] = {17, 18, 21, 22};

bool AllBlank(const char* row, const int* places, int count)
{
    for (int i = 0; i < count; ++i)
        if (row[places[i]] != ' ')
            return false;
    return true;
}

// A new program: blanks, with a 0 connector after each contact cell of the
// 300 rows of the 4-cell layout.
void ResetTextPlane(char* text)
{
    std::memset(text, ' ', kGridPlaneSize);
    for (int row = 0; row < kMaxProgramRows; ++row)
        for (int cell = 0; cell < 3; ++cell)
            text[row * kNewProgramRowWidth + cell * kCellWidth + 3] = kConnectorNone;
}

} // namespace

CLadderGrid::CLadderGrid()
{
    ResetProgramModel();
}

void CLadderGrid::ResetProgramModel()
{
    m_nRowFormat = 0;
    ResetGridPlanes();
    SetProgramFormat();
    ResetDisplayLines();
    InitElementTables();
    ResetScreensAndTexts();
    ResetProgramValues();
    ResetNotesAndUsage();
}

void CLadderGrid::ClearProgramGrid()
{
    ResetGridPlanes();
    std::memset(m_CellState, 0, sizeof m_CellState);
    std::memset(m_CellPower, 0, sizeof m_CellPower);
    std::memset(m_LinkPower, 0, sizeof m_LinkPower);
}

void CLadderGrid::ResetGridPlanes()
{
    ResetTextPlane(m_Text);
    ResetTextPlane(m_ClipText);
    std::memset(m_Link, 0, sizeof m_Link);
    std::memset(m_ClipLink, 0, sizeof m_ClipLink);
}

void CLadderGrid::ResetDisplayLines()
{
    std::memset(m_LineFlags, 0, sizeof m_LineFlags);
    std::memset(m_CommentText, 0, sizeof m_CommentText);
    m_nCommentLineCount = 0;
    m_nLineCount = g_RowCount;
    // Every cell of the empty grid is free.
    m_nCellCount = g_RowCount * (g_RowWidth / kCellWidth);
    m_nTool = 0;
    SetCursor(0, 0);
}

void CLadderGrid::ResetScreensAndTexts()
{
    for (auto& screen : m_HmiScreens) {
        std::memset(screen, ' ', kHmiScreenTextSize);
        std::memset(screen + kHmiScreenTextSize, 0, kHmiScreenSize - kHmiScreenTextSize);
    }
    std::memset(m_UserGlyphs, 0, sizeof m_UserGlyphs);
    std::memset(m_ProgramInfo, 0, sizeof m_ProgramInfo);
}

BOOL CLadderGrid::IsLineEmpty(int line) const
{
    if (line < 0 || line >= kMaxDisplayLines || m_LineFlags[line] == kCommentLineFlag)
        return FALSE;
    return IsRowEmpty(ProgramRowOfLine(line));
}

BOOL CLadderGrid::IsRowEmpty(int row) const
{
    if (row < 0 || row >= g_RowCount)
        return FALSE;
    const char* text = m_Text + row * g_RowWidth;
    if (!AllBlank(text, kFourCellBlankPlaces, int(std::size(kFourCellBlankPlaces))))
        return FALSE;
    if (m_nRowFormat != 0 && !AllBlank(text, kSixCellBlankPlaces, int(std::size(kSixCellBlankPlaces))))
        return FALSE;

    const BYTE* links = m_Link + row * g_RowWidth;
    for (int i = 0; i < g_RowWidth; ++i)
        if (links[i] > 1)
            return FALSE;
    return TRUE;
}

int CLadderGrid::ProgramRowOfLine(int line) const
{
    if (line < 0 || line >= kMaxDisplayLines)
        return -1;
    int commentLinesAbove = 0;
    for (int i = 0; i < line; ++i)
        if (m_LineFlags[i] == kCommentLineFlag)
            ++commentLinesAbove;
    return line - commentLinesAbove;
}

int CLadderGrid::CountCommentLines() const
{
    return int(std::count(std::begin(m_LineFlags), std::end(m_LineFlags), kCommentLineFlag));
}

int CLadderGrid::DisplayLineOfRow(int row) const
{
    if (row < 0)
        return -1;
    for (int line = 0; line < kMaxDisplayLines; ++line) {
        if (m_LineFlags[line] == kCommentLineFlag)
            continue;
        if (row == 0)
            return line;
        --row;
    }
    return -1;
}

void CLadderGrid::SetCursor(int column, int line)
{
    std::memset(m_CursorMap, 0, sizeof m_CursorMap);
    if (column >= 0 && column < kGridColumns && line >= 0 && line < kMaxDisplayLines)
        m_CursorMap[column][line] = 1;
}

BOOL CLadderGrid::FindCursor(int* column, int* line) const
{
    for (int c = 0; c < kGridColumns; ++c)
        for (int l = 0; l < m_nLineCount && l < kMaxDisplayLines; ++l)
            if (m_CursorMap[c][l] == 1) {
                *column = c;
                *line = l;
                return TRUE;
            }
    return FALSE;
}

int CLadderGrid::OperandNumberAt(int letterIndex) const
{
    if (letterIndex < 0 || letterIndex + 2 >= kGridCellBytes)
        return -1;
    return HexPairValue(m_Text + letterIndex + 1);
}
