// The block pages of the comparator, the HMI screen, the data link, the
// PWM, the real-time clock and the shift register.
#include "view/panel/elements/BlockPageKinds.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/PanelCells.h"
#include "view/panel/PanelClockTime.h"
#include "view/panel/elements/ElementFields.h"
#include "view/panel/elements/ElementLiveValues.h"
#include "view/panel/elements/ElementPageGlyphs.h"
#include "view/panel/elements/EditPageKinds.h"

#include "document/CQM5LADDERDoc.h"
#include "operands/OperandCodes.h"

#include <cstdio>

using namespace ElementPageGlyph;
using PanelCells::DigitGlyph;
using ElementFields::Field;
using ElementFields::FieldOf;
using S = ElementFields::Step;

namespace {

// Draws the pages of these elements from their records, in two layouts: the BlockPageKinds
// functions draw the boxed block, the EditPageKinds functions a page with a label on each row. A
// page function looks up its record by number, unpacks the mode and settings, writes the glyphs,
// and returns the cell for the cursor or -1. Where page.live is set, running values replace the
// settings or are added to them. SendingLinkFirstWord and PutRemoteRange also serve the mode
// templates, which keeps a data link's range the same while its mode is being chosen.
constexpr int kColumns = BlockPageCells::kColumns;
constexpr int kVoltUnit = 333;
constexpr int kComparedModes = 4;    // modes below it compare two values
constexpr int kPwmSets = 8;
// An index from 0, directly behind the six bytes of the input pairs for rows 1 to 3, r[50] to
// r[55].
constexpr int kPwmOutputByte = 56;
constexpr int kLinkWordsPerStation = 8;
constexpr int kStationBlocks = 8;
constexpr int kDateMode = 3;
constexpr int kSecondsMode = 4;

// Counts from the start of the page, not of the buffer; a caller that needs a buffer cell has to
// add the page's origin.
int Cell(int row, int column)
{
    return row * kColumns + column;
}

int Cell(const Field& field)
{
    return Cell(field.row, field.first);
}

// The cell a one-cell field shows its glyph in.
int& FieldCell(BlockPageCells& cells, const Field& field)
{
    return cells.At(field.row, field.first);
}

// Pads to two digits but does not cut: 7 gives "07" and 123 gives "123". Callers therefore take
// Left(2) to stay inside their two cells.
CString Format2(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", value);
    return text;
}

// Two BCD bytes as two two-digit numbers at (row, 5), (row, 6) and (row, 8),
// (row, 9), the separator between.
void PutBcdPair(BlockPageCells& cells, int row, BYTE first, BYTE second, int separator)
{
    // A BCD byte carries one decimal digit in each half, so 0x23 is shown as 23.
    cells.PutText(row, 5, Format2(BcdToBinary(first)).Left(2).c_str());
    cells.At(row, 7) = separator;
    cells.PutText(row, 8, Format2(BcdToBinary(second)).Left(2).c_str());
}

// A PWM value's text in the value field of a row, a three-character
// operand after a blank.
void PutPwmValue(BlockPageCells& cells, int row, const BYTE* value)
{
    CString t = FormatProgramOperand(value, 5, kProgramCodeForm);
    // The blank moves a short operand one cell to the right, so it ends in the same column as a
    // four-character text.
    if (t.GetLength() == 3)
        t = ' ' + t;
    const Field& field = FieldOf(ElementFields::BlockFields(' ', 'P'), S::CappedValue, row);
    cells.PutText(field.row, field.first, t.c_str());
}

void PutWeekdayPair(BlockPage& page, int day, int row, int column)
{
    page.panel.WriteLangGlyphPair(day, page.origin + Cell(row, column), page.origin + Cell(row, column + 1));
}

// The clock a running page shows: the relay's while linked, else the PC's.
void PutLiveClock(BlockPage& page, int mode)
{
    const PanelClockTime now = page.view.m_bLinked ? RelayClockTime() : PcClockTime();
    char text[16];
    if (mode == kDateMode) {
        // C++ keeps the sign in a remainder, so 100 is added before the second modulo: a year of
        // -1 gives 99, and 2024 gives 24.
        std::snprintf(text, sizeof text, "%.2d%.2d%.2d", (now.year % 100 + 100) % 100, now.month % 100,
                      now.day % 100);
        page.cells.PutText(1, 5, text);
        return;
    }
    // Four digits are formatted at once and split after the second: 9:30 becomes "0930", then
    // "09", the colon and "30" from text + 2.
    std::snprintf(text, sizeof text, "%.2d%.2d", now.hour % 100, now.minute % 100);
    page.cells.PutText(1, 5, CString(text).Left(2).c_str());
    page.cells.At(1, 7) = LcdGlyph::Colon;
    page.cells.PutText(1, 8, text + 2);
}

// The comparator's two analog sources (the second only where the mode
// compares two) and its reference, in the fields of either layout.
void PutCompareSettings(BlockPageCells& cells, ElementFields::FieldList fields, const BYTE* r, int mode)
{
    // The fields are looked up by step and row in the list the caller passes, which lets one
    // function serve both the block and the labelled page.
    const Field& first = FieldOf(fields, S::Value, 1);
    const Field& second = FieldOf(fields, S::Value, 2);
    const Field& reference = FieldOf(fields, S::Value, 3);
    cells.PutAnalogSource(first.row, r[6], r[4], first.first);
    if (mode < kComparedModes)
        cells.PutAnalogSource(second.row, r[7], r[5], second.first);
    // The reference's third byte is byte 9: byte 5 holds the first
    // source's value.
    const BYTE code[3] = {r[2], r[3], r[8]};
    cells.PutDecimalField(reference.row, reference.first, FormatProgramOperand(code, 4, kProgramCodeForm).c_str());
}

} // namespace

