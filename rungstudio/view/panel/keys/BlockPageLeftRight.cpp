// Left and Right on the element pages drawn as a block (the LCD program
// editor's element page and the parameter list): by the element's kind,
// the cursor goes over its values' digits and to and from its name.
#include "view/panel/keys/BlockPageLeftRight.h"

#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/keys/LeftRightMoves.h"

#include <string>
#include <vector>

using ElementFields::Field;
using S = ElementFields::Step;

namespace {

const int kFieldChoice = 3;
const int kParamListPage = 2;
const int kNameRow = 2;
const int kBoxSide = 371;
const int kPageCells = 64;
// The box's left side: the fields left of it belong to the inputs.
const int kBoxColumn = 3;

bool IsValueStep(S step)
{
    return step == S::Value || ElementFields::HasSignCell(step);
}

const Field* FindField(ElementFields::FieldList fields, S step, int row)
{
    for (const Field& field : fields)
        if (field.step == step && field.row == row)
            return &field;
    return nullptr;
}

} // namespace

void BlockPage::ToName()
{
    for (const Field& field : fields)
        if (field.step == S::Name)
            cursor.MoveTo(field.row, field.first);
}

bool BlockPage::AtName() const
{
    for (const Field& field : fields)
        if (field.step == S::Name)
            return cursor.At(field.row, field.first);
    return false;
}

bool BlockPage::ValueIn(int row, BlockValue* value) const
{
    for (const Field& field : fields) {
        if (field.row != row || !IsValueStep(field.step) || field.first <= kBoxColumn)
            continue;
        const int lead = ElementFields::HasSignCell(field.step) ? field.first + 1 : field.first;
        *value = {row, lead - 1, lead, lead + 4, lead + 5};
        return true;
    }
    return false;
}

bool BlockPage::ShowsNumber(const BlockValue& value) const
{
    return PageCursor::IsNumberGlyph(cursor.Glyph(value.row, value.lead + 1));
}

int BlockPage::LeftCellOf(int row) const
{
    for (const Field& field : fields)
        if (field.row == row && field.last < kBoxColumn)
            return field.last;
    return -1;
}

const Field* BlockPage::InputIn(int row) const
{
    return FindField(fields, S::Input, row);
}

const Field* BlockPage::ErrorOutput() const
{
    const Field* operand = FindField(fields, S::Operand, 1);
    return operand && operand->first > kBoxColumn ? operand : nullptr;
}

bool BlockPage::InsideFor(const Field& field) const
{
    if (cursor.Row() != field.row)
        return false;
    const int column = cursor.Column();
    return right ? column >= field.first && column < field.last : column > field.first && column <= field.last;
}

void BlockPage::StepUnlessBlank()
{
    if (!PageCursor::IsBlank(cursor.Beside(Step())))
        cursor.Step(Step());
}

void BlockPage::SkipFixedCells()
{
    view.m_nCursorGlyph = view.m_anLcdGlyph[view.m_nLcdCursor];
    panel.SkipFixedCells();
}

void BlockPage::PassBlanksAndLetters()
{
    const auto cell = [this] { return cursor.Row() * PageCursor::kColumns + cursor.Column(); };
    const int end = right ? kPageCells - 1 : 0;
    while (cell() != end && PageCursor::IsBlankOrLetter(cursor.Beside(0)))
        cursor.Step(Step());
}

