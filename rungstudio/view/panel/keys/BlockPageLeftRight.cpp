// Left and Right on the element pages drawn as a block (the LCD program
// editor's element page and the parameter list): by the element's kind,
// the cursor goes over its values' digits and to and from its name.
#include "view/panel/keys/LeftRightMoves.h"

#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/keys/PageCursor.h"

#include <string>

namespace {

const int kFieldChoice = 3;
const int kParamListPage = 2;
const int kNameRow = 2;
const int kNameColumn = 13;
const int kBoxSide = 371;

struct BlockPage {
    PageCursor& cursor;
    bool right;
    bool fieldChoice;
    bool listPage;
    // The name is reached in field choice on the parameter list only.
    bool NameReachable() const { return fieldChoice && listPage; }
    int Step() const { return right ? 1 : -1; }
    void ToName() { cursor.MoveTo(kNameRow, kNameColumn); }
    bool AtName() const { return cursor.At(kNameRow, kNameColumn); }
};

bool IsBlankOrLetter(int glyph)
{
    return PageCursor::IsBlank(glyph) || PageCursor::IsLetter(glyph);
}

void MoveOnRegister(BlockPage& p, bool signedValues)
{
    PageCursor& c = p.cursor;
    const bool operand = PageCursor::IsBlank(c.Glyph(2, 10));
    if (operand) {
        if (p.right ? c.At(2, 8) : c.At(2, 9))
            c.Step(p.Step());
        return;
    }
    const int first = signedValues ? 5 : 6;
    if (p.right ? c.AtRowOf(2, first, 9) : c.AtRowOf(2, first + 1, 10))
        c.Step(p.Step());
}

void MoveOnTimer(BlockPage& p)
{
    PageCursor& c = p.cursor;
    if (p.right) {
        if (c.AtRowOf(2, 4, 7)) {
            if (PageCursor::IsBlank(c.Beside(1))) {
                if (p.NameReachable())
                    p.ToName();
                return;
            }
            c.Step(c.Beside(1) == LcdGlyph::Point ? 2 : 1);
        } else if (c.At(2, 8) && (c.Char(2, 9) == 'S' || c.Char(2, 9) == 'M')) {
            p.ToName();
        } else if ((c.At(2, 9) || c.At(2, 10)) && p.NameReachable() && PageCursor::IsBlank(c.Beside(1))) {
            p.ToName();
        } else if (c.At(3, 0) || c.At(3, 1)) {
            c.Step(1);
        }
        return;
    }
    const bool inValue = c.AtRowOf(2, 5, 8) || (c.At(2, 4) && PageCursor::IsNumberGlyph(c.Glyph(2, 3)));
    if (inValue) {
        const int left = c.Beside(-1);
        if (!IsBlankOrLetter(left) && left != kBoxSide) {
            c.Step(-1);
            c.PassPoint(-1);
        }
    } else if (c.At(2, 10)) {
        c.MoveTo(2, PageCursor::IsBlank(c.Glyph(2, 7)) ? 6 : 7);
        if (PageCursor::IsBlank(c.Beside(0)))
            c.Step(-2);
    } else if (p.AtName()) {
        c.MoveTo(2, PageCursor::IsBlank(c.Glyph(2, 8)) ? 7 : 8);
    } else if ((c.At(3, 1) || c.At(3, 2)) && !PageCursor::IsBlank(c.Beside(-1))) {
        c.Step(-1);
    }
}

void MoveOnShiftRegister(BlockPage& p)
{
    PageCursor& c = p.cursor;
    if (p.right) {
        if (c.At(2, 0) || c.At(2, 1) || c.At(2, 4) || c.At(2, 5))
            c.Step(1);
        else if (c.At(2, 2) && p.fieldChoice)
            c.MoveTo(2, 4);
        else if (c.At(2, 6) && p.NameReachable())
            p.ToName();
        return;
    }
    if (c.At(2, 1) || c.At(2, 2) || c.At(2, 5) || c.At(2, 6))
        c.Step(-1);
    else if (c.At(2, 4) && p.fieldChoice)
        c.MoveTo(2, 2);
    else if (p.AtName() && p.listPage)
        c.MoveTo(2, 6);
}

void MoveOnHmiElement(BlockPage& p)
{
    if (!p.NameReachable())
        return;
    if (p.right && p.cursor.At(0, 4))
        p.ToName();
    else if (!p.right && p.AtName())
        p.cursor.MoveTo(0, 4);
}

void MoveOnDataLink(BlockPage& p)
{
    PageCursor& c = p.cursor;
    if (p.right) {
        if (c.At(1, 2) && p.fieldChoice)
            c.MoveTo(1, 4);
        else if (c.At(1, 4) || c.At(1, 5))
            c.Step(1);
        return;
    }
    if (c.At(1, 4) && p.fieldChoice)
        c.MoveTo(1, 2);
    else if (c.At(1, 5) || c.At(1, 6))
        c.Step(-1);
}

// The clock's mode digit decides which values its first line shows.
void MoveOnClock(BlockPage& p)
{
    PageCursor& c = p.cursor;
    const char mode = c.Char(1, 2);
    const bool dates = mode == '3';
    if (p.right) {
        if (c.At(0, 5))
            c.MoveTo(0, dates ? 6 : 8);
        else if (c.At(0, 6))
            c.MoveTo(0, dates ? 8 : 9);
        else if (c.At(0, 8) && dates)
            c.MoveTo(0, 9);
        else if (c.At(2, 6) || c.At(3, 6))
            c.Step(3);
        else if (c.At(2, 9) && p.NameReachable())
            p.ToName();
        return;
    }
    if (c.At(0, 8))
        c.MoveTo(0, dates ? 6 : 5);
    else if ((c.At(0, 6) || c.At(0, 9)) && dates)
        c.Step(-1);
    else if (c.At(2, 9) || (c.At(3, 9) && mode != '4'))
        c.Step(-3);
    else if (p.AtName() && p.listPage)
        c.MoveTo(2, 9);
    else if (p.AtName() && mode != '0')
        c.Step(-2);
}

void MoveOnMultiplier(BlockPage& p)
{
    PageCursor& c = p.cursor;
    const bool register_ = c.Char(2, 5) == 'D';
    if (p.right) {
        if (c.At(1, 7) || c.At(2, 7) || c.At(3, 7) || ((c.At(2, 5) || c.At(2, 6)) && !register_))
            c.Step(1);
        else if (c.At(2, 8) && p.NameReachable() && PageCursor::IsBlank(c.Beside(1)))
            p.ToName();
        return;
    }
    if (c.At(1, 8) || c.At(2, 8) || c.At(3, 8) || ((c.At(2, 6) || c.At(2, 7)) && !register_))
        c.Step(-1);
    else if (p.AtName())
        c.MoveTo(2, 8);
}

// Each of the comparator's three rows by its own first value cell: a value
// dd.dd, or an operand whose number alone is edited.
void MoveOnComparator(BlockPage& p)
{
    PageCursor& c = p.cursor;
    const int row = c.Row();
    const int column = c.Column();
    if (p.AtName()) {
        const char mode = c.Char(0, 4);
        if (!p.right && p.fieldChoice && mode >= '1' && mode <= '3')
            c.MoveTo(2, PageCursor::IsBlank(c.Glyph(2, 9)) ? 8 : 9);
        return;
    }
    if (row < 1 || row > 3 || column < 5 || column > 9)
        return;
    const bool value = PageCursor::IsDigit(c.Glyph(row, 5));
    if (p.right) {
        if (row == 2 && p.listPage && (column == 8 || column == 9) && IsBlankOrLetter(c.Beside(1)))
            p.ToName();
        else if (value && column == 6)
            c.MoveTo(row, 8);
        else if (value ? column == 5 || column == 7 || column == 8 : column == 7)
            c.Step(1);
        return;
    }
    if (value && column == 8)
        c.MoveTo(row, 6);
    else if (value ? column == 6 || column == 9 : column == 8)
        c.Step(-1);
}

} // namespace