namespace BlockPageKinds {

// Each station owns eight words and the blocks repeat after eight stations: station 2 starts at
// 17, station 7 at 57, and station 9 at 9 like station 1.
int SendingLinkFirstWord(int station)
{
    return station % kStationBlocks * kLinkWordsPerStation + 1;
}

// The text is cut at a fixed place, "W1720" into "W17" and "20" around the range mark. Reducing
// both numbers modulo 100 keeps them at two digits, so the cut stays right.
void PutRemoteRange(BlockPageCells& cells, int first, int last)
{
    char text[16];
    std::snprintf(text, sizeof text, "W%.2d%.2d", first % 100, last % 100);
    cells.PutText(3, 4, CString(text).Left(3).c_str());
    cells.At(3, 7) = kRangeMark;
    cells.PutText(3, 8, text + 3);
}

int Compare(BlockPage& page)
{
    const BYTE* r = page.view.m_CompareTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const ElementFields::FieldList fields = ElementFields::BlockFields(' ', 'G');
    const Field& modeField = FieldOf(fields, S::Mode);
    const int mode = r[1] >> 4;
    cells.PutOneLetterName('G', page.number);
    cells.At(2, 3) = kBoxSide;
    FieldCell(cells, modeField) = DigitGlyph(mode);
    // Mode 0 has no values, so the page ends here with the cursor on the mode digit.
    if (mode == 0)
        return Cell(modeField);
    if (page.live) {
        const ElementLive::CompareValues values = ElementLive::Compare(page.view, page.number);
        // The order matches rows 1 to 3, since the loop uses the row to index this array.
        const int shown[3] = {values.first, values.second, values.reference};
        for (int row = 1; row <= 3; ++row) {
            cells.PutHundredths(row, shown[row - 1]);
            cells.At(row, 10) = CharToGlyph('V');
        }
    } else {
        PutCompareSettings(cells, fields, r, mode);
    }
    cells.At(1, 10) = kVoltUnit;
    cells.At(3, 10) = kVoltUnit;
    if (mode < kComparedModes)
        cells.At(2, 10) = kVoltUnit;
    return Cell(3, 8);
}

int Hmi(BlockPage& page)
{
    const BYTE* r = page.view.m_HmiTable.Record(page.number);
    if (!r)
        return -1;
    const Field& modeField = FieldOf(ElementFields::BlockFields(' ', 'H'), S::Mode);
    page.cells.PutOneLetterName('H', page.number);
    FieldCell(page.cells, modeField) = DigitGlyph(r[1] >> 4);
    page.cells.At(2, 3) = kBoxSide;
    return Cell(modeField);
}

int DataLink(BlockPage& page)
{
    const BYTE* r = page.view.m_LinkTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    // The halves are the other way round from the other pages here: the mode is the low one and
    // the word count the high one, so 0x41 means four words in mode 1.
    const int mode = r[1] & 0x0F;
    const int words = r[1] >> 4;
    const ElementFields::FieldList fields = ElementFields::BlockFields(' ', 'L');
    cells.PutOneLetterName('L', page.number);
    FieldCell(cells, FieldOf(fields, S::Mode)) = DigitGlyph(mode);
    FieldCell(cells, FieldOf(fields, S::LinkCount)) = PanelCells::HexGlyph(words);
    cells.At(1, 3) = kBoxInputSide;
    cells.At(2, 3) = kBoxSide;
    char local[16];
    // The last number is the first plus the count less one: letter M, first 0x01 and four words
    // give "M0104", shown as M01 and 04. The mask keeps it at two digits when it runs past 0xFF,
    // so 0xFE with four words ends at 01.
    std::snprintf(local, sizeof local, "%c%.2X%.2X", r[2], r[3], (r[3] + words - 1) & 0xFF);
    cells.PutText(1, 4, CString(local).Left(3).c_str());
    cells.At(1, 7) = kRangeMark;
    cells.PutText(1, 8, local + 3);
    cells.At(2, 5) = kFirstDirection + mode % 2;
    cells.At(2, 8) = kFirstDirection + mode % 2;
    // In mode 1 the remote words follow from this station's own number; in any other mode the
    // first one is stored in r[4] as BCD, so 0x17 means word 17.
    if (mode == 1) {
        const CQM5LADDERDoc* doc = page.view.GetDocument();
        const int first = SendingLinkFirstWord(doc ? doc->m_nStationNo : 0);
        PutRemoteRange(cells, first, first + words - 1);
    } else {
        const int first = BcdToBinary(r[4]);
        PutRemoteRange(cells, first, first + words - 1);
    }
    return Cell(1, 4);
}

int Pwm(BlockPage& page)
{
    const BYTE* r = page.view.m_PwmTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const int mode = r[1] >> 4;
    const int set = r[1] & 0x0F;
    cells.PutOneLetterName('P', page.number);
    if (page.live) {
        const int running = ElementLive::PwmSet(page.view, page.number);
        // A result of -1 means there is no running set to show, and the cell is left alone.
        if (running != -1)
            cells.At(1, 5) = DigitGlyph(running % 10);
    }
    const ElementFields::FieldList fields = ElementFields::BlockFields(' ', 'P');
    FieldCell(cells, FieldOf(fields, S::Mode)) = DigitGlyph(mode);
    cells.At(1, 12) = kBoxOutputSide;
    cells.PutText(1, 13, "Q0");
    FieldCell(cells, FieldOf(fields, S::PwmOutput)) = DigitGlyph(r[kPwmOutputByte]);
    // Mode 1 shows the two values of the chosen set and the inputs that choose it. The other modes
    // have no inputs and use just the first six value bytes.
    if (mode == 1) {
        FieldCell(cells, FieldOf(fields, S::PwmSet)) = DigitGlyph(set);
        cells.At(1, 3) = kBoxInputSide;
        cells.At(2, 3) = kBoxInputSide;
        cells.At(3, 3) = kBoxBottomInput;
        // The inputs that choose the set, a pair of bytes each from byte 51.
        for (const Field& field : fields)
            if (field.step == S::Input)
                cells.PutInput(field.row, r[48 + 2 * field.row], r[49 + 2 * field.row]);
        PutPwmSetValues(cells, r, set);
    } else {
        cells.At(1, 3) = kBoxSide;
        cells.At(2, 3) = kBoxSide;
        cells.At(3, 3) = kBoxBottomLeft;
        // The rows are swapped against PutPwmSetValues: here the value at r + 2 goes to row 2 and
        // the one at r + 5 to row 3, while for set 1 they go to rows 3 and 2.
        PutPwmValue(cells, 3, r + 5);
        PutPwmValue(cells, 2, r + 2);
    }
    return cells.ScanCursor(2, 5);
}

int Clock(BlockPage& page)
{
    const BYTE* r = page.view.m_RtcTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const int mode = r[1] >> 4;
    const Field& modeField = FieldOf(ElementFields::BlockFields(' ', 'R'), S::Mode);
    cells.PutOneLetterName('R', page.number);
    FieldCell(cells, modeField) = DigitGlyph(mode);
    cells.At(1, 3) = kBoxInputSide;
    cells.At(2, 3) = kBoxSide;
    if (mode == 1 || mode == 2) {
        // The modulo keeps the day within 0 to 6, so a stored 7 is day 0.
        PutWeekdayPair(page, r[2] % 7, 0, 5);
        cells.At(0, 7) = LcdGlyph::Minus;
        PutWeekdayPair(page, r[3] % 7, 0, 8);
        PutBcdPair(cells, 2, r[4], r[5], LcdGlyph::Colon);
        PutBcdPair(cells, 3, r[6], r[7], LcdGlyph::Colon);
    } else if (mode == kDateMode) {
        PutBcdPair(cells, 0, r[2], r[3], LcdGlyph::Minus);
        PutBcdPair(cells, 2, r[4], r[5], LcdGlyph::Point);
        PutBcdPair(cells, 3, r[6], r[7], LcdGlyph::Point);
    } else if (mode == kSecondsMode) {
        // This mode uses fewer bytes: the weekday in r[3], hours and minutes in r[4] and r[5], and
        // seconds in r[7]. Nothing from r[2] or r[6] is shown.
        PutWeekdayPair(page, r[3] % 7, 0, 8);
        PutBcdPair(cells, 2, r[4], r[5], LcdGlyph::Colon);
        cells.At(3, 7) = LcdGlyph::Colon;
        cells.PutText(3, 8, Format2(BcdToBinary(r[7])).Left(2).c_str());
    }
    // The running clock goes on row 1, which the settings above leave free, so both can be seen
    // together.
    if (page.live && mode >= 1 && mode <= kSecondsMode)
        PutLiveClock(page, mode);
    return mode == 0 ? Cell(modeField) : Cell(2, 6);
}

void PutPwmSetValues(BlockPageCells& cells, const BYTE* record, int set)
{
    // A set outside 1 to 8 has no values in the record.
    if (set < 1 || set > kPwmSets)
        return;
    // Sets lie six bytes apart from r[2]: set 1 reads at 2 and 5, set 8 at 44 and 47. The range
    // check above keeps other numbers from reaching into the bytes around them.
    PutPwmValue(cells, 3, record + 6 * set - 4);
    PutPwmValue(cells, 2, record + 6 * set - 1);
}

int Shift(BlockPage& page)
{
    const BYTE* r = page.view.m_ShiftRecord.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const int bits = r[1];
    // PutText needs a terminated string, so the single letter gets its own end mark.
    const char family[2] = {char(r[2]), '\0'};
    const ElementFields::FieldList fields = ElementFields::BlockFields(' ', 'S');
    const Field& count = FieldOf(fields, S::ShiftCount);
    const Field& familyField = FieldOf(fields, S::ShiftFamily);
    const Field& firstField = FieldOf(fields, S::ShiftFirst);
    cells.PutOneLetterName('S', page.number);
    cells.At(1, 3) = kBoxInputSide;
    cells.At(2, 3) = kBoxInputSide;
    FieldCell(cells, count) = DigitGlyph(bits);
    cells.PutInput(FieldOf(fields, S::Input).row, r[4], r[5]);
    cells.PutText(familyField.row, familyField.first, family);
    cells.PutHex(firstField.row, firstField.first, r[3]);
    cells.At(2, 7) = kMinusSign;
    cells.PutText(2, 8, family);
    // The last bit is the first plus the count less one: first 0x01 with 4 bits ends at 04.
    cells.PutHex(2, 9, r[3] + bits - 1);
    if (page.live) {
        const ElementLive::ShiftValues shift = ElementLive::Shift(page.view);
        // The position counts from 1, so position 1 shows the first bit itself. With no active
        // shift, row 1 is left as it is.
        if (shift.active) {
            cells.PutText(1, 4, family);
            cells.PutHex(1, 5, r[3] + shift.position - 1);
        }
    }
    return Cell(count);
}

} // namespace BlockPageKinds