namespace {

const Field& FieldOf(const BlockPage& p, S step)
{
    return ElementFields::FieldOf(p.fields, step);
}

// The register's value: its sign cell (a stop with signed values only) and
// five digits, or an operand whose number alone is edited.
void MoveOnRegister(BlockPage& p, bool signedValues)
{
    PageCursor& c = p.cursor;
    const Field& value = FieldOf(p, S::DataRegister);
    const int row = value.row;
    const bool operand = PageCursor::IsBlank(c.Glyph(row, value.last));
    if (operand) {
        const int numberFirst = value.last - 2;
        if (c.At(row, p.right ? numberFirst : numberFirst + 1))
            c.Step(p.Step());
        return;
    }
    const int first = signedValues ? value.first : value.first + 1;
    if (p.right ? c.AtRowOf(row, first, value.last - 1) : c.AtRowOf(row, first + 1, value.last))
        c.Step(p.Step());
}

// The timer's preset (its point passed), its unit after it, the name on
// the parameter list, and its second input.
void MoveOnTimer(BlockPage& p)
{
    PageCursor& c = p.cursor;
    const Field& preset = FieldOf(p, S::Value);
    const Field& input = FieldOf(p, S::Input);
    const int row = preset.row;
    const int unit = preset.last + 1;
    if (p.right) {
        if (c.AtRowOf(row, preset.first, preset.last - 1)) {
            if (PageCursor::IsBlank(c.Beside(1))) {
                if (p.NameReachable())
                    p.ToName();
                return;
            }
            c.Step(c.Beside(1) == LcdGlyph::Point ? 2 : 1);
        } else if (c.At(row, preset.last) && (c.Char(row, unit) == 'S' || c.Char(row, unit) == 'M')) {
            p.ToName();
        } else if ((c.At(row, unit) || c.At(row, unit + 1)) && p.NameReachable() && PageCursor::IsBlank(c.Beside(1))) {
            p.ToName();
        } else if (p.InsideFor(input)) {
            c.Step(1);
        }
        return;
    }
    const bool fromBox = c.At(row, preset.first) && PageCursor::IsNumberGlyph(c.Glyph(row, preset.first - 1));
    if (c.AtRowOf(row, preset.first + 1, preset.last) || fromBox) {
        const int left = c.Beside(-1);
        if (!PageCursor::IsBlankOrLetter(left) && left != kBoxSide) {
            c.Step(-1);
            c.PassPoint(-1);
        }
    } else if (c.At(row, unit + 1)) {
        c.MoveTo(row, PageCursor::IsBlank(c.Glyph(row, preset.last - 1)) ? preset.last - 2 : preset.last - 1);
        if (PageCursor::IsBlank(c.Beside(0)))
            c.Step(-2);
    } else if (p.AtName()) {
        c.MoveTo(row, PageCursor::IsBlank(c.Glyph(row, preset.last)) ? preset.last - 1 : preset.last);
    } else if (p.InsideFor(input) && !PageCursor::IsBlank(c.Beside(-1))) {
        c.Step(-1);
    }
}

// Three fields in a row: Right goes from the first's last cell to the
// second and on over the third's cells, Left back; the first's own cells
// move in field choice only where asked.
void MoveOverFieldsInRow(BlockPage& p, const Field& from, const Field& family, const Field& first)
{
    PageCursor& c = p.cursor;
    if (p.InsideFor(first) || (p.right && c.At(family.row, family.first))) {
        c.Step(p.Step());
    } else if (!p.right && c.At(first.row, first.first)) {
        c.MoveTo(family.row, family.first);
    } else if (p.fieldChoice && c.At(p.right ? from.row : family.row, p.right ? from.last : family.first)) {
        if (p.right)
            c.MoveTo(family.row, family.first);
        else
            c.MoveTo(from.row, from.last);
    }
}

// The shift register's input, its outputs' family and first number, and
// on the parameter list the name after them.
void MoveOnShiftRegister(BlockPage& p)
{
    PageCursor& c = p.cursor;
    const Field& input = FieldOf(p, S::Input);
    const Field& outputs = FieldOf(p, S::ShiftFirst);
    if (p.InsideFor(input)) {
        c.Step(p.Step());
    } else if (p.right && c.At(outputs.row, outputs.last)) {
        if (p.NameReachable())
            p.ToName();
    } else if (!p.right && p.AtName()) {
        if (p.listPage)
            c.MoveTo(outputs.row, outputs.last);
    } else {
        MoveOverFieldsInRow(p, input, FieldOf(p, S::ShiftFamily), outputs);
    }
}

// The HMI element's mode and, on the parameter list, its name.
void MoveOnHmiElement(BlockPage& p)
{
    if (!p.NameReachable())
        return;
    const Field& mode = FieldOf(p, S::Mode);
    if (p.right && p.cursor.At(mode.row, mode.first))
        p.ToName();
    else if (!p.right && p.AtName())
        p.cursor.MoveTo(mode.row, mode.first);
}

// The data link's word count, its local family and first number.
void MoveOnDataLink(BlockPage& p)
{
    MoveOverFieldsInRow(p, FieldOf(p, S::LinkCount), FieldOf(p, S::LinkFamily), FieldOf(p, S::LinkFirst));
}

// The fields of a row by their cells, each once (the clock's fields
// change their meaning, not their cells, with the mode).
std::vector<const Field*> FieldsInRow(const BlockPage& p, int row)
{
    std::vector<const Field*> cells;
    for (const Field& field : p.fields)
        if (field.row == row && (cells.empty() || cells.back()->first != field.first))
            cells.push_back(&field);
    return cells;
}

// The clock's mode digit decides which values its first row shows: by
// date each digit pair, else two week days; the times' rows jump between
// their two-digit values.
void MoveOnClock(BlockPage& p)
{
    PageCursor& c = p.cursor;
    const Field& modeField = FieldOf(p, S::Mode);
    const char mode = c.Char(modeField.row, modeField.first);
    const bool dates = mode == '3';
    const std::vector<const Field*> days = FieldsInRow(p, 0);
    const std::vector<const Field*> onTimes = FieldsInRow(p, 2);
    const std::vector<const Field*> offTimes = FieldsInRow(p, 3);
    const Field& from = *days[0];
    const Field& to = *days[1];
    if (p.right) {
        if (c.At(0, from.first))
            c.MoveTo(0, dates ? from.last : to.first);
        else if (c.At(0, from.last))
            c.MoveTo(0, dates ? to.first : to.last);
        else if (c.At(0, to.first) && dates)
            c.MoveTo(0, to.last);
        else if (c.At(2, onTimes[0]->last))
            c.MoveTo(2, onTimes[1]->last);
        else if (c.At(3, offTimes[0]->last))
            c.MoveTo(3, offTimes[1]->last);
        else if (c.At(2, onTimes[1]->last) && p.NameReachable())
            p.ToName();
        return;
    }
    if (c.At(0, to.first))
        c.MoveTo(0, dates ? from.last : from.first);
    else if ((c.At(0, from.last) || c.At(0, to.last)) && dates)
        c.Step(-1);
    else if (c.At(2, onTimes[1]->last))
        c.MoveTo(2, onTimes[0]->last);
    else if (c.At(3, offTimes[1]->last) && mode != '4')
        c.MoveTo(3, offTimes[0]->last);
    else if (p.AtName() && p.listPage)
        c.MoveTo(2, onTimes[1]->last);
    else if (p.AtName() && mode != '0')
        c.Step(-2);
}

// The data-link exchange: its station's two digits, the register
// address's four (only the number of a data register named there), the
// data register's number, and the name on the parameter list.
void MoveOnMultiplier(BlockPage& p)
{
    PageCursor& c = p.cursor;
    const Field& stationHigh = FieldOf(p, S::Digit);
    const Field& address = *FindField(p.fields, S::HexDigits, 2);
    const Field& data = FieldOf(p, S::Operand);
    const bool register_ = c.Char(address.row, address.first) == 'D';
    const int numberFirst = address.last - 1;
    if (p.right) {
        const bool inAddress = p.InsideFor(address) && (!register_ || c.Column() >= numberFirst);
        if (c.At(stationHigh.row, stationHigh.first) || inAddress || c.At(data.row, numberFirst))
            c.Step(1);
        else if (c.At(address.row, address.last) && p.NameReachable() && PageCursor::IsBlank(c.Beside(1)))
            p.ToName();
        return;
    }
    const bool inAddress = p.InsideFor(address) && (!register_ || c.Column() == address.last);
    if (c.At(stationHigh.row, stationHigh.first + 1) || inAddress || c.At(data.row, data.last))
        c.Step(-1);
    else if (p.AtName())
        c.MoveTo(address.row, address.last);
}

// Each of the comparator's three rows by its own first value cell: a value
// dd.dd, or an operand whose number alone is edited.
void MoveOnComparator(BlockPage& p)
{
    PageCursor& c = p.cursor;
    const int row = c.Row();
    const int column = c.Column();
    if (p.AtName()) {
        const Field& modeField = FieldOf(p, S::Mode);
        const char mode = c.Char(modeField.row, modeField.first);
        BlockValue second{};
        if (!p.right && p.fieldChoice && mode >= '1' && mode <= '3' && p.ValueIn(2, &second))
            c.MoveTo(2, PageCursor::IsBlank(c.Glyph(2, second.last)) ? second.last - 1 : second.last);
        return;
    }
    BlockValue value{};
    if (!p.ValueIn(row, &value) || column < value.lead || column > value.last)
        return;
    const bool number = PageCursor::IsDigit(c.Glyph(row, value.lead));
    const int point = value.lead + 2;
    if (p.right) {
        const bool lastTwo = column == value.last - 1 || column == value.last;
        if (row == 2 && p.listPage && lastTwo && PageCursor::IsBlankOrLetter(c.Beside(1)))
            p.ToName();
        else if (number && column == point - 1)
            c.MoveTo(row, point + 1);
        else if (number ? column == value.lead || column == point || column == point + 1 : column == point)
            c.Step(1);
        return;
    }
    if (number && column == point + 1)
        c.MoveTo(row, point - 1);
    else if (number ? column == point - 1 || column == value.last : column == point + 1)
        c.Step(-1);
}

} // namespace

