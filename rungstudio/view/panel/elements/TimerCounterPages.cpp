// The timer's and the counter's pages, drawn as blocks and labelled.
#include "view/panel/elements/BlockPageKinds.h"
#include "view/panel/elements/EditPageKinds.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/elements/ElementFields.h"
#include "view/panel/elements/ElementLiveValues.h"
#include "view/panel/elements/ElementPageGlyphs.h"
#include "view/panel/PanelCells.h"

#include "operands/OperandCodes.h"

#include <cstdio>

using namespace ElementPageGlyph;
using PanelCells::DigitGlyph;
using PanelCells::IsDigitGlyph;
using ElementFields::FieldOf;
using S = ElementFields::Step;

namespace {

// Bases are the low half of a timer's record byte 1. A base outside these three reads as minutes
// in PutTimeTail.
constexpr int kHundredthsBase = 1;
constexpr int kTenthsBase = 2;
constexpr int kSecondsBase = 3;
// Modes are the high half of a counter's record byte 1. The counter pages compare against this one
// by order too: lower modes show a count and a preset, this one a gate time and two thresholds.
constexpr int kGateTimeMode = 8;
constexpr int kHighSpeedMode = 7;

// The precision pads with zeros but does not cut: 7 gives "0007", 12345 gives five characters and
// -5 gives "-0005". Callers therefore test the length or take fixed parts of the text.
CString Format4(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.4d", value);
    return text;
}

// Longer values keep their extra digits here, so the callers cut with Left(6): 1234567 shows as
// "123456".
CString Format6(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.6d", value);
    return text;
}

// The five cells after a time value's first two digits: its last two
// digits by the time base, the point among them, and the unit.
// `unitOfBase3` names the seconds base's unit.
void PutTimeTail(BlockPageCells& cells, int row, int column, const CString& t, int base, bool numeric,
                 const char* unitOfBase3)
{
    // A text shorter than four characters gives blanks here instead of a read past its end.
    const char c2[2] = {t.GetLength() > 2 ? t[2] : ' ', '\0'};
    const char c3[2] = {t.GetLength() > 3 ? t[3] : ' ', '\0'};
    // With "1234", the first two digits are already drawn, so the hundredths base adds ".34" for
    // 12.34 and the tenths base "3.4" for 123.4. An operand's name is not numeric and takes the
    // last branch, which puts no point into it.
    if (numeric && base == kHundredthsBase) {
        cells.At(row, column) = LcdGlyph::Point;
        cells.PutText(row, column + 1, c2);
        cells.PutText(row, column + 2, c3);
    } else if (numeric && base == kTenthsBase) {
        cells.PutText(row, column, c2);
        cells.At(row, column + 1) = LcdGlyph::Point;
        cells.PutText(row, column + 2, c3);
    } else {
        cells.PutText(row, column, c2);
        cells.PutText(row, column + 1, c3);
        cells.At(row, column + 2) = LcdGlyph::Blank;
    }
    // The unit follows the base even when the value is an operand's name. Each branch above fills
    // exactly three cells, so the unit starts at the same column whichever one ran.
    const char* unit = base == kHundredthsBase || base == kTenthsBase ? "Sec"
                       : base == kSecondsBase                         ? unitOfBase3
                                                                      : "Min";
    cells.PutText(row, column + 3, unit);
}

// A time value from (row, column): two digits, then the tail.
void PutTimerValue(BlockPageCells& cells, int row, int column, const CString& t, int base, bool numeric,
                   const char* unitOfBase3)
{
    // Left(2) and the tail's start at column + 2 belong together: the tail picks up at the third
    // character of the same text.
    cells.PutText(row, column, t.Left(2).c_str());
    PutTimeTail(cells, row, column + 2, t, base, numeric, unitOfBase3);
}

// Takes the position from a layout's field, so that the block and labelled pages can share the
// drawing while their layouts differ.
void PutTimerValue(BlockPageCells& cells, const ElementFields::Field& field, const CString& t, int base,
                   bool numeric, const char* unitOfBase3)
{
    PutTimerValue(cells, field.row, field.first, t, base, numeric, unitOfBase3);
}

// The live rows of a timer: "%.4d" of the current value and the preset;
// a value of other than four characters shows its first two only.
void PutLiveTimerRow(BlockPageCells& cells, int row, int value, int base)
{
    // 123 becomes "0123" and gets its point and unit. 12345 becomes five characters, so only "12"
    // is drawn and the cells from column 6 on keep what they held.
    const CString t = Format4(value);
    if (t.GetLength() != 4) {
        cells.PutText(row, 4, t.Left(2).c_str());
        return;
    }
    PutTimerValue(cells, row, 4, t, base, true, "Min");
}

// A six-character operand or constant in the field's cells.
void PutOperandField(BlockPageCells& cells, const ElementFields::Field& field, const BYTE* code)
{
    // `code` points to three bytes. Callers whose third byte lies apart from the first two in the
    // record gather them into an array first. Left(6) keeps a longer text from running past the
    // field.
    cells.PutText(field.row, field.first, FormatProgramOperand(code, 6, kProgramCodeForm).Left(6).c_str());
}

// The gate-time counter's settings in rows 1 to 3 of either layout: the
// gate time, and the on and off thresholds.
template <typename Page>
void PutGateTimeFields(Page& page, ElementFields::FieldList fields, const BYTE* r)
{
    // Fields are looked up by step and number rather than by position, which lets one body serve
    // both page types. Page needs only `view`, `number` and `cells`.
    const ElementFields::Field& gateField = FieldOf(fields, S::Value, 1);
    // The gate time's third byte is not in the record but in a separate array of the view. Page
    // numbers start at 1 and the array at 0, so the number must be at least 1 here.
    const BYTE gate[3] = {r[8], r[9], page.view.m_CounterExtra[page.number - 1]};
    page.cells.PutDecimalField(gateField.row, gateField.first, FormatProgramOperand(gate, 4, kProgramCodeForm).c_str());
    // The two thresholds' first bytes stand in pairs at 2 and 4, and their third bytes follow
    // together at 6 and 7.
    const BYTE on[3] = {r[2], r[3], r[6]};
    const BYTE off[3] = {r[4], r[5], r[7]};
    PutOperandField(page.cells, FieldOf(fields, S::Value, 2), on);
    PutOperandField(page.cells, FieldOf(fields, S::Value, 3), off);
}

} // namespace