namespace {

// Two BCD bytes as two two-digit numbers from (row, column), the separator
// between them.
void PutBcdTime(BlockPageCells& cells, int row, int column, BYTE first, BYTE second, int separator)
{
    // Takes five cells from the given column: two digits, the separator, two digits. PutBcdPair
    // does the same from a fixed column 5.
    cells.PutText(row, column, Format2(BcdToBinary(first)).Left(2).c_str());
    cells.At(row, column + 2) = separator;
    cells.PutText(row, column + 3, Format2(BcdToBinary(second)).Left(2).c_str());
}

void PutLabelledWeekday(EditPage& page, int day, int row, int column)
{
    // No origin is added, unlike in PutWeekdayPair, because a labelled page starts at the first
    // cell of the buffer.
    page.panel.WriteLangGlyphPair(day, Cell(row, column), Cell(row, column + 1));
}

// Row 1 of a running clock's labelled page: the relay's clock while
// linked, else the PC's.
void PutLabelledLiveClock(EditPage& page, int mode)
{
    const PanelClockTime now = page.view.m_bLinked ? RelayClockTime() : PcClockTime();
    BlockPageCells& cells = page.cells;
    const CString hour = Format2(now.hour % 100).Left(2);
    const CString minute = Format2(now.minute % 100).Left(2);
    if (mode == kDateMode) {
        cells.PutText(1, 4, Format2((now.year % 100 + 100) % 100).Left(2).c_str());
        cells.At(1, 6) = LcdGlyph::Point;
        cells.PutText(1, 7, Format2(now.month % 100).Left(2).c_str());
        cells.At(1, 9) = LcdGlyph::Point;
        cells.PutText(1, 10, Format2(now.day % 100).Left(2).c_str());
        return;
    }
    // With seconds the time takes eight cells, 5 to 12, and the weekday moves left to column 2.
    // Without them the time takes 7 to 11 and the weekday starts at column 4.
    const int time = mode == kSecondsMode ? 5 : 7;
    PutLabelledWeekday(page, now.weekday, 1, mode == kSecondsMode ? 2 : 4);
    cells.PutText(1, time, hour.c_str());
    cells.At(1, time + 2) = LcdGlyph::Colon;
    cells.PutText(1, time + 3, minute.c_str());
    if (mode == kSecondsMode) {
        cells.At(1, time + 5) = LcdGlyph::Colon;
        cells.PutText(1, time + 6, Format2(now.second % 100).Left(2).c_str());
    }
}

void PutHundredthsFrom(BlockPageCells& cells, int row, int column, int value)
{
    char text[16];
    // Pads to four digits, so 5 becomes "0005" and small values still fill the whole field.
    std::snprintf(text, sizeof text, "%.4d", value);
    cells.PutDecimalField(row, column, text);
}

} // namespace

