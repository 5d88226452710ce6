// Left and Right on the data register list and on the setting pages: the
// cursor goes between a page's digit fields, on the clock and summer-time
// pages round their fields, wrapping at either end.
#include "view/panel/keys/LeftRightMoves.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <algorithm>
#include <iterator>

using PanelCells::IsDigitGlyph;

namespace {

const int kColumns = 16;
const int kBrowsing = 0;
const int kDigitEditing = 10;
const int kUserSummerRule = 3;

enum Page { RunClock = 7, RunPassword = 8, System = 9, Clock = 10, Analog = 11, Password = 12 };

// The clock page's fields and the user summer-time rule's, in the order
// Right visits them.
const int kClockStops[] = {20, 21, 24, 27, 40, 43};
const int kSummerStops[] = {16, 31, 42, 47, 58, 63};
// The analog page's cells Right leaves (gain digits, offset sign and
// digits of its two inputs); Left leaves each one's right neighbour.
const int kAnalogRightFrom[] = {11, 12, 27, 28, 43, 44, 59, 60};
const int kFirstPasswordCell = 36;
const int kLastPasswordCell = 39;

bool IsBlank(const CQM5LADDERView& v, int cell)
{
    return v.m_anLcdGlyph[cell] == LcdGlyph::Blank;
}

template <size_t N>
void StepRound(int& cursor, bool right, const int (&stops)[N])
{
    const auto found = std::find(std::begin(stops), std::end(stops), cursor);
    if (found == std::end(stops))
        return;
    const size_t k = size_t(found - std::begin(stops));
    cursor = stops[right ? (k + 1) % N : (k + N - 1) % N];
}

void StepOverPassword(int& cursor, bool right)
{
    if (right && cursor >= kFirstPasswordCell && cursor < kLastPasswordCell)
        ++cursor;
    else if (!right && cursor > kFirstPasswordCell && cursor <= kLastPasswordCell)
        --cursor;
}

// The system page's pairs of digits: Left only onto a cell that shows a
// value.
void StepOnSystemPage(const CQM5LADDERView& v, int& cursor, bool right)
{
    static const int kPairs[] = {13, 45, 61};
    for (const int first : kPairs) {
        if (right && cursor == first) {
            cursor = first + 1;
            return;
        }
        if (right || cursor != first + 1)
            continue;
        const bool subPageOnly = first == 61;
        const bool shows = subPageOnly ? v.m_nSystemSubPage == 2 && !IsBlank(v, first)
                                       : !IsBlank(v, first) && v.m_anLcdGlyph[first] != LcdGlyph::Colon;
        if (shows)
            cursor = first;
        return;
    }
}

void StepOnAnalogPage(int& cursor, bool right)
{
    const int from = right ? cursor : cursor - 1;
    if (std::find(std::begin(kAnalogRightFrom), std::end(kAnalogRightFrom), from) != std::end(kAnalogRightFrom))
        cursor += right ? 1 : -1;
}

// The clock page (its 'R' in cell 0) or the summer-time page; only while
// editing, and the summer-time page only with the user's own rule.
void StepOnClockPages(const CQM5LADDERView& v, int& cursor, bool right)
{
    if (v.m_nPanelEdit != kDigitEditing)
        return;
    if (GlyphToChar(v.m_anLcdGlyph[0]) == 'R')
        StepRound(cursor, right, kClockStops);
    else if (v.m_nDstModeEdit == kUserSummerRule)
        StepRound(cursor, right, kSummerStops);
}

} // namespace

namespace LeftRightMoves {

// Browsing, the cursor goes between the register number and the value's
// digits (or the operand's number); editing, over the value being edited.
void MoveOnRegisterList(CQM5LADDERView& v, bool right)
{
    int& cursor = v.m_nLcdCursor;
    const int column = cursor % kColumns;
    const int line = cursor - column;
    const int step = right ? 1 : -1;
    int next = column;
    if (v.m_nPanelEdit == kBrowsing) {
        const bool operand = IsBlank(v, line + 10);
        const int firstDigit = v.m_bSignedValues ? 5 : 6;
        if (operand) {
            if (right)
                next = column == 3 ? 8 : column == 8 ? 9 : column;
            else
                next = column == 9 ? 8 : column == 8 ? 3 : column;
        } else if (right) {
            next = column == 3 ? firstDigit : column >= 5 && column <= 9 ? column + 1 : column;
        } else {
            next = column == 5 || column == firstDigit ? 3 : column > 5 && column <= 10 ? column - 1 : column;
        }
    } else {
        const bool value = IsDigitGlyph(v.m_anLcdGlyph[line + 6]);
        const int from = right ? column : column - 1;
        const bool moves = from == 2 || (value ? from >= 5 && from <= 9 : from == 8);
        if (moves)
            next = column + step;
    }
    cursor = line + next;
}

void MoveOnSettingPage(CQM5LADDERView& v, bool right)
{
    int& cursor = v.m_nLcdCursor;
    switch (v.m_nPanelPage) {
    case RunClock:
    case Clock: StepOnClockPages(v, cursor, right); break;
    case RunPassword:
        if (right ? v.m_bRunMenu != 0 : v.m_bMonitoring || v.m_bSimulating)
            StepOverPassword(cursor, right);
        break;
    case Password: StepOverPassword(cursor, right); break;
    case System: StepOnSystemPage(v, cursor, right); break;
    case Analog: StepOnAnalogPage(cursor, right); break;
    default: break;
    }
}

} // namespace LeftRightMoves