namespace BlockPageKinds {

// Returns a cell index, row times kColumns plus column, or -1 when the table has no record for the
// number. The record is checked before anything is drawn.
int Timer(BlockPage& page)
{
    const BYTE* r = page.view.m_TimerTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const ElementFields::FieldList fields = ElementFields::BlockFields(' ', 'T');
    const ElementFields::Field& modeField = FieldOf(fields, S::Mode);
    const ElementFields::Field& baseField = FieldOf(fields, S::TimeBase);
    // One byte holds both settings: 0x32 is mode 3 with time base 2.
    const int mode = r[1] >> 4;
    const int base = r[1] & 0x0F;
    cells.PutOneLetterName('T', page.number);
    cells.At(modeField.row, modeField.first) = DigitGlyph(mode);
    // A timer of mode 0 has no time base and no input on row 1, so its block keeps only the name,
    // the mode digit and the side on row 2.
    if (mode > 0) {
        cells.At(baseField.row, baseField.first) = DigitGlyph(base);
        cells.At(1, 3) = kBoxInputSide;
    }
    cells.At(2, 3) = kBoxSide;
    // Modes 1 and 5 work without the second input, so for them the bottom corner is not drawn as
    // an input and bytes 4 and 5 are not shown.
    if (mode != 0 && mode != 1 && mode != 5) {
        cells.At(3, 3) = kBoxBottomInput;
        cells.PutInput(FieldOf(fields, S::Input).row, r[4], r[5]);
    }
    // Mode 0 has no time value either, live or not. The result is row 0, column 4.
    if (mode == 0)
        return 4;
    // The live page puts the current value on row 1 and the preset on row 2, both from column 4,
    // so the returned cell is the preset's first digit.
    if (page.live) {
        const ElementLive::TimerValues values = ElementLive::Timer(page.view, page.number);
        PutLiveTimerRow(cells, 1, values.current, base);
        PutLiveTimerRow(cells, 2, values.preset, base);
        return 2 * BlockPageCells::kColumns + 4;
    }
    // Bytes 4 and 5 between the preset's parts belong to the input, which is why the three are
    // gathered here.
    const BYTE preset[3] = {r[2], r[3], r[6]};
    const CString t = FormatProgramOperand(preset, 4, kProgramCodeForm);
    // The first character tells a constant from an operand's name. The empty test has to come
    // first, as t[0] is read after it.
    const bool numeric = !t.IsEmpty() && t[0] >= '0' && t[0] <= '9';
    // The settings page names the seconds base "Sec", as the relay does.
    PutTimerValue(cells, FieldOf(fields, S::Value), t, base, numeric, "Sec");
    // Reads back a cell of the finished page, so it must follow the drawing: if row 2, column 4
    // stayed blank, the result is one column further right.
    return 2 * BlockPageCells::kColumns + (cells.At(2, 4) == LcdGlyph::Blank ? 5 : 4);
}

// Draws the parts common to the modes first, then the fields of the mode's group. A mode above 8
// matches none of the groups and shows only the name, the sides and the mode digit.
int Counter(BlockPage& page)
{
    const BYTE* r = page.view.m_CounterTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const ElementFields::FieldList fields = ElementFields::BlockFields(' ', 'C');
    const ElementFields::Field& modeField = FieldOf(fields, S::Mode);
    const ElementFields::Field& countInput = FieldOf(fields, S::Input, 1);
    const int mode = r[1] >> 4;
    // The low half of the byte, a time base in a timer, is here the number of the high-speed
    // input.
    const int input = r[1] & 0x0F;
    cells.PutOneLetterName('C', page.number);
    cells.At(1, 3) = kBoxInputSide;
    cells.At(2, 3) = kBoxSide;
    cells.At(modeField.row, modeField.first) = DigitGlyph(mode);
    // Input 3 shows as "I03". Both mode 7 and the settings of mode 8 take their count input from
    // this number instead of from record bytes 4 and 5.
    const auto putHighSpeedInput = [&cells, &countInput, input] {
        cells.At(countInput.row, countInput.first) = CharToGlyph('I');
        cells.At(countInput.row, countInput.first + 1) = DigitGlyph(0);
        cells.At(countInput.row, countInput.first + 2) = DigitGlyph(input);
    };
    if (mode == 0) {
        // Replaces the input corner drawn above: with mode 0 the settings page shows a plain side
        // on row 1, while the live page keeps the corner.
        if (!page.live)
            cells.At(1, 3) = kBoxSide;
        return 4;
    }
    const ElementLive::CounterValues values = ElementLive::Counter(page.view, page.number);
    if (mode < kGateTimeMode) {
        cells.At(3, 3) = kBoxBottomInput;
        if (mode == kHighSpeedMode)
            putHighSpeedInput();
        else
            cells.PutInput(countInput.row, r[4], r[5]);
        // This input takes bytes 6 and 7, so the preset's third byte is found at 8, not at 6 as in
        // a timer.
        cells.PutInput(FieldOf(fields, S::Input, 3).row, r[6], r[7]);
        if (page.live) {
            cells.PutText(1, 4, Format6(values.count).Left(6).c_str());
            cells.PutText(2, 4, Format6(values.preset).Left(6).c_str());
        } else {
            const BYTE preset[3] = {r[2], r[3], r[8]};
            PutOperandField(cells, FieldOf(fields, S::Value, 2), preset);
        }
    } else if (mode == kGateTimeMode && page.live) {
        // The live page has room for one digit only, so input 3 shows as "I3" here, not "I03".
        cells.At(1, 0) = CharToGlyph('I');
        cells.At(1, 1) = DigitGlyph(input);
        // An elapsed time of 150 becomes "0150" and shows as "01.50", the point standing in column
        // 5 between the two halves.
        const CString gate = Format4(values.gateElapsed);
        cells.PutText(1, 3, gate.Left(2).c_str());
        cells.At(1, 5) = LcdGlyph::Point;
        cells.PutText(1, 6, gate.Mid(2, 2).c_str());
        cells.PutText(2, 3, Format6(values.onThreshold).Left(6).c_str());
        cells.PutText(3, 3, Format6(values.offThreshold).Left(6).c_str());
        cells.PutText(0, 6, values.output ? "ON" : "OFF");
    } else if (mode == kGateTimeMode) {
        putHighSpeedInput();
        PutGateTimeFields(page, fields, r);
    }
    // Looks at the finished page: a digit at row 2, column 4 gives that cell, anything else gives
    // column 7.
    return 2 * BlockPageCells::kColumns + (IsDigitGlyph(cells.At(2, 4)) ? 4 : 7);
}

} // namespace BlockPageKinds

