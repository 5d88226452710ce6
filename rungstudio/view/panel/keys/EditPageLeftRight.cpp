// Left and Right on the labelled element page: the cursor goes over the
// digits of the values (passing a value's point), by the element's kind;
// the clock element jumps between its two-digit values.
#include "view/panel/keys/LeftRightMoves.h"

#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/keys/PageCursor.h"

#include "protocol/HexDigits.h"

#include <cstring>
#include <string>

namespace {

const int kFieldChoice = 3;
const int kNameRow = 0;
const int kNameColumn = 13;
// The page's half shown (PI, AR, MX) in the last cell of the four lines.
const int kHalfRow = 3;
const int kHalfColumn = 15;

std::string KindOf(const PageCursor& page)
{
    static const char* const kTwoLetterKinds[] = {"AS", "MD", "PI", "AR", "MX", "MU"};
    const std::string pair = {page.Char(kNameRow, 12), page.Char(kNameRow, 13)};
    for (const char* kind : kTwoLetterKinds)
        if (pair == kind)
            return pair;
    return std::string(1, pair[1]);
}

// The digits of a value: one cell onto a digit or point, then over a point.
void StepOverDigits(PageCursor& page, int step, bool passPoint)
{
    if (!PageCursor::IsDigitOrPoint(page.Beside(step)))
        return;
    page.Step(step);
    if (passPoint)
        page.PassPoint(step);
}

int ClockMode(const CQM5LADDERView& v, const PageCursor& page)
{
    const int number = HexDigitValue(page.Char(kNameRow, 14)) * 16 + HexDigitValue(page.Char(kNameRow, 15));
    const BYTE* record = v.m_RtcTable.Record(number);
    return record ? record[1] >> 4 : 0;
}

// The clock's values are two digits wide: three cells from one to the next.
void MoveOnClockPage(const CQM5LADDERView& v, PageCursor& page, bool right)
{
    const int mode = ClockMode(v, page);
    const int r = page.Row();
    const int c = page.Column();
    const int step = right ? 1 : -1;
    const bool timeRows = r == 2 || r == 3;
    if (mode == 1 || mode == 2 || mode == 3) {
        const bool jumps = timeRows && (right ? c == 5 || c == 8 : c == 8 || c == 11);
        if (jumps)
            page.Step(3 * step);
        else if (mode == 3 && timeRows && c == (right ? 4 : 5))
            page.Step(step);
    } else if (mode == 4 && r == 3 && (right ? c == 3 || c == 6 || c == 9 : c == 6 || c == 9 || c == 12)) {
        page.Step(3 * step);
    }
}

void MoveOnTimerPage(PageCursor& page, bool right, bool fieldChoice)
{
    const int step = right ? 1 : -1;
    const bool inValue = right ? page.AtRowOf(2, 4, 7) || page.AtRowOf(3, 3, 7) : page.AtRowOf(2, 5, 8) || page.AtRowOf(3, 4, 8);
    if (inValue)
        StepOverDigits(page, step, true);
    else if (right && fieldChoice && page.At(2, 8) && PageCursor::IsDigit(page.Beside(1)))
        page.Step(1);
}

void MoveOnMultiplierPage(PageCursor& page, bool right, bool fieldChoice)
{
    const bool rateR = page.Char(2, 5) == 'R';
    bool moves = false;
    if (right)
        moves = fieldChoice ? page.At(1, 4) || page.At(2, 4) || page.At(2, 5) || page.At(2, 6) || page.At(3, 6)
                            : page.At(1, 4);
    else if (fieldChoice)
        moves = page.At(1, 5) || page.At(2, 7) || page.At(2, 8) || page.At(3, 7) || (page.At(2, 6) && !rateR);
    else
        moves = page.At(1, 5) || page.At(2, 5) || page.At(2, 7) || page.At(3, 7) || (page.At(2, 6) && !rateR);
    if (moves)
        page.Step(right ? 1 : -1);
}

// The kinds with two halves (PI, AR, MX) and the value kinds (C, G, AS,
// MD): over the digits of the values, the name left alone.
void MoveOnValuePage(CLadderRelayPanel& panel, CQM5LADDERView& v, PageCursor& page, const std::string& kind, bool right,
                     bool fieldChoice)
{
    const int step = right ? 1 : -1;
    if (page.At(kNameRow, kNameColumn) && !(kind == "AR" && !right))
        return;
    const char half = page.Char(kHalfRow, kHalfColumn);
    const bool halved = kind == "PI" || kind == "AR" || kind == "MX";
    if (right) {
        if (halved && page.At(1, 15))
            return;
        if (kind == "AR" && fieldChoice && half == '2' && (page.At(0, 8) || page.At(0, 9))
            && PageCursor::IsBlank(page.Beside(1))) {
            page.MoveTo(kNameRow, kNameColumn);
            return;
        }
        StepOverDigits(page, 1, kind != "AS" && kind != "MD");
        return;
    }
    const bool firstValueCells = page.At(1, 5) || page.At(2, 5);
    bool special = false;
    if (kind == "AS" || kind == "MD")
        special = firstValueCells || page.At(3, 5);
    else if (kind == "PI")
        special = half == '1' && firstValueCells;
    else if (kind == "AR")
        special = (half == '1' && (firstValueCells || page.At(3, 5))) || (half == '2' && page.At(3, 5));
    else if (kind == "MX")
        special = !PageCursor::IsDigitOrPoint(page.Beside(-1)) && firstValueCells;
    if (special)
        page.Step(-1);
    else if (kind == "AR" && fieldChoice && half == '2' && page.At(kNameRow, kNameColumn))
        page.MoveTo(0, 9);
    else if (kind == "AR" && fieldChoice && half != '1' && half != '2' && page.At(0, 15))
        page.MoveTo(kNameRow, kNameColumn);
    else if (PageCursor::IsDigitOrPoint(page.Beside(-1)))
        page.Step(-1);
    else if (fieldChoice && half == '1' && page.At(1, 15) && kind != "AR")
        page.MoveTo(1, 9);
    else if (fieldChoice && kind == "AR" && page.At(1, 15))
        page.MoveTo(1, 9);
    else
        return;
    if (kind != "AS" && kind != "MD")
        page.PassPoint(step);
    const bool skipsFixed = kind == "PI" || (kind == "AR" && v.m_nLcdCursor % 64 != kNameColumn);
    if (skipsFixed)
        panel.SkipFixedCells();
}

} // namespace