namespace EditPageKinds {

// Returns -1 after drawing too, not just when the record is missing, so a caller cannot tell the
// two apart by the result.
int Compare(EditPage& page)
{
    const BYTE* r = page.view.m_CompareTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const int mode = r[1] >> 4;
    if (mode == 0)
        return PutNoParameters(page, "G");
    PutName(cells, "G", page.number);
    // Decides everything on row 2: its label, its running value and its unit appear only in modes
    // that compare two sources.
    const bool twoValues = mode < kComparedModes;
    PutLabel(cells, 1, "Ax");
    PutLabel(cells, 3, "G");
    if (twoValues)
        PutLabel(cells, 2, "Ay");
    // The values start a column further left than on the block.
    constexpr int kValueColumn = 4;
    const ElementFields::FieldList fields = ElementFields::LabelledFields(' ', 'G');
    if (page.live) {
        const ElementLive::CompareValues values = ElementLive::Compare(page.view, page.number);
        PutHundredthsFrom(cells, 1, kValueColumn, values.first);
        if (twoValues)
            PutHundredthsFrom(cells, 2, kValueColumn, values.second);
        PutHundredthsFrom(cells, 3, kValueColumn, values.reference);
    } else {
        PutCompareSettings(cells, fields, r, mode);
    }
    for (int row = 1; row <= 3; ++row) {
        if (row != 2 || twoValues)
            cells.At(row, 9) = kVoltUnit;
    }
    return -1;
}

int Clock(EditPage& page)
{
    const BYTE* r = page.view.m_RtcTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const int mode = r[1] >> 4;
    // Mode 0 leaves here, which is why the live check at the end tests just the upper limit of the
    // mode.
    if (mode == 0)
        return PutNoParameters(page, "R");
    PutName(cells, "R", page.number);
    cells.PutText(2, 0, "ON");
    // The seconds mode has a single switching time, so it gets no OFF label and row 3 is free for
    // that time.
    if (mode != kSecondsMode)
        cells.PutText(3, 0, "OFF");
    if (mode == 1 || mode == 2) {
        PutLabelledWeekday(page, r[2] % 7, 2, 4);
        PutLabelledWeekday(page, r[3] % 7, 3, 4);
        PutBcdTime(cells, 2, 7, r[4], r[5], LcdGlyph::Colon);
        PutBcdTime(cells, 3, 7, r[6], r[7], LcdGlyph::Colon);
    } else if (mode == kDateMode) {
        // The month and the day, one above the other.
        char date[8];
        // The two numbers are split over two rows: 0x12 and 0x25 become "1225", then "12" on row 2
        // and "25" on row 3. The modulo holds each to two digits, so the split at 2 is right and
        // the text fits its buffer.
        std::snprintf(date, sizeof date, "%.2d%.2d", BcdToBinary(r[2]) % 100, BcdToBinary(r[3]) % 100);
        cells.PutText(2, 4, CString(date).Left(2).c_str());
        cells.At(2, 6) = LcdGlyph::Point;
        cells.PutText(3, 4, date + 2);
        cells.At(3, 6) = LcdGlyph::Point;
        PutBcdTime(cells, 2, 7, r[4], r[5], LcdGlyph::Point);
        PutBcdTime(cells, 3, 7, r[6], r[7], LcdGlyph::Point);
    } else if (mode == kSecondsMode) {
        PutLabelledWeekday(page, r[3] % 7, 0, 8);
        // Starts at column 5 like the running time with seconds on row 1, so the digits of the two
        // stand one above the other.
        PutBcdTime(cells, 3, 5, r[4], r[5], LcdGlyph::Colon);
        cells.At(3, 10) = LcdGlyph::Colon;
        cells.PutText(3, 11, Format2(BcdToBinary(r[7])).Left(2).c_str());
    }
    if (page.live && mode <= kSecondsMode)
        PutLabelledLiveClock(page, mode);
    return kNameCursor;
}

} // namespace EditPageKinds
