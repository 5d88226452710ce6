// The address-usage legend: which operands the grid's cells use, the number
// of edge contacts and the number of free cells.
#include "grid/CLadderGrid.h"
#include "protocol/HexDigits.h"

#include <cctype>

namespace {

// Marks position n + 1 of a legend string when the string is at least
// lengthNeeded characters long (by default: when it has that position).
void MarkLegendNumber(CString& legend, int n, int lengthNeeded = -1)
{
    if (lengthNeeded < 0)
        lengthNeeded = n + 2;
    if (n >= 0 && lengthNeeded <= legend.GetLength())
        legend.SetAt(n + 1, kLegendMark);
}

} // namespace

void CLadderGrid::ResetNotesAndUsage()
{
    m_pElemNotes = std::make_unique<CElemNote>();
    for (int i = 0; i < kLegendStringCount; ++i)
        m_LegendText[i] = CString(' ', kLegendInitialLengths[i % kLegendLinesPerSet]);
    m_nEdgeContactCount = 0;
    ClearAllUsageTables();
}

void CLadderGrid::RebuildAddressUsage()
{
    for (int line = 0; line < kLegendSpare; ++line)
        m_LegendText[kLegendEditingSet + line] = CString(' ', kLegendDrawnLengths[line]);
    m_nEdgeContactCount = 0;

    // The program's rows: a program of the smaller capacity has 200 rows
    // in the 4-cell layout too.
    const LadderCoilRows rows{CoilRowsOfFormat(m_nRowFormat).rowWidth, g_RowCount};
    const int cellsPerRow = rows.rowWidth / kCellWidth;
    m_nCellCount = rows.rowCount * cellsPerRow;
    for (int row = 0; row < rows.rowCount; ++row) {
        const int rowStart = row * rows.rowWidth;
        for (int cell = 0; cell < cellsPerRow; ++cell) {
            const bool isCoil = cell == cellsPerRow - 1;
            const int letterIndex = rowStart + cell * kCellWidth + (isCoil ? 1 : 0);
            MarkOperandUsed(letterIndex);
            if (m_Text[letterIndex] != ' ' && m_Text[letterIndex] != '\0')
                --m_nCellCount;
        }
    }
}

void CLadderGrid::MarkOperandUsed(int letterIndex)
{
    if (letterIndex < 0 || letterIndex + 2 >= kGridCellBytes)
        return;
    const char letter = m_Text[letterIndex];
    const int rowWidth = CoilRowsOfFormat(m_nRowFormat).rowWidth;
    const bool isCoil = letterIndex % rowWidth == rowWidth - (kCellWidth - 1);
    const char prefix = isCoil ? m_Text[letterIndex - 1] : '\0';
    // Two-letter kinds have no legend line (a contact's letter never starts one).
    if (IsTwoLetterCoil(prefix, letter))
        return;

    const int n = HexPairValue(m_Text + letterIndex + 1);
    CString* legend = m_LegendText + kLegendEditingSet;
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C': if (n < 16) MarkLegendNumber(legend[kLegendC], n); break;
    case 'G': if (n < 16) MarkLegendNumber(legend[kLegendG], n); break;
    case 'M': if (n < 16) MarkLegendNumber(legend[kLegendM], n); break;
    case 'R': if (n < 16) MarkLegendNumber(legend[kLegendR], n); break;
    case 'H':
        if (n < 16)
            MarkLegendNumber(legend[kLegendH], n);
        m_UsedH.Mark(n);
        break;
    case 'I': MarkLegendNumber(legend[kLegendI], n); break;
    case 'X': MarkLegendNumber(legend[kLegendX], n); break;
    case 'Z': MarkLegendNumber(legend[kLegendZ], n); break;
    case 'L': MarkLegendNumber(legend[kLegendL], n); break;
    case 'T':
        if (n < 16)
            MarkLegendNumber(legend[kLegendT], n);
        if (prefix == 'P' && n < 15)
            MarkLegendNumber(legend[kLegendT], n + 1);
        break;
    case 'Q':
        // The Q string's last places belong to P.
        MarkLegendNumber(legend[kLegendQ], n, n + 6);
        break;
    case 'Y': MarkLegendNumber(legend[kLegendY], n); break;
    case 'P':
        if (n >= 0 && n < 2 && !legend[kLegendQ].IsEmpty())
            legend[kLegendQ].SetAt(legend[kLegendQ].GetLength() - 1, kLegendMark);
        break;
    case 'D': ++m_nEdgeContactCount; break;
    }
}
