// Up and Down on the block parameter page while browsing: the cursor moves
// between the page's fields by the block's type and mode, turning the page
// of the two-page blocks; a page opened from program editing never sends it
// back to the block selector in cell 0.
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CPWM.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/blockpages/PageCells.h"
#include "view/panel/blockpages/ProgramPageSymbols.h"

#include <cctype>

namespace {

const int kLine = 16;
const int kPageOneMark = 296;
const int kPageTwoMark = 297;
const int kNoMove = -1;
const int kLastLineCells = 16;
const int kTimeBase = 41;
const int kTimeBase2 = 57;

// Where the cursor goes, and whether the page turns first.
struct ParamMove {
    // kNoMove keeps the cursor where it is.
    int cell;
    bool otherPage;
};

// The state a key press starts from. The cursor is a copy, so the move functions only work out a
// target from the old position; MoveParamCursor applies it.
struct PageContext {
    int type;
    int mode;
    int cursor;
    bool up;
    bool fromProgram;
    bool cellZeroIsBlock;
};

int Line(int cell)
{
    return cell / kLine;
}

bool Between(int cell, int first, int last)
{
    return cell >= first && cell <= last;
}

ParamMove Stay()
{
    return {kNoMove, false};
}

ParamMove To(int cell)
{
    return {cell, false};
}

ParamMove Turn(int cell)
{
    return {cell, true};
}

// L ? cell : 0, the rule of the last field of a page.
ParamMove BackTo(const PageContext& c, int cell)
{
    // A page opened from program editing wraps to one of its own fields; otherwise the key leads
    // on to cell 0.
    return To(c.fromProgram ? cell : 0);
}

ParamMove PwmMove(const PageContext& c)
{
    const int line = Line(c.cursor);
    if (c.mode == 2) {
        if (line == 2)
            return To(c.cursor + kLine);
        return line == 3 ? To(c.cursor - kLine) : Stay();
    }
    if (c.cursor == 21)
        return To(c.up ? 53 : 37);
    if (line == 2)
        return To(c.up ? 21 : c.cursor + kLine);
    if (line == 3)
        return To(c.up ? c.cursor - kLine : 21);
    return Stay();
}

ParamMove TimerMove(const PageContext& c)
{
    const int cell = c.cursor;
    if (c.mode == 7)
        return Stay();
    if (c.mode == 6) {
        if (cell == 0)
            return To(c.up ? 52 : 36);
        if (Between(cell, 36, 40))
            return c.up ? (c.fromProgram ? To(cell + kLine) : To(0)) : To(cell + kLine);
        if (Between(cell, 52, 56))
            return c.up ? To(36) : BackTo(c, 36);
        if (c.up && cell == kTimeBase2)
            return To(kTimeBase);
        if (!c.up && cell == kTimeBase)
            return To(kTimeBase2);
        return Stay();
    }
    if (cell == 0)
        return To(36);
    if (Between(cell, 36, 40))
        return BackTo(c, 36);
    if (c.up && cell == kTimeBase2)
        return To(kTimeBase);
    if (!c.up && cell == kTimeBase)
        return To(kTimeBase2);
    return Stay();
}

// Mode 7 has two values, starting at 20 and 36, and passes through both before wrapping. Other
// modes, except the fixed mode 8, have just the one at 36, so both keys do the same.
ParamMove CounterMove(const PageContext& c)
{
    const int cell = c.cursor;
    if (c.mode == 8)
        return Stay();
    if (c.mode == 7) {
        if (cell == 0)
            return To(c.up ? 36 : 20);
        if (Between(cell, 20, 25))
            return c.up ? BackTo(c, 36) : To(36);
        if (Between(cell, 36, 41))
            return c.up ? To(20) : BackTo(c, 20);
        return Stay();
    }
    if (cell == 0)
        return To(36);
    return Between(cell, 36, 41) ? BackTo(c, 36) : Stay();
}

ParamMove ClockMove(const PageContext& c)
{
    const int cell = c.cursor;
    const int line = Line(cell);
    if (c.mode >= 4)
        return Stay();
    if (c.mode == 3)
        return cell == 0 ? To(51) : BackTo(c, 51);
    // Mode 2 starts one column further left than modes below it, on both lines.
    const int top = c.mode == 2 ? 52 : 53;
    const int bottom = c.mode == 2 ? 36 : 37;
    if (c.up) {
        if (cell == 0)
            return To(top);
        if (line == 3)
            return To(cell - kLine);
        return line == 2 ? BackTo(c, top) : Stay();
    }
    if (cell == 0)
        return To(bottom);
    const bool steps = cell == 37 || cell == 40 || cell == 43 || (c.mode == 2 && cell == 36);
    return steps ? To(cell + kLine) : BackTo(c, bottom);
}

ParamMove CompareMove(const PageContext& c)
{
    const int cell = c.cursor;
    const int line = Line(cell);
    if (c.mode >= 3) {
        if (cell == 0)
            return To(20);
        return line == 1 ? To(cell + 2 * kLine) : BackTo(c, 20);
    }
    if (c.up) {
        if (cell == 0)
            return To(52);
        return line == 1 ? BackTo(c, 52) : To(cell - kLine);
    }
    if (cell == 0)
        return To(20);
    return line == 3 ? BackTo(c, 20) : To(cell + kLine);
}

// The same round as three-line compare pages, one column further right: 21, 37, 53.
ParamMove ArithmeticMove(const PageContext& c)
{
    const int cell = c.cursor;
    const int line = Line(cell);
    if (c.up) {
        if (cell == 0)
            return To(53);
        return line == 1 ? BackTo(c, 53) : To(cell - kLine);
    }
    if (cell == 0)
        return To(21);
    return line == 3 ? BackTo(c, 21) : To(cell + kLine);
}

// PID, MX and AR: two pages, cell 31 a field of its own on line 1.
ParamMove TwoPageMove(const PageContext& c, bool pageOne)
{
    const int cell = c.cursor;
    const int line = Line(cell);
    const int type = c.type;
    if (!c.up) {
        if (cell == 0)
            return To(21);
        if (cell == 31)
            return To(37);
        const int lastStepping = type == BlockType::Multiplexer ? 1 : 2;
        if (line >= 1 && line <= lastStepping)
            return To(cell + kLine);
        if (type == BlockType::Ramp)
            return Turn(0);
        return c.fromProgram ? To(21) : Turn(0);
    }
    const int top = type == BlockType::Multiplexer ? 37 : 53;
    // Up from cell 0 enters the other page at its bottom field.
    if (cell == 0)
        return Turn(top);
    if (line != 1)
        return To(cell - kLine);
    switch (type) {
    case BlockType::Pid:
        if (c.fromProgram)
            return To(top);
        return c.cellZeroIsBlock ? To(0) : Stay();
    case BlockType::Multiplexer: return BackTo(c, top);
    default:
        if (pageOne)
            return To(0);
        return c.cellZeroIsBlock ? To(0) : To(cell - kLine);
    }
}

// Down takes 21, 39, 55, 0 when cell 40 shows a D, and 21, 37, 55, 0 when it doesn't.
ParamMove ModbusMove(const PageContext& c, bool dataCell)
{
    const int cell = c.cursor;
    if (c.up) {
        if (cell == 0)
            return To(55);
        if (cell == 54 || cell == 55 || cell == 36 || cell == 37)
            return To(cell - kLine);
        if (cell == 38 || cell == 39)
            return To(21);
        return cell == 20 || cell == 21 ? To(0) : Stay();
    }
    if (cell == 20 || cell == 21)
        return To(dataCell ? 39 : cell + kLine);
    if (cell == 38 || cell == 39)
        return To(cell + kLine);
    if (cell == 36 || cell == 37)
        return To(55);
    if (cell == 54 || cell == 55)
        return To(0);
    return cell == 0 ? To(21) : Stay();
}

// A block that isn't a CPWM counts as kind 1 and so gets the round of three stops.
int PwmMode(const CItemBase& block)
{
    const auto* pwm = dynamic_cast<const CPWM*>(&block);
    return pwm ? pwm->m_nKind : 1;
}

bool IsDigitPointOrMinus(int glyph)
{
    return (glyph >= LcdGlyph::FirstDigit && glyph <= LcdGlyph::FirstDigit + 9) || glyph == LcdGlyph::Point
        || glyph == LcdGlyph::Minus;
}

} // namespace

