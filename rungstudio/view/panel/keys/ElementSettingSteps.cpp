// Up and Down on an element page's setting fields: the mode digit, the
// timer's time base and unit, the PWM set and output, the ranges of data
// links and of the shift register, and the clock's days, times and dates.
#include "view/panel/keys/ElementPageView.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/PanelCells.h"
#include "view/panel/elements/BlockPageCells.h"
#include "view/panel/elements/BlockPageKinds.h"
#include "view/panel/elements/ElementPageGlyphs.h"

#include "protocol/RelayCalendar.h"

#include <cstring>

using ElementFields::Field;
using ElementFields::Step;
using PanelCells::DigitGlyph;
using PanelCells::HexGlyph;
using PanelCells::IsDigitGlyph;

namespace {

constexpr int kSmallCompareTop = 5;
constexpr int kPwmSets = 8;
constexpr int kLinkWordStep = 8;
// The link's first word takes the values 1, 9, 17 and so on up to 57, eight places in all.
constexpr int kLastLinkWord = 57;
constexpr int kLongestRange = 8;
constexpr int kHours = 24;
constexpr int kMinutes = 60;
constexpr int kMonths = 12;

// Moves a value by one within low to top, both included, and goes round at the ends: with 1 to 12,
// up from 12 gives 1 and down from 1 gives 12.
int Wrapped(int value, int low, int top, bool up)
{
    if (up)
        return value >= top ? low : value + 1;
    return value <= low ? top : value - 1;
}

// Uses the cursor's buffer index directly, without the page origin. Steps write through the
// reference, so the new glyph is on the LCD at once.
int& CursorCell(const ElementPageView& page)
{
    return page.view.m_anLcdGlyph[page.view.m_nLcdCursor];
}

int DigitAt(const ElementPageView& page, int row, int column)
{
    const int glyph = page.At(row, column);
    // A cell without a digit counts as 0, so a blank followed by 5 reads as 5 in TwoDigits.
    return IsDigitGlyph(glyph) ? glyph - LcdGlyph::FirstDigit : 0;
}

int TwoDigits(const ElementPageView& page, int row, int column)
{
    return DigitAt(page, row, column) * 10 + DigitAt(page, row, column + 1);
}

void PutTwoDigits(const ElementPageView& page, int row, int column, int value)
{
    // The second remainder keeps the tens a single digit if a value passes 99: 123 is shown as 23.
    page.At(row, column) = DigitGlyph(value / 10 % 10);
    page.At(row, column + 1) = DigitGlyph(value % 10);
}

int HexAt(const ElementPageView& page, int row, int column)
{
    // Operand numbers are shown in hex, so the cells 1 and F give 31; PutHex is the inverse for 0
    // to 255.
    return GlyphToHexValue(page.At(row, column)) * 16 + GlyphToHexValue(page.At(row, column + 1));
}

void PutHex(const ElementPageView& page, int row, int column, int value)
{
    page.At(row, column) = HexGlyph(value >> 4 & 0x0F);
    page.At(row, column + 1) = HexGlyph(value & 0x0F);
}

void PutText(const ElementPageView& page, int row, int column, const char* text)
{
    for (int i = 0; text[i]; ++i)
        page.At(row, column + i) = CharToGlyph(text[i]);
}

// ---- Mode ---------------------------------------------------------------

// The kind letter ShowModeTemplate knows the page by; 0 for a kind whose
// mode leaves the page's values as they are.
char TemplateKind(const ElementPageView& page)
{
    // The two-letter kinds share the letter R, so the prefix tells them apart: A gives 'A', a
    // blank gives 'R', and the data register gets no template.
    if (page.kind == 'R')
        return page.prefix == 'A' ? 'A' : page.prefix == ' ' ? 'R' : 0;
    return std::strchr("TCGLP", page.kind) ? page.kind : 0;
}

void StepMode(const ElementPageView& page, const Field& field, bool up)
{
    // The compact model leaves the mode of kind P as it is.
    if (page.kind == 'P' && page.Compact())
        return;
    int& glyph = CursorCell(page);
    if (!IsDigitGlyph(glyph))
        return;
    // The compact model ends the mode of kind G at 5, whatever top the field table gives, so up
    // from 5 goes back to field.low.
    const int top = page.kind == 'G' && page.Compact() ? kSmallCompareTop : field.top;
    const int mode = Wrapped(glyph - LcdGlyph::FirstDigit, field.low, top, up);
    glyph = DigitGlyph(mode);
    page.view.m_bModeChanged = 1;
    // Kinds without a template keep the values on the page; just the digit and the changed flag
    // are set for them.
    if (const char kind = TemplateKind(page))
        page.panel.ShowModeTemplate(kind, mode);
}

// ---- Timer --------------------------------------------------------------

// The preset's four digits in their order, or false when it shows an
// operand.
bool PresetDigits(const ElementPageView& page, int digits[4])
{
    // The five cells hold four digits and one point or blank. A letter, or a fifth digit, means
    // that this is not a plain number, and the caller then leaves the cells alone.
    int count = 0;
    for (int column = 4; column <= 8; ++column) {
        const int glyph = page.At(2, column);
        if (glyph == LcdGlyph::Point || glyph == LcdGlyph::Blank)
            continue;
        if (!IsDigitGlyph(glyph) || count == 4)
            return false;
        digits[count++] = glyph - LcdGlyph::FirstDigit;
    }
    return count == 4;
}

// The preset written again for a time base (1 dd.dd, 2 ddd.d, 3 and 4
// dddd) with its unit.
void PutPreset(const ElementPageView& page, int base, bool minutes)
{
    int digits[4];
    if (PresetDigits(page, digits)) {
        // The digits keep their order and only the point moves, so the time itself changes scale:
        // 1234 becomes 12.34 for base 1, 123.4 for base 2 and 1234 with a blank in column 8 for
        // bases 3 and 4.
        const int point = base == 1 ? 6 : base == 2 ? 7 : -1;
        int next = 0;
        for (int column = 4; column <= 8; ++column)
            page.At(2, column) = column == point ? LcdGlyph::Point : next < 4 ? DigitGlyph(digits[next++]) : LcdGlyph::Blank;
    }
    // The unit is written even when the preset shows an operand, whose cells stay as they are.
    PutText(page, 2, 9, minutes ? "Min" : "Sec");
}

void StepTimeBase(const ElementPageView& page, bool up)
{
    int& glyph = CursorCell(page);
    if (!IsDigitGlyph(glyph))
        return;
    const int base = Wrapped(glyph - LcdGlyph::FirstDigit, 1, 4, up);
    glyph = DigitGlyph(base);
    // Base 4 is the one counted in minutes; the other three show seconds.
    PutPreset(page, base, base == 4);
}

// The labelled page's unit cycle: dd.dd Sec, ddd.d Sec, dddd Sec, dddd Min.
void StepTimeUnit(const ElementPageView& page, bool up)
{
    // Without a base digit on this page the form is worked out from the point's column and the
    // unit's first letter. Neither a point nor an M means whole seconds, form 2.
    int form = 2;
    if (page.At(2, 6) == LcdGlyph::Point)
        form = 0;
    else if (page.At(2, 7) == LcdGlyph::Point)
        form = 1;
    else if (GlyphToChar(page.At(2, 9)) == 'M')
        form = 3;
    const int next = Wrapped(form, 0, 3, up);
    // Form n stands for time base n + 1. From 123.4 Sec, form 1, up gives form 2, which is base 3
    // and shows 1234 Sec.
    PutPreset(page, next == 3 ? 4 : next + 1, next == 3);
}

// ---- PWM ----------------------------------------------------------------

void StepPwmSet(const ElementPageView& page, bool up)
{
    int& glyph = CursorCell(page);
    if (!IsDigitGlyph(glyph))
        return;
    const int set = Wrapped(glyph - LcdGlyph::FirstDigit, 1, kPwmSets, up);
    glyph = DigitGlyph(set);
    // The set digit above has already changed by now; without a record for this element number the
    // values on the page simply stay.
    const int high = GlyphToHexValue(page.At(2, 14));
    const int low = GlyphToHexValue(page.At(2, 15));
    const BYTE* record = page.view.m_PwmTable.Record(high * 16 + low);
    if (!record)
        return;
    BlockPageCells cells(&page.At(0, 0));
    // The value cells are cleared first so that no glyph of the former set remains beside the new
    // values.
    for (int row = 2; row <= 3; ++row)
        for (int column = 5; column <= 9; ++column)
            cells.At(row, column) = LcdGlyph::Blank;
    BlockPageKinds::PutPwmSetValues(cells, record, set);
}

void TogglePwmOutput(const ElementPageView& page)
{
    int& glyph = CursorCell(page);
    // With just two outputs the direction does not matter: 1 becomes 2, and whatever else the cell
    // holds becomes 1.
    glyph = DigitGlyph(glyph == DigitGlyph(1) ? 2 : 1);
}

// ---- Data links and the shift register ------------------------------------

// The last operand number of a family a range may reach; 0 for none.
int LastOfFamily(char family, bool compact)
{
    // The limits are hex operand numbers as the page shows them: 0x0C is 12 and 0x3F is 63. The
    // compact model ends M and N at 0x0F.
    switch (family) {
    case 'I':
    case 'X':
    case 'Y': return 0x0C;
    case 'Q': return 0x08;
    case 'M':
    case 'N': return compact ? 0x0F : 0x3F;
    default: return 0;
    }
}

// The count of a range from `first`: 1 up to 8 and to the family's end.
int StepCount(int count, int first, int last, bool up)
{
    // Example: M from 0x3C with last 0x3F leaves room for 4, so up from 4 gives 1, while from 0x01
    // the limit is 8. An unknown family has last 0, and the lower bound of 1 keeps Wrapped's range
    // from being empty.
    int top = last - first + 1;
    if (top > kLongestRange)
        top = kLongestRange;
    if (top < 1)
        top = 1;
    return Wrapped(count, 1, top, up);
}

char NextFamily(const char* cycle, char family, bool up)
{
    const char* place = std::strchr(cycle, family);
    const int count = int(std::strlen(cycle));
    // strchr also finds the terminating zero, so family 0 has to be tested apart. A letter outside
    // the cycle starts again at its first letter.
    if (!place || family == 0)
        return cycle[0];
    const int index = int(place - cycle);
    // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from turning
    // negative.
    return cycle[(index + (up ? 1 : count - 1)) % count];
}

// The range as first operand and count. Its last operand is not kept but worked out as first +
// count - 1 whenever the range is written.
struct LinkRange {
    char family;
    int first;
    int count;
};

LinkRange LinkRangeShown(const ElementPageView& page)
{
    // The page's glyphs are the only state between key presses: each step reads the range from
    // them and writes it back whole.
    return {GlyphToChar(page.At(1, 4)), HexAt(page, 1, 5), GlyphToHexValue(page.At(1, 2))};
}

// The local range (1,4)-(1,9) and the remote words' end follow the count.
void PutLinkRange(const ElementPageView& page, const LinkRange& range)
{
    page.At(1, 2) = HexGlyph(range.count);
    page.At(1, 4) = CharToGlyph(range.family);
    PutHex(page, 1, 5, range.first);
    PutHex(page, 1, 8, range.first + range.count - 1);
    // Both ends depend on the count: with count 4, M from 3C ends at 3F, and remote word 9 ends at
    // 12.
    PutTwoDigits(page, 3, 8, TwoDigits(page, 3, 5) + range.count - 1);
}

// The first operand's digit under the cursor: the high digit (M and N only)
// or the low digit, within the family's operands; a range that would pass
// the family's end starts at 01 again.
int StepFirstOperand(int first, char family, int last, bool highDigit, bool up)
{
    int next = first;
    if (highDigit) {
        if (family != 'M' && family != 'N')
            return first;
        // The low digit is kept while the high one goes round: M12 becomes M22 on up, and M30
        // would become M00, which the last line turns into 01.
        next = (Wrapped(first >> 4, 0, last >> 4, up) << 4) | (first & 0x0F);
    } else {
        const int lowTop = last >= 0x10 ? 0x0F : last;
        // Operand 00 does not exist, so the low digit may be 0 only when the high digit is not: 10
        // is reachable, 00 is not.
        const int lowBottom = (first & 0xF0) != 0 ? 0 : 1;
        next = (first & 0xF0) | Wrapped(first & 0x0F, lowBottom, lowTop, up);
    }
    return next < 1 || next > last ? 1 : next;
}

void StepLink(const ElementPageView& page, const Field& field, bool up)
{
    LinkRange range = LinkRangeShown(page);
    const bool compact = page.Compact();
    const int last = LastOfFamily(range.family, compact);
    switch (field.step) {
    case Step::LinkCount: range.count = StepCount(range.count, range.first, last, up); break;
    case Step::LinkFamily:
        range.family = NextFamily(up ? (compact ? "IMYQX" : "INMYQX") : (compact ? "IXQYM" : "IXQYMN"), range.family, true);
        // The count can stay, because starting at 1 its limit of 8 fits even the shortest family,
        // Q with 8 operands.
        range.first = 1;
        break;
    case Step::LinkFirst:
        range.first = StepFirstOperand(range.first, range.family, last, page.CursorColumn() == field.first, up);
        if (range.first + range.count - 1 > last)
            range.first = 1;
        break;
    default: {
        const int word = TwoDigits(page, 3, 5);
        // Up from 49 gives 57 and from 57 gives 1, since 65 is past the last word; down from 1
        // gives 57.
        const int next = up ? (word + kLinkWordStep > kLastLinkWord ? 1 : word + kLinkWordStep)
                            : (word - kLinkWordStep < 1 ? kLastLinkWord : word - kLinkWordStep);
        PutTwoDigits(page, 3, 5, next);
        break;
    }
    }
    PutLinkRange(page, range);
}

// Unlike the link's range, this one shows its family letter at both ends, so PutShiftRange writes
// it twice.
struct ShiftRange {
    char family;
    int first;
    int count;
};

void PutShiftRange(const ElementPageView& page, const ShiftRange& range)
{
    page.At(1, 2) = DigitGlyph(range.count);
    page.At(2, 4) = CharToGlyph(range.family);
    PutHex(page, 2, 5, range.first);
    page.At(2, 8) = CharToGlyph(range.family);
    PutHex(page, 2, 9, range.first + range.count - 1);
}

int LastOfShiftFamily(char family)
{
    // The limits for M and N do not depend on the compact model here, unlike those of
    // LastOfFamily.
    return family == 'Q' ? 0x08 : family == 'Y' ? 0x0C : 0x3F;
}

void StepShift(const ElementPageView& page, const Field& field, bool up)
{
    ShiftRange range{GlyphToChar(page.At(2, 4)), HexAt(page, 2, 5), DigitAt(page, 1, 2)};
    const int last = LastOfShiftFamily(range.family);
    switch (field.step) {
    case Step::ShiftCount: range.count = StepCount(range.count, range.first, last, up); break;
    case Step::ShiftFamily:
        // As with the links, the down string is the up string reversed behind the same first
        // letter: up from Q gives N, down from Q gives Y.
        range.family = NextFamily(up ? "QNMY" : "QYMN", range.family, true);
        range.first = 1;
        break;
    default:
        // The panel steps the operand's digit on the page itself, so the start has to be read
        // again before the end is checked and the range written.
        page.panel.StepOperandDigit(up ? 1 : 0);
        range.first = HexAt(page, 2, 5);
        if (range.first + range.count - 1 > last)
            range.first = 1;
        break;
    }
    PutShiftRange(page, range);
}

// ---- Clock ----------------------------------------------------------------

// The two digits the page shows as the year: the block's first year, the
// labelled page's first two date digits.
int PageYear(const ElementPageView& page)
{
    return page.labelled ? TwoDigits(page, 2, 4) : TwoDigits(page, 0, 5);
}

// The day of a row's date, three cells right of its month.
void StepDate(const ElementPageView& page, const Field& field, bool up)
{
    const int year = PageYear(page);
    if (field.step == Step::Month) {
        const int month = Wrapped(TwoDigits(page, field.row, field.first), 1, kMonths, up);
        PutTwoDigits(page, field.row, field.first, month);
        const int dayColumn = field.first + 3;
        const int last = MonthLengthOfTwoDigitYear(year, month);
        // A shorter month pulls the day back to its last one: 31 in month 3 becomes 30 when the
        // month goes up to 4. A day that fits is left alone.
        if (TwoDigits(page, field.row, dayColumn) > last)
            PutTwoDigits(page, field.row, dayColumn, last);
        return;
    }
    // The month stands three cells left of the day, the counterpart of dayColumn above; it sets
    // where the day goes round.
    const int month = TwoDigits(page, field.row, field.first - 3);
    const int last = MonthLengthOfTwoDigitYear(year, month);
    PutTwoDigits(page, field.row, field.first, Wrapped(TwoDigits(page, field.row, field.first), 1, last, up));
}

void StepWeekday(const ElementPageView& page, const Field& field, bool up)
{
    // The panel's pair functions take buffer cells, not page cells, so the origin is added here.
    // The day runs from 0 to 6 and takes two cells.
    const int cellA = page.origin + 16 * field.row + field.first;
    const int day = page.panel.LangGlyphPairCode(cellA, cellA + 1);
    page.panel.WriteLangGlyphPair(Wrapped(day, 0, 6, up), cellA, cellA + 1);
}

void StepTimeField(const ElementPageView& page, const Field& field, int count, bool up)
{
    const int value = TwoDigits(page, field.row, field.first);
    // The count is one more than the highest value, so hours go from 23 to 0. Nothing is carried
    // into the neighbouring field.
    PutTwoDigits(page, field.row, field.first, Wrapped(value, 0, count - 1, up));
}

} // namespace

bool StepSettingField(const ElementPageView& page, const Field& field, bool up)
{
    // True means that the step belongs here, not that something changed: StepMode, for one, may
    // return without touching the page. False leaves the field to the caller.
    switch (field.step) {
    case Step::Mode: StepMode(page, field, up); return true;
    case Step::TimeBase: StepTimeBase(page, up); return true;
    case Step::TimeUnit: StepTimeUnit(page, up); return true;
    case Step::PwmSet: StepPwmSet(page, up); return true;
    case Step::PwmOutput: TogglePwmOutput(page); return true;
    case Step::LinkCount:
    case Step::LinkFamily:
    case Step::LinkFirst:
    case Step::LinkWord: StepLink(page, field, up); return true;
    case Step::ShiftCount:
    case Step::ShiftFamily:
    case Step::ShiftFirst: StepShift(page, field, up); return true;
    case Step::Weekday: StepWeekday(page, field, up); return true;
    case Step::Hours: StepTimeField(page, field, kHours, up); return true;
    case Step::Minutes:
    case Step::Seconds: StepTimeField(page, field, kMinutes, up); return true;
    case Step::Month:
    case Step::Day: StepDate(page, field, up); return true;
    default: return false;
    }
}
