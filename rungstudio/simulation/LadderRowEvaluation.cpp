// Cell states from the operand states: every contact and coil cell of the
// program rows, the running legend beside the grid and the highest active
// marker register.
#include "simulation/CLadderRunState.h"

#include "protocol/HexDigits.h"

#include <cstring>

namespace {

const int kHighestMarkerRegister = 0xE0;
const int kLegendMarksShown = 15;     // the M, T, C, R, G and H lines show 15
const int kLegendFirstMark = 2;       // operand n at place n + 1
const char* const kNegatedLetters = "cgimnqrtxyz";

// The state array an operand reads, and whether the cell conducts while
// that state is off (a lower-case, negated letter). No array: the letter
// names no state and leaves the cell as it is.
struct OperandFamily {
    const int* values = nullptr;
    int count = 0;
    bool negated = false;
};

template <size_t N>
OperandFamily Family(const int (&values)[N])
{
    return OperandFamily{values, int(N), false};
}

OperandFamily CellFamily(const CLadderRunState& s, char prefix, char letter)
{
    switch (letter) {
    case 'C': return Family(s.m_COutput);
    case 'D': return prefix == 'M' ? Family(s.m_MDOutput) : OperandFamily{};
    case 'G': return Family(s.m_GOutput);
    case 'H': return Family(s.m_HState);
    case 'I': return prefix == 'P' ? Family(s.m_PIOutput) : Family(s.m_IState);
    case 'L': return Family(s.m_LOutput);
    case 'M': return Family(s.m_MState);
    case 'N': return Family(s.m_NState);
    case 'P': return Family(s.m_POutput);
    case 'Q': return Family(s.m_QState);
    case 'R': return prefix == 'A' ? Family(s.m_AROutput) : prefix == 'D' ? Family(s.m_DROutput) : Family(s.m_ROutput);
    case 'S': return Family(s.m_ASOutput);
    case 'T': return Family(s.m_TOutput);
    case 'U': return Family(s.m_MUOutput);
    case 'X': return prefix == 'M' ? Family(s.m_MXOutput) : Family(s.m_XState);
    case 'Y': return Family(s.m_YState);
    case 'Z': return Family(s.m_ZState);
    }
    if (letter != 0 && std::strchr(kNegatedLetters, letter)) {
        OperandFamily family = CellFamily(s, 0, char(letter - 'a' + 'A'));
        family.negated = true;
        return family;
    }
    return OperandFamily{};
}

// Operand number - 1 from a cell's two hexadecimal digits.
int OperandIndex(const char* digits)
{
    return HexPairValue(digits) - 1;
}

// Whether the family has the operand, and its conducting state.
bool ReadFamily(const OperandFamily& family, int index, int& state)
{
    if (!family.values || index < 0 || index >= family.count)
        return false;
    const int value = family.values[index];
    state = family.negated ? 1 - value : value;
    return true;
}

// Characters 2 + i of the legend line mark operands i + 1 that are on.
void MarkLegendLine(CString& line, const int* states, int count)
{
    while (line.GetLength() < kLegendFirstMark + count)
        line += " ";
    for (int i = 0; i < count; ++i)
        line.SetAt(kLegendFirstMark + i, states[i] ? kLegendMark : ' ');
}

} // namespace

void CLadderRunState::UpdateCellState(char prefix, char letter, int index, int row, int cell)
{
    int state = 0;
    if (ReadFamily(CellFamily(*this, prefix, letter), index, state))
        m_Grid.m_CellState[row][cell] = state;
}

int CLadderRunState::GetOperandBit(char letter, int index) const
{
    const char upper = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
    if (!std::strchr("CGIMNQRTXYZ", upper) || upper == 0)
        return 0;
    int state = 0;
    return ReadFamily(CellFamily(*this, 0, letter), index, state) ? state : 0;
}

void CLadderRunState::EvaluateRowStates(int pass)
{
    // After the coils the contacts keep the states the power flow ran on,
    // so that the grid shows one moment of the scan: a contact drawn closed
    // passes on the power drawn into it, one drawn open stops it.
    const bool contacts = pass != kPassAfterCoils;
    int row = 0;
    for (int line = 0; line < m_Grid.m_nLineCount && row < g_RowCount; ++line) {
        if (m_Grid.m_LineFlags[line] == kCommentLineFlag)
            continue;
        if (contacts)
            EvaluateContacts(row);
        EvaluateCoil(row++);
    }
    WriteRunningLegend();
    if (!IsMonitoringRelay())
        WriteHighestMarker();
}

void CLadderRunState::EvaluateContacts(int row)
{
    const char* text = m_Grid.m_Text + row * g_RowWidth;
    const int coilCell = g_RowWidth / kCellWidth - 1;
    for (int cell = 0; cell < coilCell; ++cell) {
        const char* contact = text + cell * kCellWidth;
        switch (contact[0]) {
        case '-':
            m_Grid.m_CellState[row][cell] = 1;
            break;
        case ' ':
            m_Grid.m_CellState[row][cell] = 0;
            break;
        case 'D':
        case 'd':
            // Edge contacts after the first cell keep the pulse the power
            // flow gave them; in the first cell they never conduct.
            if (cell == 0)
                m_Grid.m_CellState[row][cell] = 0;
            break;
        default:
            UpdateCellState(0, contact[0], OperandIndex(contact + 1), row, cell);
        }
    }
}

void CLadderRunState::EvaluateCoil(int row)
{
    const int coilCell = g_RowWidth / kCellWidth - 1;
    const char* coil = m_Grid.m_Text + row * g_RowWidth + coilCell * kCellWidth;
    if (coil[1] == ' ')
        m_Grid.m_CellState[row][coilCell] = 0;
    else
        UpdateCellState(coil[0], coil[1], OperandIndex(coil + 2), row, coilCell);
}

void CLadderRunState::WriteRunningLegend()
{
    CString* legend = m_Grid.m_LegendText + kLegendRunningSet;
    MarkLegendLine(legend[kLegendI], m_IState, 12);
    MarkLegendLine(legend[kLegendZ], m_ZState, 4);
    MarkLegendLine(legend[kLegendX], m_XState, 12);
    MarkLegendLine(legend[kLegendQ], m_QState, 8);
    MarkLegendLine(legend[kLegendY], m_YState, 12);
    MarkLegendLine(legend[kLegendL], m_LOutput, 8);
    MarkLegendLine(legend[kLegendM], m_MState, kLegendMarksShown);
    MarkLegendLine(legend[kLegendT], m_TOutput, kLegendMarksShown);
    MarkLegendLine(legend[kLegendC], m_COutput, kLegendMarksShown);
    MarkLegendLine(legend[kLegendR], m_ROutput, kLegendMarksShown);
    MarkLegendLine(legend[kLegendG], m_GOutput, kLegendMarksShown);
    MarkLegendLine(legend[kLegendH], m_HState, kLegendMarksShown);
}

// The marker range setting: 1 to 4 watch the first 16, 32, 48 or 63 M
// markers, 5 to 8 the N markers likewise; the highest one on goes into E0.
void CLadderRunState::WriteHighestMarker()
{
    static const int kSpans[4] = {16, 32, 48, 63};
    const int range = m_Grid.m_nSettingChoice;
    if (range < 1 || range > 8)
        return;
    const int* markers = range <= 4 ? m_MState : m_NState;
    for (int number = kSpans[(range - 1) % 4]; number >= 1; --number)
        if (markers[number - 1]) {
            m_DRValues[kHighestMarkerRegister - 1][0] = number;
            return;
        }
}

