// Left and Right on the labelled element page: the cursor goes over the
// digits of the values (passing a value's point), by the element's kind;
// the clock element jumps between its two-digit values.
#include "view/panel/keys/LeftRightMoves.h"

#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/elements/ElementFields.h"
#include "view/panel/keys/PageCursor.h"

#include "protocol/HexDigits.h"

#include <string>

namespace {

const int kFieldChoice = 3;
const int kNameRow = 0;
const int kNameColumn = 13;
// The page's half shown (PI, AR, MX) in the last cell of the four lines.
const int kHalfRow = 3;
const int kHalfColumn = 15;
// The label before a value's '=', and the element number's low digit.
const int kLabelColumn = 1;
const int kNumberLowColumn = 15;

using ElementFields::Field;
using ElementFields::Step;

// The cursor off a cell that cannot be edited, from the cell the key
// reached (whose glyph the cursor now keeps).
void SkipFixedCells(CLadderRelayPanel& panel, CQM5LADDERView& v)
{
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    panel.SkipFixedCells();
}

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
    const bool inValue =
        right ? page.AtRowOf(2, 4, 7) || page.AtRowOf(3, 3, 7) : page.AtRowOf(2, 5, 8) || page.AtRowOf(3, 4, 8);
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

// The labelled page's cells as its field table places them: the name,
// the choice digit of PI's and MX's first row, and each row's value.
struct ValuePage {
    CLadderRelayPanel& panel;
    CQM5LADDERView& view;
    PageCursor& cursor;
    const std::string& kind;
    bool fieldChoice;
    ElementFields::FieldList fields;

    bool Is(const char* other) const { return kind == other; }
    char Half() const { return cursor.Char(kHalfRow, kHalfColumn); }
    const Field* Find(Step step, int row) const
    {
        for (const Field& field : fields)
            if (field.step == step && (row < 0 || field.row == row))
                return &field;
        return nullptr;
    }
    bool AtField(const Field* field) const { return field && cursor.At(field->row, field->first); }
    bool AtName() const { return AtField(Find(Step::Name, -1)); }
    void ToName()
    {
        const Field* name = Find(Step::Name, -1);
        cursor.MoveTo(name->row, name->first);
    }
    bool AtChoice() const { return AtField(Find(Step::Digit, 1)); }
    // A row's value behind its sign cell.
    const Field* ValueOf(int row) const
    {
        for (const Field& field : fields)
            if (field.row == row && field.first > kLabelColumn && ElementFields::HasSignCell(field.step))
                return &field;
        return nullptr;
    }
    bool AtFirstDigit(int fromRow, int toRow) const
    {
        for (int row = fromRow; row <= toRow; ++row) {
            const Field* value = ValueOf(row);
            if (value && cursor.At(row, value->first + 1))
                return true;
        }
        return false;
    }
    // The fifth digit of the row's value.
    void ToLastDigit(int row)
    {
        if (const Field* value = ValueOf(row))
            cursor.MoveTo(row, value->first + 5);
    }
};

void RightOnValuePage(ValuePage& p)
{
    PageCursor& page = p.cursor;
    if (p.AtName() || p.AtChoice())
        return;
    const bool endOfRow0 = page.At(0, 8) || page.At(0, 9);
    if (p.Is("AR") && p.fieldChoice && p.Half() == '2' && endOfRow0 && PageCursor::IsBlank(page.Beside(1))) {
        p.ToName();
        return;
    }
    StepOverDigits(page, 1, !p.Is("AS") && !p.Is("MD"));
}

// Left's own cells by kind, each one cell left whatever its neighbour.
bool LeftFromOwnCell(const ValuePage& p)
{
    const PageCursor& page = p.cursor;
    const char half = p.Half();
    if (p.Is("AS") || p.Is("MD"))
        return p.AtFirstDigit(1, 3);
    if (p.Is("PI"))
        return half == '1' && p.AtFirstDigit(1, 2);
    if (p.Is("AR"))
        return (half == '1' && p.AtFirstDigit(1, 3)) || (half == '2' && p.AtFirstDigit(3, 3));
    if (p.Is("MX") && !p.fieldChoice)
        return page.At(1, kLabelColumn) || page.At(2, kLabelColumn);
    if (p.Is("MX"))
        return !PageCursor::IsDigitOrPoint(page.Beside(-1)) && p.AtFirstDigit(1, 2);
    return false;
}

// The ramp's moves to its name in field choice: on its second half from
// the name to the first row's value, from the number to the name.
bool LeftOnRampsName(ValuePage& p)
{
    if (!p.fieldChoice || !p.Is("AR"))
        return false;
    if (p.Half() == '2' && p.AtName())
        p.ToLastDigit(0);
    else if (p.cursor.At(kNameRow, kNumberLowColumn))
        p.ToName();
    else
        return false;
    return true;
}

// Left by the kind's own cells, over a value's digits, and from the
// choice digit to the first row's last digit; false when nothing moves.
bool MoveLeft(ValuePage& p)
{
    PageCursor& page = p.cursor;
    if (LeftFromOwnCell(p)) {
        page.Step(-1);
        return true;
    }
    if (LeftOnRampsName(p))
        return true;
    if (PageCursor::IsDigitOrPoint(page.Beside(-1))) {
        page.Step(-1);
        return true;
    }
    if (p.fieldChoice && p.Half() == '1' && p.AtChoice()) {
        p.ToLastDigit(1);
        return true;
    }
    return false;
}

// The value kinds (C, G, AS, MD) and the kinds with two halves (PI, AR,
// MX): over the digits of the values, the name left alone.
void MoveOnValuePage(ValuePage& p, bool right)
{
    if (right) {
        RightOnValuePage(p);
        return;
    }
    if ((p.AtName() && !p.Is("AR")) || !MoveLeft(p))
        return;
    if (!p.Is("AS") && !p.Is("MD"))
        p.cursor.PassPoint(-1);
    const bool skipsFixed = p.Is("PI") || (p.Is("AR") && p.view.m_nLcdCursor % 64 != kNameColumn);
    if (skipsFixed)
        SkipFixedCells(p.panel, p.view);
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
            SkipFixedCells(panel, v);
        return;
    }
    const std::string kind = KindOf(page);
    const char prefix = kind.size() == 2 ? kind[0] : ' ';
    ValuePage values{panel, v, page, kind, fieldChoice, ElementFields::LabelledFields(prefix, kind.back())};
    if (kind == "R")
        MoveOnClockPage(v, page, right);
    else if (kind == "T")
        MoveOnTimerPage(page, right, fieldChoice);
    else if (kind == "MU")
        MoveOnMultiplierPage(page, right, fieldChoice);
    else if (kind == "C" || kind == "G" || kind.size() == 2)
        MoveOnValuePage(values, right);
    if (kind == "T" && !right && !fieldChoice)
        SkipFixedCells(panel, v);
}

} // namespace LeftRightMoves
