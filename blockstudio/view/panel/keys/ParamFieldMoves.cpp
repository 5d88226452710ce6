// Left and Right on a block parameter page and on the data-register page:
// the block selector at cell 0 steps through the blocks with pages; on the
// page itself the cursor moves along the digits of a value and from field
// to field, over the decimal point.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CRTC.h"
#include "diagram/PanelSetupSettings.h"
#include "hmi/LcdGlyphCodes.h"
#include "view/panel/blockpages/LcdTextCells.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

const int kFieldSelected = 2;
const int kFirstPage = 296;
const int kSecondPage = 297;
// Cells run line by line, 16 to a line, so 63 is 3 * 16 + 15, the last cell of the fourth line.
// The bare cell numbers below read the same way: 37 is the third line, column 5 counted from 0.
const int kPageMarkCell = 63;
const int kLineCells = CPanelState::kLineCells;
const int kFirstLetterGlyph = 312;
const int kModbusRegisterLetter = 315;   // 'D' of DR01

bool IsDigit(int glyph)
{
    // Relies on the ten digit glyphs having consecutive codes.
    return glyph >= LcdGlyph::FirstDigit && glyph <= LcdGlyph::FirstDigit + 9;
}

bool IsDigitOrPoint(int glyph)
{
    return IsDigit(glyph) || glyph == LcdGlyph::Point;
}

bool IsAnyOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The cursor's moves on one page, with the page's cells at hand.
class FieldMover {
public:
    // Binds m_cursor to the panel's own cursor, so a move shows in the panel at once and nothing
    // has to be written back.
    FieldMover(CPanelState& panel, int right) : m_cursor(panel.LcdCursor()), m_right(right), m_panel(panel) {}

    int Cell(int c) const { return m_panel.LcdCell(c); }
    int Step() const { return m_right ? 1 : -1; }
    int Neighbour() const { return Cell(m_cursor + Step()); }
    bool PageOne() const { return Cell(kPageMarkCell) == kFirstPage; }
    bool PageTwo() const { return Cell(kPageMarkCell) == kSecondPage; }
    void Move(int cells) { m_cursor += cells; }
    void To(int cell) { m_cursor = cell; }
    // One step further when the cursor landed on the point.
    void SkipPoint()
    {
        // Looks at the cell once and steps in the direction of the key, so Left and Right both
        // come out on the digit beyond the point.
        if (Cell(m_cursor) == LcdGlyph::Point)
            m_cursor += Step();
    }
    // Along a value's digits: one step when the neighbour is a digit or the
    // point; true when it moved.
    bool AlongDigits()
    {
        // Reads the cell beside the cursor without a check of its own. The callers return at cell
        // 0 first, so Left does not look before the first cell.
        if (!IsDigitOrPoint(Neighbour()))
            return false;
        m_cursor += Step();
        return true;
    }
    // The moves of the counter and comparator pages, shared by others.
    void AlongValue()
    {
        if (m_cursor == 0)
            return;
        // With the cursor on the 2 of 12.50, Right first lands on the point and SkipPoint then
        // carries it to the 5.
        AlongDigits();
        SkipPoint();
    }
    // From one of `from` to the matching cell of `to`.
    bool Map(std::initializer_list<int> from, std::initializer_list<int> to)
    {
        // The lists pair up by position and the search ends at the first match. This matters where
        // a target is also a source: with 37 to 40 and 40 to 43, a cursor on 37 stops at 40.
        auto f = from.begin();
        auto t = to.begin();
        for (; f != from.end() && t != to.end(); ++f, ++t)
            if (m_cursor == *f) {
                m_cursor = *t;
                return true;
            }
        return false;
    }

    int& m_cursor;
    const int m_right;

private:
    CPanelState& m_panel;
};

void MovePwm(FieldMover& m)
{
    const int c = m.m_cursor;
    if (!m.m_right) {
        // Left goes down to 37 and 53 here; MoveParamFieldCursor then snaps the cursor if it
        // landed on a blank or a letter.
        if ((c >= 38 && c <= 41) || (c >= 54 && c <= 57))
            m.Move(-1);
        return;
    }
    // Right steps first and takes the step back when the new cell is blank, so the cursor stays on
    // the last filled cell.
    if ((c >= 36 && c <= 40) || (c >= 52 && c <= 56)) {
        m.Move(1);
        if (m.Cell(m.m_cursor) == LcdGlyph::Blank)
            m.Move(-1);
    }
}