namespace EditPageKinds {

// Shows the same record as the block page, but with labels and without mode or inputs. A timer of
// mode 0 has nothing to label and goes to PutNoParameters, whose result is returned.
int Timer(EditPage& page)
{
    const BYTE* r = page.view.m_TimerTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const int mode = r[1] >> 4;
    const int base = r[1] & 0x0F;
    if (mode == 0)
        return PutNoParameters(page, "T");
    const ElementFields::FieldList fields = ElementFields::LabelledFields(' ', 'T');
    PutName(cells, "T", page.number);
    PutLabel(cells, 2, "T");
    if (page.live) {
        const ElementLive::TimerValues values = ElementLive::Timer(page.view, page.number);
        PutLiveTimerRow(cells, 1, values.current, base);
        PutLiveTimerRow(cells, 2, values.preset, base);
        // The current value's row has no unit.
        cells.PutText(1, 9, "   ");
    } else {
        const BYTE preset[3] = {r[2], r[3], r[6]};
        const CString t = FormatProgramOperand(preset, 4, kProgramCodeForm);
        PutTimerValue(cells, FieldOf(fields, S::Value), t, base, !t.IsEmpty() && t[0] >= '0' && t[0] <= '9',
                      "Min");
    }
    // Written last and from the base alone, so the live page and the settings page end with the
    // same unit.
    const ElementFields::Field& unit = FieldOf(fields, S::TimeUnit);
    cells.PutText(unit.row, unit.first, base == kHundredthsBase || base == kTenthsBase ? "Sec" : "Min");
    return kNameCursor;
}

// Returns -1 for a missing record and for a drawn page alike. Only mode 0 hands back another
// function's result.
int Counter(EditPage& page)
{
    const BYTE* r = page.view.m_CounterTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const int mode = r[1] >> 4;
    if (mode == 0)
        return PutNoParameters(page, "C");
    PutName(cells, "C", page.number);
    // The name is already drawn, so a mode above 8 shows its name and nothing else.
    if (mode > kGateTimeMode)
        return -1;
    const ElementFields::FieldList fields = ElementFields::LabelledFields(' ', 'C');
    PutLabel(cells, 2, "C");
    const ElementLive::CounterValues values = ElementLive::Counter(page.view, page.number);
    // Modes 1 to 7 show the count only while live. The settings page leaves it out and shows just
    // the preset.
    if (mode < kGateTimeMode) {
        if (page.live) {
            cells.PutText(1, 4, Format6(values.count).Left(6).c_str());
            cells.PutText(2, 4, Format6(values.preset).Left(6).c_str());
        } else {
            const BYTE preset[3] = {r[2], r[3], r[8]};
            PutOperandField(cells, FieldOf(fields, S::Value, 2), preset);
        }
        return -1;
    }
    // Only mode 8 gets this far. Rows 2 and 3 are both labelled "C", and the limit glyph beside
    // each tells the on threshold (upper) from the off threshold (lower).
    PutLabel(cells, 1, "T");
    cells.At(2, 2) = LcdGlyph::UpperLimit;
    PutLabel(cells, 3, "C");
    cells.At(3, 2) = LcdGlyph::LowerLimit;
    if (page.live) {
        // Laid out as on the live block page but one column further right, so the point stands in
        // column 6.
        const CString gate = Format4(values.gateElapsed);
        cells.PutText(1, 4, gate.Left(2).c_str());
        cells.At(1, 6) = LcdGlyph::Point;
        cells.PutText(1, 7, gate.Mid(2, 2).c_str());
        cells.PutText(2, 4, Format6(values.onThreshold).Left(6).c_str());
        cells.PutText(3, 4, Format6(values.offThreshold).Left(6).c_str());
        return -1;
    }
    PutGateTimeFields(page, fields, r);
    // Only the settings page names the gate time's unit; the live branch has returned before this.
    cells.PutText(1, 9, "Sec");
    return -1;
}

} // namespace EditPageKinds