namespace LeftRightMoves {

void MoveOnEditPage(CLadderRelayPanel& panel, CQM5LADDERView& v, bool right)
{
    const bool fieldChoice = v.m_nPanelEdit == kFieldChoice;
    PageCursor page(v, fieldChoice ? v.m_nLcdTopLine * PageCursor::kColumns : 0);
    const char first = page.Char(kNameRow, 12);
    const char letter = page.Char(kNameRow, 13);
    if (fieldChoice && v.m_bPanelShift && v.m_bAltField) {
        const int number = HexDigitValue(page.Char(kNameRow, 14)) * 16 + HexDigitValue(page.Char(kNameRow, 15));
        panel.BuildBlockEditPage(first, letter, number);
        if (right && v.m_nLcdCursor % 64 != kNameColumn)
            panel.SkipFixedCells();
        return;
    }
    const std::string kind = KindOf(page);
    if (kind == "R")
        MoveOnClockPage(v, page, right);
    else if (kind == "T")
        MoveOnTimerPage(page, right, fieldChoice);
    else if (kind == "MU")
        MoveOnMultiplierPage(page, right, fieldChoice);
    else if (kind == "C" || kind == "G" || kind.size() == 2)
        MoveOnValuePage(panel, v, page, kind, right, fieldChoice);
    if (kind == "T" && !right && !fieldChoice)
        panel.SkipFixedCells();
}

} // namespace LeftRightMoves