void MoveTimer(FieldMover& m)
{
    const int c = m.m_cursor;
    if (!m.m_right) {
        if ((c >= 37 && c <= 40) || (c >= 52 && c <= 56)) {
            // Accepts the glyph codes from the point up to the digit 9 as one range.
            if (m.Cell(c - 1) >= LcdGlyph::Point && m.Cell(c - 1) <= LcdGlyph::FirstDigit + 9)
                m.Move(-1);
        } else if (c == 41 || c == 57) {
            // From the unit cell back into the value: 41 goes to 40, and on to 39 when 40 is
            // blank.
            m.Move(-1);
            if (m.Cell(m.m_cursor) == LcdGlyph::Blank)
                m.Move(-1);
        }
    } else if ((c >= 36 && c <= 39) || (c >= 51 && c <= 55)) {
        // The gap lies between the value and its unit. From 39 with cell 40 blank, Right jumps to
        // 41; in the lower field 55 jumps over 56 to 57.
        const int unitGap = c <= 39 ? 40 : 56;
        if (IsDigitOrPoint(m.Cell(c + 1)))
            m.Move(1);
        else if (c == unitGap - 1 && m.Cell(unitGap) == LcdGlyph::Blank)
            m.To(unitGap + 1);
    } else if (c == 40 || c == 56) {
        m.Move(1);
    }
    m.SkipPoint();
}

// The clock block's fields by the page its mode shows: the weekday page
// (mode 1; mode 0 keeps its cursor), the date page (modes 2, 4 and above)
// and the seconds page (mode 3).
void MoveClock(FieldMover& m, int mode)
{
    // The outermost stops have no entry in the lists, so the cursor stays there instead of
    // wrapping: Right on 43 or 59 does nothing.
    if (mode == 1) {
        if (m.m_right)
            m.Map({37, 40, 53, 56}, {40, 43, 56, 59});
        else
            m.Map({43, 40, 59, 56}, {40, 37, 56, 53});
    } else if (mode == CRTC::kSecondsMode) {
        if (m.m_right)
            m.Map({50, 53, 56}, {53, 56, 59});
        else
            m.Map({59, 56, 53}, {56, 53, 50});
    } else if (mode != 0) {
        // The same stops as in mode 1 with one more in front of each line, 36 and 52. Right runs
        // 36, 37, 40, 43.
        if (m.m_right)
            m.Map({36, 52, 37, 40, 53, 56}, {37, 53, 40, 43, 56, 59});
        else
            m.Map({37, 53, 43, 40, 59, 56}, {36, 52, 40, 37, 56, 53});
    }
}

// The data link's fields as its page shows them: the station choice, the
// count, the operand letter, the first local and, for a chosen group, the
// first remote number.
void MoveDataLink(FieldMover& m, CLink& link, int editState, int cellValue)
{
    using namespace DataLinkCells;
    if (editState == kFieldSelected) {
        if (!m.m_right) {
            m.Map({kLocalFirstEnd}, {kKind});
        } else if (m.Map({kKind}, {kLocalFirstEnd})) {
            // The family is stored when Right leaves the letter, and not on other moves. The value
            // counts from 1 and the family from 0, so 1 is stored as 0.
            link.m_nFamily = cellValue - 1;
        }
        return;
    }
    if (editState != 0)
        return;
    // For Right, the second Map is tried only when the first found nothing. Otherwise one key
    // press could go from the letter to the first local and straight on to the remote number.
    if (!m.m_right)
        m.Map({kCount, kLocalFirstEnd, kRemoteFirst}, {kDirection, kKind, kLocalFirstEnd});
    else if (!m.Map({kDirection, kKind}, {kCount, kLocalFirstEnd}) && link.m_nMode == 1)
        m.Map({kLocalFirstEnd}, {kRemoteFirst});
}

void MoveArithmetic(FieldMover& m)
{
    if (m.m_cursor == 0)
        return;
    // From these three cells Left steps back even if the cell before holds no digit, where
    // AlongDigits would refuse.
    if (!m.m_right && IsAnyOf(m.m_cursor, {21, 37, 53}))
        m.Move(-1);
    else
        m.AlongDigits();
}

