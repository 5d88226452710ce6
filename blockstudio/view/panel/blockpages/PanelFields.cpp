// The panel keys' view of a block page: a field's value read back from its
// glyphs, and the cursor moved onto a cell the keys may change.
#include "view/panel/CBlockRelayPanel.h"

#include "view/panel/blockpages/WeekdayWord.h"
#include "view/panel/blockpages/ClockCells.h"
#include "view/panel/blockpages/LcdTextCells.h"
#include "view/panel/blockpages/TimerCells.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

namespace {

// Lets the panel keys work on a page that has already been drawn. One method turns the glyphs at a
// field's key cell back into a number, and the other moves the cursor off cells that hold nothing
// to step. Both read the panel's cells, so the page must be written before either is called. The
// block is consulted for its type, a timer's time bases and a clock's mode.
const int kLineCells = CPanelState::kLineCells;
const int kPageCells = CPanelState::kVisibleCells;
const int kCursorHome = 13;
const int kLastLeftColumn = 7;

bool IsWeekdayMode(int mode)
{
    // In these modes the clock page has weekday words among its fields; in other modes its fields
    // are read as two-digit numbers.
    return mode == 0 || mode == 1 || mode == CRTC::kSecondsMode;
}

bool IsWeekdayCell(const CRTC& clock, int cell)
{
    // The cells compared are the last letters of the weekday words, so the reader takes the letter
    // before as well.
    if (clock.m_nMode == CRTC::kSecondsMode)
        return cell == ClockCells::kSecWeekdayEnd;
    return cell == ClockCells::kOnWeekdayEnd || cell == ClockCells::kOffWeekdayEnd;
}

// The data link's operand letter: I 1, X 2, Q 3, Y 4, M 5, N 6.
int LinkKindOfLetter(char letter)
{
    static const char kLetters[] = "IXQYMN";
    for (int k = 0; kLetters[k]; ++k)
        if (kLetters[k] == letter)
            return k + 1;
    // Zero is no kind at all here, since the letters count from 1.
    return 0;
}

// The shift's operand letter: Q 0, Y 1, M 2, N 3.
int ShiftKindOfLetter(char letter)
{
    static const char kLetters[] = "QYMN";
    for (int k = 0; kLetters[k]; ++k)
        if (kLetters[k] == letter)
            return k;
    // Zero is also the answer for 'Q', so a caller cannot tell an unknown letter from the first
    // kind.
    return 0;
}

// The cursor stops on digits, '-', '/' and the marks below the blank.
bool PassesOver(int glyph)
{
    // The comparison relies on the order of the glyph codes: digits, '-' and '/' must stay below
    // the colon.
    return glyph == LcdGlyph::Blank || glyph == LcdGlyph::Point || glyph >= LcdGlyph::Colon;
}

} // namespace

int CBlockRelayPanel::GetPanelFieldValue(CItemBase* block, int cell)
{
    // Cell 0 is refused along with cells off the page; two-cell fields also read the cell before
    // the one given.
    if (!block || cell < 1 || cell >= kPageCells)
        return 0;
    const auto glyph = [this](int c) { return m_Panel.LcdCell(c); };
    const auto digit = [&glyph](int c) { return glyph(c) - LcdGlyph::FirstDigit; };
    // The cell given is the units digit: '1' at 36 and '2' at 37 read as 12 for cell 37.
    const auto twoDecimals = [&digit](int c) { return 10 * digit(c - 1) + digit(c); };
    const auto letter = [&glyph](int c) { return GlyphToChar(glyph(c)); };
    const auto hex = [&glyph](int c) { return GlyphToHexValue(glyph(c)); };
    switch (block->m_nType) {
    case BlockType::DataLink:
        if (cell == DataLinkCells::kKind)
            return LinkKindOfLetter(letter(cell));
        if (cell == DataLinkCells::kLocalFirstEnd)
            return twoDecimals(cell);
        // This field is keyed by its tens digit at 40, so the read is moved to the units digit at
        // 41.
        if (cell == DataLinkCells::kRemoteFirst)
            return twoDecimals(DataLinkCells::kRemoteFirstEnd);
        return digit(cell);
    case BlockType::Shift:
        if (cell == ShiftCells::kKind)
            return ShiftKindOfLetter(letter(cell));
        return cell == ShiftCells::kCount ? digit(cell) : 0;
    case BlockType::Timer:
        // The time base is drawn as a unit word, which has no digit to read, so it comes from the
        // block. Other timer cells give the one digit under the cursor.
        if (const auto* timer = dynamic_cast<const CTimer*>(block)) {
            if (cell == TimerCells::kBase)
                return timer->m_nTimeBase1;
            if (cell == TimerCells::kBase2)
                return timer->m_nTimeBase2;
        }
        return hex(cell);
    case BlockType::Hmi:
    case BlockType::Pwm:
    case BlockType::Counter:
    case BlockType::AnalogCompare:
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp:
        return hex(cell);
    case BlockType::Rtc: {
        const auto* clock = dynamic_cast<const CRTC*>(block);
        if (!clock)
            return 0;
        // Every number of the page has two digits: year, month, day, hour,
        // minute and second.
        if (IsWeekdayMode(clock->m_nMode) && IsWeekdayCell(*clock, cell))
            return WeekdayOfWord(letter(cell - 1), letter(cell));
        return twoDecimals(cell);
    }
    default:
        return 0;
    }
}

void CBlockRelayPanel::SnapPanelCursor()
{
    // This is a reference, so each step below moves the panel's own cursor.
    int& cursor = m_Panel.LcdCursor();
    if (cursor < 0 || cursor >= CPanelState::kBufferCells || cursor % kPageCells == kCursorHome)
        return;
    const int start = cursor;
    // The number of steps is bounded because a line may have nothing to stop on.
    for (int step = 0; step < kLineCells; ++step) {
        if (!PassesOver(m_Panel.LcdCell(cursor)))
            return;
        // The left half moves right and the right half moves left, so the cursor never leaves its
        // line. From column 3, with the first digit at column 6, it stops at 6. With no stop on
        // the way it swings between columns 7 and 8 until the steps run out.
        const int column = cursor % kLineCells;
        cursor += column <= kLastLeftColumn ? 1 : -1;
    }
    // No cell to stop on was found, so the cursor goes back to where it began.
    cursor = start;
}
