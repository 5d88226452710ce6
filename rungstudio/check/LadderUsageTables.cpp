// The usage tables of the function elements, filled from the coil cells of
// the grid, and the clean-up of HMI screen fields whose element went away.
#include "grid/CLadderGrid.h"
#include "protocol/HexDigits.h"
#include "grid/HmiScreenFields.h"

#include <cstring>

namespace {

const BYTE kBlank = ' ';

// An inline field starting at the last place of the last line ends inside
// the screen's spare bytes.
static_assert(CLadderGrid::kHmiScreenSize >= kHmiLinesPerScreen * kHmiLineLength + 5);

// Counter field modes: 8 shows no extra digits; 1 to 7 show them as '#'.
const int kCounterModeNoDigits = 8;

void BlankBytes(BYTE* bytes, int count)
{
    std::memset(bytes, kBlank, size_t(count));
}

} // namespace

void CLadderGrid::ClearAllUsageTables()
{
    m_UsedMU.Clear();
    m_UsedT.Clear();
    m_UsedC.Clear();
    m_UsedR.Clear();
    m_UsedG.Clear();
    m_UsedH.Clear();
    m_UsedL.Clear();
    m_UsedP.Clear();
    m_UsedAS.Clear();
    m_UsedMD.Clear();
    m_UsedPI.Clear();
    m_UsedMX.Clear();
    m_UsedAR.Clear();
    m_UsedDR.Clear();
    m_bUsedS = FALSE;
}

void CLadderGrid::ClearUsageTables()
{
    if (m_nRowFormat == 1)
        ClearUsageTables6();
    else
        FillUsageTables(CoilRowsOfFormat(0));
}

void CLadderGrid::ClearUsageTables6()
{
    FillUsageTables(CoilRowsOfFormat(1));
}

void CLadderGrid::FillUsageTables(LadderCoilRows rows)
{
    ClearAllUsageTables();
    for (int row = 0; row < rows.rowCount; ++row)
        MarkCoilUsage(CoilCellOfRow(m_Text, rows, row));
}

void CLadderGrid::MarkCoilUsage(const char* coil)
{
    const char prefix = coil[0];
    const char letter = coil[1];
    if (letter == ' ')
        return;
    const int n = HexPairValue(coil + 2);
    if (prefix == 'D' && letter == 'R')
        m_UsedDR.Mark(n);
    else if (prefix == 'A' && letter == 'S')
        m_UsedAS.Mark(n);
    else if (prefix == 'M' && letter == 'D')
        m_UsedMD.Mark(n);
    else if (prefix == 'M' && letter == 'U')
        m_UsedMU.Mark(n);
    else if (prefix == 'P' && letter == 'I')
        m_UsedPI.Mark(n);
    else if (prefix == 'M' && letter == 'X')
        m_UsedMX.Mark(n);
    else if (prefix == 'A' && letter == 'R')
        m_UsedAR.Mark(n);
    else if (prefix == 'P' && letter == 'T') {
        // A pulse timer takes two consecutive numbers.
        m_UsedT.Mark(n);
        if (n >= 0)
            m_UsedT.Mark(n + 1);
    } else {
        switch (letter) {
        case 'T': m_UsedT.Mark(n); break;
        case 'H': m_UsedH.Mark(n); break;
        case 'P': m_UsedP.Mark(n); break;
        case 'L': m_UsedL.Mark(n); break;
        case 'S': m_bUsedS = TRUE; break;
        case 'C': m_UsedC.Mark(n); break;
        case 'R': m_UsedR.Mark(n); break;
        case 'G': m_UsedG.Mark(n); break;
        }
    }
}

void CLadderGrid::RebuildUsageTables()
{
    ClearUsageTables();
    CleanHmiScreens();
}

CLadderGrid::HmiFieldElement CLadderGrid::HmiFieldElementOf(char letter, const BYTE* digits) const
{
    const int number = CharDigitValue(char(digits[0])) * 16 + CharDigitValue(char(digits[1]));
    const BYTE* record = nullptr;
    BOOL used = FALSE;
    switch (letter) {
    case 'T': used = m_UsedT.IsUsed(number); record = m_TimerTable.Record(number); break;
    case 'C': used = m_UsedC.IsUsed(number); record = m_CounterTable.Record(number); break;
    case 'R': used = m_UsedR.IsUsed(number); record = m_RtcTable.Record(number); break;
    case 'G': used = m_UsedG.IsUsed(number); record = m_CompareTable.Record(number); break;
    default: return HmiFieldElement{FALSE, FALSE, 0};
    }
    // A number with no element is an element nobody uses.
    const int mode = record ? record[1] >> 4 : 0;
    return HmiFieldElement{TRUE, used && mode != 0, mode};
}

void CLadderGrid::CleanHmiScreens()
{
    for (BYTE* screen : m_HmiScreens)
        for (int line = 0; line < kHmiLinesPerScreen; ++line) {
            BYTE* text = screen + line * kHmiLineLength;
            if (text[0] == kHmiLineField || text[0] == kHmiLineFieldAlt)
                CleanHmiLineField(screen, line);
            else
                CleanHmiInlineFields(text);
        }
}

void CLadderGrid::CleanHmiLineField(BYTE* screen, int line)
{
    BYTE* text = screen + line * kHmiLineLength;
    const char letter = char(text[1]);
    const HmiFieldElement element = HmiFieldElementOf(letter, text + 2);
    if (!element.bWatched)
        return;
    if (!element.bLive) {
        if (letter == 'R' && text[0] == kHmiLineField) {
            // A clock shows on every line of its screen: they go together.
            for (int other = 0; other < kHmiLinesPerScreen; ++other) {
                BYTE* otherText = screen + other * kHmiLineLength;
                if (otherText[0] == kHmiLineField && otherText[1] == 'R')
                    BlankBytes(otherText, kHmiLineLength);
            }
        } else {
            BlankBytes(text, kHmiLineLength);
        }
        return;
    }
    const BYTE format = text[5];
    if ((letter == 'C' && element.nMode != kCounterModeNoDigits && format >= '2') ||
        (letter == 'G' && element.nMode >= 4 && format == '2'))
        BlankBytes(text, kHmiLineLength);
}

void CLadderGrid::CleanHmiInlineFields(BYTE* line)
{
    // A field near the end of a line runs on into the next bytes of the
    // screen; the screen's spare bytes after its last line take the rest.
    for (int i = 0; i < kHmiLineLength;) {
        if (line[i] != kHmiInlineField) {
            ++i;
            continue;
        }
        const char letter = char(line[i + 1]);
        if (letter != 'T' && letter != 'G' && letter != 'C') {
            ++i;
            continue;
        }
        const HmiFieldElement element = HmiFieldElementOf(letter, line + i + 2);
        if (letter == 'C') {
            if (!element.bLive)
                BlankBytes(line + i, 6);
            else if (element.nMode == kCounterModeNoDigits)
                BlankBytes(line + i + 4, 2);
            else if (element.nMode < kCounterModeNoDigits)
                std::memset(line + i + 4, '#', 2);
        } else if (!element.bLive) {
            BlankBytes(line + i, 5);
        }
        i += 5;
    }
}