void MovePid(FieldMover& m, bool multiplexer)
{
    const int c = m.m_cursor;
    if (c == 0)
        return;
    // Cell 31 is the last stop to the right, so Right leaves the cursor there.
    if (m.m_right) {
        if (c != 31)
            m.AlongValue();
        return;
    }
    // AlongDigits moves the cursor as it answers, so its empty branch means the move is done. The
    // later branches are tried only when no digit or point lay to the left; from 31 on page one
    // that leads back to 25.
    if (!multiplexer && m.PageOne() && (c == 21 || c == 37))
        m.Move(-1);
    else if (m.AlongDigits())
        ;
    else if (m.PageOne() && c == 31)
        m.To(25);
    else if (multiplexer && (c == 21 || c == 37))
        m.Move(-1);
    m.SkipPoint();
}

void MoveRamp(FieldMover& m)
{
    const int c = m.m_cursor;
    if (c == 0 || (m.m_right && c == 31))
        return;
    if (m.m_right) {
        // At the end of the digits, a blank ahead sends the cursor to the line's last field: from
        // 24 or 25 to 31 on page one, from 8 or 9 to 13 on page two.
        if (m.AlongDigits())
            ;
        else if (m.PageOne() && (c == 24 || c == 25) && m.Cell(c + 1) == LcdGlyph::Blank)
            m.To(31);
        else if (m.PageTwo() && (c == 8 || c == 9) && m.Cell(c + 1) == LcdGlyph::Blank)
            m.To(13);
        m.SkipPoint();
        return;
    }
    // The fixed jumps come before AlongDigits, so on page two 13 goes to 9 whatever cell 12 shows.
    if (m.PageOne() && IsAnyOf(c, {21, 37, 53}))
        m.Move(-1);
    else if (m.PageTwo() && (c == 13 || c == 53))
        m.To(c == 13 ? 9 : 52);
    else if (!m.AlongDigits() && c == 31)
        m.To(25);
    m.SkipPoint();
}

void MoveModbus(FieldMover& m)
{
    if (m.m_right) {
        // Left mirrors these moves except from 38: it goes on to 37 only when cell 36 shows the
        // register letter, and otherwise stays.
        m.Map({20, 36, 37, 38, 54}, {21, 37, 38, 39, 55});
    } else if (!m.Map({21, 37, 39, 55}, {20, 36, 38, 54}) && m.m_cursor == 38
               && m.Cell(36) == kModbusRegisterLetter) {
        m.To(37);
    }
}

} // namespace

// False when the key ends without a repaint.
bool CBlockRelayPanel::MoveOnBlockParamPage(int right)
{
    if (!m_pPanelItem)
        return false;
    CPanelState& panel = m_Panel;
    // At cell 0 the keys change the block, unless the page was opened from the program, where the
    // block is fixed.
    if (panel.LcdCursor() == 0 && !m_bParamFromProgram) {
        StepParamBlockList(right);
        // The next block starts at its first page.
        if (right)
            panel.LcdCell(kPageMarkCell) = LcdGlyph::Blank;
        BuildBlockParamPage(m_pPanelItem, -1, -1);
        // Right is finished here and asks for no repaint; Left goes on to the cursor move and
        // returns true.
        if (right)
            return false;
    }
    MoveParamFieldCursor(right);
    // Reloaded after the move, for the field the cursor is on now. MoveDataLink still needs the
    // old value during the move, so this can't come earlier.
    if (m_nPanelEditState == kFieldSelected)
        m_nPanelCellValue = GetPanelFieldValue(m_pPanelItem, panel.LcdCursor());
    return true;
}

void CBlockRelayPanel::StepParamBlockList(int forward)
{
    // An empty list would make the remainder below divide by zero.
    if (m_anParamBlocks.empty())
        return;
    const int count = int(m_anParamBlocks.size());
    // Adding count keeps a step back from going negative: with 5 blocks at position 0, -1 % 5 is
    // -1, plus 5 gives 4, the last block.
    m_nParamBlockPos = ((m_nParamBlockPos + (forward ? 1 : -1)) % count + count) % count;
    const int index = m_anParamBlocks[m_nParamBlockPos];
    // An index outside the program's items keeps the block shown so far.
    if (index >= 0 && index < int(m_program.m_Items.m_items.size()))
        m_pPanelItem = m_program.m_Items.m_items[index];
}