namespace LeftRightMoves {

void MoveOnBlockPage(CLadderRelayPanel& panel, CQM5LADDERView& v, bool right)
{
    using namespace BlockValueMoves;
    PageCursor cursor(v, v.m_bListPage ? 0 : v.m_nLcdTopLine * PageCursor::kColumns);
    char kind = cursor.Char(kNameRow, 13);
    const char first = cursor.Char(kNameRow, 12);
    const bool twoLetters = first == 'A' || first == 'M' || first == 'P' || first == 'D';
    char prefix = twoLetters ? first : ' ';
    const bool dataRegister = kind == ' ' && cursor.Char(2, 0) == 'D' && cursor.Char(2, 1) == 'R';
    if (dataRegister)
        prefix = 'D', kind = 'R';
    BlockPage page{panel, v, cursor, ElementFields::BlockFields(prefix, kind), right, v.m_nPanelEdit == kFieldChoice,
                   v.m_nPanelPage == kParamListPage};
    const std::string name = twoLetters ? std::string{prefix, kind} : std::string(1, kind);
    if (dataRegister)
        MoveOnRegister(page, v.m_bSignedValues != 0);
    else if (name == "T")
        MoveOnTimer(page);
    else if (name == "C")
        MoveOnCounter(page);
    else if (name == "S")
        MoveOnShiftRegister(page);
    else if (name == "H")
        MoveOnHmiElement(page);
    else if (name == "L")
        MoveOnDataLink(page);
    else if (name == "R")
        MoveOnClock(page);
    else if (name == "MU")
        MoveOnMultiplier(page);
    else if (name == "G")
        MoveOnComparator(page);
    else if (name == "AS" || name == "MD")
        MoveOnArithmetic(page);
    else if (name == "PI")
        MoveOnPid(page);
    else if (name == "AR")
        MoveOnRamp(page);
    else if (name == "MX")
        MoveOnMultiplexer(page);
}

} // namespace LeftRightMoves