// Needs a current panel item, which is dereferenced at once. The target is worked out from the
// page as it stands; then the page turns, the cursor is placed, and settling comes last because it
// reads the glyphs of the page now shown.
void CBlockRelayPanel::MoveParamCursor(int up)
{
    CPanelState& panel = m_Panel;
    int& cursor = panel.LcdCursor();
    const CItemBase& block = *m_pPanelItem;
    const int type = block.m_nType;
    // Any glyph other than the page-two mark counts as page one.
    const bool pageOne = panel.LcdCell(PageCells::kPageMark) != kPageTwoMark;
    PageContext context{type, ProgramPageMode(block), cursor, up != 0, m_bParamFromProgram != 0,
                        GlyphToChar(panel.LcdCell(0)) == 'B'};
    ParamMove move = Stay();
    switch (type) {
    // This type and the next two have two stops each, so the direction of the key doesn't matter.
    case BlockType::DataRegister: move = To(cursor != 0 ? 0 : 42); break;
    case BlockType::DataLink: move = To(cursor >= 24 ? 17 : 26); break;
    case BlockType::Shift: move = To(Between(cursor, 38, 40) ? 54 : 38); break;
    // For this type the mode taken from ProgramPageMode is replaced by the block's own kind.
    case BlockType::Pwm: context.mode = PwmMode(block); move = PwmMove(context); break;
    case BlockType::Timer: move = TimerMove(context); break;
    case BlockType::Counter: move = CounterMove(context); break;
    case BlockType::Rtc: move = ClockMove(context); break;
    case BlockType::AnalogCompare: move = CompareMove(context); break;
    case BlockType::AddSubtract:
    case BlockType::MulDiv: move = ArithmeticMove(context); break;
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp: move = TwoPageMove(context, pageOne); break;
    case BlockType::Modbus: move = ModbusMove(context, GlyphToChar(panel.LcdCell(40)) == 'D'); break;
    default: break;
    }
    if (move.otherPage)
        FlipParamPage(pageOne ? kPageTwoMark : kPageOneMark);
    if (move.cell != kNoMove && move.cell >= 0 && move.cell < CPanelState::kVisibleCells)
        cursor = move.cell;
    // Runs even when no move was made, so the cursor can still shift within its line.
    SettleParamCursor(up);
}