void CBlockRelayPanel::MoveParamFieldCursor(int right)
{
    CPanelState& panel = m_Panel;
    FieldMover m(panel, right);
    // Needs m_pPanelItem set; MoveOnBlockParamPage checks it before calling.
    CItemBase& block = *m_pPanelItem;
    switch (block.m_nType) {
    case BlockType::Pwm:
        MovePwm(m);
        if (!right && (m.Cell(m.m_cursor) == LcdGlyph::Blank || m.Cell(m.m_cursor) >= kFirstLetterGlyph))
            SnapPanelCursor();
        break;
    case BlockType::Shift:
        if (right)
            m.Map({38, 39}, {39, 40});
        else
            m.Map({39, 40}, {38, 39});
        break;
    case BlockType::DataLink:
        if (auto* link = dynamic_cast<CLink*>(&block))
            MoveDataLink(m, *link, m_nPanelEditState, m_nPanelCellValue);
        break;
    case BlockType::Timer:
        MoveTimer(m);
        break;
    case BlockType::Counter:
    case BlockType::AnalogCompare:
        m.AlongValue();
        break;
    case BlockType::Rtc:
        if (const auto* clock = dynamic_cast<const CRTC*>(&block))
            MoveClock(m, clock->m_nMode);
        break;
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
        MoveArithmetic(m);
        break;
    case BlockType::Pid:
        MovePid(m, false);
        // Cell 0 is the block selector, not a value, so it is left out of the snapping.
        if (m.m_cursor != 0 && !right)
            SnapPanelCursor();
        break;
    case BlockType::Multiplexer:
        MovePid(m, true);
        break;
    case BlockType::Ramp:
        MoveRamp(m);
        // Column 13 of the first line is a stop of its own on page two, so the cursor is not
        // snapped away from it.
        if (!right && m.m_cursor != 0 && m.m_cursor % 64 != 13)
            SnapPanelCursor();
        break;
    case BlockType::Modbus:
        MoveModbus(m);
        break;
    default:
        break;
    }
}

// The data-register list: in a register's value, or, once a register is
// chosen, along its digits.
void CBlockRelayPanel::MoveOnDataRegisterPage(int right)
{
    CPanelState& panel = m_Panel;
    int& cursor = panel.LcdCursor();
    // The first cell of the cursor's line: cursor 24 gives 16, and column 8.
    const int r = cursor / kLineCells * kLineCells;
    const int column = cursor % kLineCells;
    const bool isSigned = m_program.m_SysSettings.m_nValues[SWM_SIGNED_VALUES] != 0;
    if (m_nPanelEditState == 0) {
        // A blank in column 10 marks a line whose value stands in columns 8 and 9; otherwise it
        // takes columns 6 to 10, with column 5 in front when values are signed.
        const bool shortLine = panel.LcdCell(r + 10) == LcdGlyph::Blank;
        if (!right) {
            // Left ends at column 3 on both kinds of line: 9, 8, 3 on a short one, and 10 down to
            // 6, then 5 if signed, then 3 on a long one.
            if (shortLine)
                cursor = column == 9 ? cursor - 1 : column == 8 ? r + 3 : cursor;
            else if (column >= 7 && column <= 10)
                --cursor;
            else if (column == 6)
                cursor = isSigned ? cursor - 1 : r + 3;
            else if (column == 5)
                cursor = r + 3;
        } else if (shortLine) {
            cursor = column == 3 ? r + 8 : column == 8 ? cursor + 1 : cursor;
        } else if (column >= 5 && column <= 9) {
            ++cursor;
        } else if (column == 3) {
            cursor = r + (isSigned ? 5 : 6);
        }
        return;
    }
    // A digit in column 6 means a full-width value, so the cursor runs freely over columns 5 to
    // 10. Otherwise it moves only onto a neighbouring digit, and the column tests keep it on its
    // line.
    if (IsDigit(panel.LcdCell(r + 6))) {
        if (!right && column >= 6 && column <= 10)
            --cursor;
        else if (right && column >= 5 && column <= 9)
            ++cursor;
    } else if (!right && column > 0 && IsDigit(panel.LcdCell(cursor - 1))) {
        --cursor;
    } else if (right && column < kLineCells - 1 && IsDigit(panel.LcdCell(cursor + 1))) {
        ++cursor;
    }
}