namespace LeftRightMoves {

void MoveOnBlockPage(CLadderRelayPanel&, CQM5LADDERView& v, bool right)
{
    PageCursor cursor(v, v.m_bListPage ? 0 : v.m_nLcdTopLine * PageCursor::kColumns);
    BlockPage page{cursor, right, v.m_nPanelEdit == kFieldChoice, v.m_nPanelPage == kParamListPage};
    const char kind = cursor.Char(kNameRow, 13);
    const char first = cursor.Char(kNameRow, 12);
    const bool twoLetters = first == 'A' || first == 'M' || first == 'P' || first == 'D';
    if (kind == ' ' && cursor.Char(2, 0) == 'D' && cursor.Char(2, 1) == 'R')
        MoveOnRegister(page, v.m_bSignedValues != 0);
    else if (kind == 'T')
        MoveOnTimer(page);
    else if (kind == 'S' && first != 'A')
        MoveOnShiftRegister(page);
    else if (kind == 'H')
        MoveOnHmiElement(page);
    else if (kind == 'L')
        MoveOnDataLink(page);
    else if (kind == 'R' && !twoLetters)
        MoveOnClock(page);
    else if (kind == 'U' && first == 'M')
        MoveOnMultiplier(page);
    else if (kind == 'G')
        MoveOnComparator(page);
}

} // namespace LeftRightMoves