// After a move the cursor comes to rest on the field's value.
void CBlockRelayPanel::SettleParamCursor(int up)
{
    CPanelState& panel = m_Panel;
    int& cursor = panel.LcdCursor();
    const int type = m_pPanelItem->m_nType;
    if (type == BlockType::Pwm) {
        const int glyph = panel.LcdCell(cursor);
        const bool letter = std::isalpha(static_cast<unsigned char>(GlyphToChar(glyph))) != 0;
        // Down may rest on a letter, Up may not; a blank is left in either case.
        if (glyph == LcdGlyph::Blank || (up && letter))
            SnapPanelCursor();
    } else if (type == BlockType::Timer) {
        // The walk below accepts a point as a resting place, so Down has to step past it first.
        if (!up && panel.LcdCell(cursor) == LcdGlyph::Point)
            ++cursor;
        const int column = cursor % kLine;
        // Without the exceptions, a letter in cell 41 would send the cursor left into the value.
        if (column != 0 && cursor != kTimeBase && cursor != kTimeBase2) {
            for (int step = 0; step < kLastLineCells && !IsDigitPointOrMinus(panel.LcdCell(cursor)); ++step) {
                // The walk heads for the middle of the line from either side and ends at column 7
                // or 8 at the latest, even if no digit is found. From column 4 it tries 5, 6 and
                // 7; from column 15 it needs seven steps at most.
                const int now = cursor % kLine;
                if (now == 7 || now == 8)
                    break;
                cursor += now < 7 ? 1 : -1;
            }
        }
    } else if (type == BlockType::Counter || type == BlockType::AnalogCompare || type == BlockType::AddSubtract
               || type == BlockType::MulDiv || type == BlockType::Pid || type == BlockType::Multiplexer
               || type == BlockType::Ramp) {
        // Cell 0 is a stop in its own right, so the cursor isn't snapped away from it.
        if (cursor != 0)
            SnapPanelCursor();
    }
}

void CBlockRelayPanel::FlipParamPage(int mark)
{
    // The mark is set before the page is rebuilt, and the next key press reads it back to tell
    // which page is shown.
    m_Panel.LcdCell(PageCells::kPageMark) = mark;
    BuildBlockParamPage(m_pPanelItem, -1, -1);
}
