// The block and labelled pages of the value elements: data register, analog ramp, PID,
// add/subtract, multiply/divide, multiplexer and MODBUS exchange.
#include "view/panel/elements/BlockPageKinds.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"
#include "view/panel/elements/ElementFields.h"
#include "view/panel/elements/ElementLiveValues.h"
#include "view/panel/elements/ElementPageGlyphs.h"
#include "view/panel/elements/EditPageKinds.h"

#include "operands/OperandCodes.h"

#include <cstdio>

using namespace ElementPageGlyph;
using PanelCells::DigitGlyph;
using ElementFields::Field;
using ElementFields::FieldOf;
using S = ElementFields::Step;

namespace {

constexpr int kColumns = BlockPageCells::kColumns;
// In the first byte of a MODBUS address this value says that the next byte is a data register's
// number, not part of an address.
constexpr BYTE kRegisterReference = 0x80;

// Counts cells row by row, the form in which the page functions return a position.
int Cell(int row, int column)
{
    return row * kColumns + column;
}

// Value n goes to row n, row 0 included, so whoever fills the four values must order them by row.
void PutLiveRows(BlockPageCells& cells, const ElementLive::FourValues& values)
{
    for (int row = 0; row < 4; ++row)
        cells.PutLiveField(row, values.row[row]);
}

// A value field whose cell after its sixth is cleared (the PI, AR and MX
// pages).
void PutValueRow(BlockPageCells& cells, int row, const BYTE* field, int signColumn = 4)
{
    // The sign stands at signColumn and up to five characters follow it. With the default 4 the
    // cleared cell is column 10.
    cells.PutValueField(row, field, signColumn);
    cells.At(row, signColumn + 6) = LcdGlyph::Blank;
}

// The PID's third value, in hundredths: a point before its last two digits.
void PutHundredthsValue(BlockPageCells& cells, const BYTE* field)
{
    // A constant comes back with five characters, or six with its sign in front. "01234" shows as
    // "012.34", and "-01234" the same with a minus sign in column 4.
    const CString t = FormatProgramOperand(field, 5, kRegisterForm);
    const int length = t.GetLength();
    // Other lengths are taken as an operand's name: four characters and a cleared cell after them,
    // with no point. An empty text leaves the row as it was.
    if (length != 5 && length != 6) {
        if (length > 0) {
            cells.PutText(3, 5, t.Left(4).c_str());
            cells.At(3, 9) = LcdGlyph::Blank;
        }
        return;
    }
    // Dropping the first of six characters lines the digits up with those of an unsigned value. If
    // that character is not '-', the sign cell is blanked.
    const CString digits = length == 6 ? t.Mid(1) : t;
    cells.At(3, 4) = length == 6 && t[0] == '-' ? kMinusSign : LcdGlyph::Blank;
    cells.PutText(3, 5, digits.Left(3).c_str());
    cells.At(3, 8) = LcdGlyph::Point;
    cells.PutText(3, 9, digits.Mid(3).c_str());
}

// Four characters of "%.4X" at (row, 5), a blank before them.
void PutHexWord(BlockPageCells& cells, int row, const char* text)
{
    // The blank removes a sign or character left in the column before the word.
    cells.At(row, 4) = LcdGlyph::Blank;
    cells.PutText(row, 5, CString(text).Left(4).c_str());
}

// The mask keeps the low 16 bits, so the text has exactly four digits: 26 gives "001A", -1 gives
// "FFFF" and 70000 gives "1170".
CString HexWord(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.4X", value & 0xFFFF);
    return text;
}

// The number is shown in hexadecimal, so register 10 is "DR0A". A byte fits two digits, which
// makes the name four characters long for each value.
CString RegisterName(BYTE number)
{
    char text[16];
    std::snprintf(text, sizeof text, "DR%.2X", number);
    return text;
}

// The inputs of a block's value element, a letter and a number byte each
// from `bytes`, row 1's first.
void PutInputs(BlockPageCells& cells, ElementFields::FieldList fields, const BYTE* bytes)
{
    // Row 1 reads bytes 0 and 1, row 2 reads bytes 2 and 3. An input field in row 0 would index
    // before `bytes`, so the layouts passed here must keep their inputs in row 1 or below.
    for (const Field& field : fields)
        if (field.step == S::Input)
            cells.PutInput(field.row, bytes[2 * field.row - 2], bytes[2 * field.row - 1]);
}

// AS's and MD's three values in the value fields of a layout, three
// bytes each from byte 2.
void PutArithmeticValues(BlockPageCells& cells, ElementFields::FieldList fields, const BYTE* r)
{
    // Rows 1, 2 and 3 read from r[1], r[4] and r[7], so the values end at r[9], just before the
    // error output's two bytes. A layout must keep these fields in rows 1 to 3.
    for (const Field& field : fields)
        if (field.step == S::CappedValue)
            cells.PutValueField(field.row, r + 3 * field.row - 2, field.first);
}

// AS and MD: the error output and the three values, or their live rows.
int Arithmetic(BlockPage& page, const BYTE* r, const char* letters, const ElementLive::FourValues& live)
{
    // Both elements share one record format, so MD is drawn with the layout of AS as well; only
    // the letters and the live values differ. The caller must have checked `r`.
    BlockPageCells& cells = page.cells;
    cells.PutTwoLetterName(letters, page.number, kBoxOutputSide);
    cells.At(2, 3) = kBoxSide;
    cells.PutErrorOutput(r[10], r[11]);
    if (page.live)
        PutLiveRows(cells, live);
    else
        PutArithmeticValues(cells, ElementFields::BlockFields('A', 'S'), r);
    return Cell(3, 8);
}

// The data-link exchange's station, address (or data register) and
// register in the fields of a layout. A block's address and register
// stand a blank after the fields' first cells.
void PutModbusSettings(BlockPageCells& cells, ElementFields::FieldList fields, const BYTE* r, bool blankFirst)
{
    const Field& station = FieldOf(fields, S::Digit, 1);
    const Field& address = FieldOf(fields, S::HexDigits, 2);
    const Field& data = FieldOf(fields, S::Operand, 3);
    // r[8] holds two decimal digits in BCD and r[7] the hundreds as a plain number: 1 and 0x23
    // make 123, which PutHex shows as 7B.
    cells.PutHex(station.row, station.first, BcdToBinary(r[8]) + 100 * r[7]);
    // Without the register mark, the three bytes are six BCD digits, highest first: 0x04, 0x00,
    // 0x01 make 40001, shown as "9C41". HexWord keeps 16 bits, so an address above 65535 loses its
    // upper part.
    const CString text = r[1] == kRegisterReference
                             ? RegisterName(r[2])
                             : HexWord(BcdToBinary(r[3]) + 100 * BcdToBinary(r[2]) + 10000 * BcdToBinary(r[1]));
    // Clears the cell left of each field, so a caller that asks for this needs fields that do not
    // start in column 0.
    if (blankFirst) {
        cells.At(address.row, address.first - 1) = LcdGlyph::Blank;
        cells.At(data.row, data.first - 1) = LcdGlyph::Blank;
    }
    cells.PutText(address.row, address.first, text.Left(4).c_str());
    cells.PutText(data.row, data.first, RegisterName(r[5]).Left(4).c_str());
}

} // namespace

namespace BlockPageKinds {

// Draws on a cleared grid, as the register has no box. The live page shows two values, on rows 1
// and 2, where the settings page shows one.
int DataRegister(BlockPage& page)
{
    const BYTE* r = page.view.m_DataRegTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    // A register has no block: only its name, '=' and its value.
    cells.Clear();
    cells.At(2, 0) = kLetterD;
    cells.At(2, 1) = kLetterR;
    cells.PutHex(2, 2, page.number);
    cells.At(2, 4) = LcdGlyph::Equals;
    // The settings value is placed by its layout field and needs none of the shifting that the
    // live value gets below.
    if (!page.live) {
        const Field& value = FieldOf(ElementFields::BlockFields('D', 'R'), S::DataRegister);
        cells.PutValueField(value.row, r + 1, value.first);
        return cells.ScanCursor(2, 6);
    }
    const ElementLive::DataRegValues values = ElementLive::DataReg(page.view, page.number);
    cells.PutLiveField(2, values.value);
    // The live field's sign and digits one column further right.
    for (int column = 10; column >= 5; --column)
        cells.At(2, column) = cells.At(2, column - 1);
    // The live field began in column 4 and overwrote the '=' there. Its first cell has been moved
    // to column 5 by now, so the sign can be put back.
    cells.At(2, 4) = LcdGlyph::Equals;
    // An enabled register repeats its value on row 1, one column further right, in columns 6 to
    // 11. Otherwise five zeros fill columns 7 to 11, and the sign's column 6 stays cleared.
    if (values.enabled) {
        for (int column = 5; column <= 10; ++column)
            cells.At(1, column + 1) = cells.At(2, column);
    } else {
        for (int column = 7; column <= 11; ++column)
            cells.At(1, column) = DigitGlyph(0);
    }
    return cells.ScanCursor(2, 6);
}

// Combines three parts of one record: three values from byte 2, two inputs from byte 23 and the
// error output at 27 and 28.
int Ramp(BlockPage& page)
{
    const BYTE* r = page.view.m_RampTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    // Drawing this page also changes the view's state, as Pid does. It happens only once a record
    // has been found.
    page.view.m_bAltField = 1;
    cells.At(0, 3) = kBoxTopLeftInput;
    cells.PutTwoLetterName("AR", page.number, kBoxOutputSide);
    cells.At(1, 3) = kBoxInputSide;
    cells.At(2, 3) = kBoxInputSide;
    const ElementFields::FieldList fields = ElementFields::BlockFields('A', 'R');
    const Field& mode = FieldOf(fields, S::Mode);
    cells.At(mode.row, mode.first) = DigitGlyph(r[1] >> 4);
    cells.At(3, 15) = kFirstPageMark;
    // The two inputs take bytes 23 to 26, two for each row, which leaves 27 and 28 for the error
    // output.
    PutInputs(cells, fields, r + 23);
    cells.PutErrorOutput(r[27], r[28]);
    if (page.live) {
        PutLiveRows(cells, ElementLive::Ramp(page.view, page.number));
    } else {
        // Each value takes three bytes, so the rows read from 2, 5 and 8. The third is drawn
        // without clearing the cell after it.
        PutValueRow(cells, 1, r + 2);
        PutValueRow(cells, 2, r + 5);
        cells.PutValueField(3, r + 8);
    }
    return cells.ScanCursor(3, 4);
}

// Drawn like the ramp's block but with plain sides, as it has no inputs to show. The remaining
// values are on the labelled element's second page.
int Pid(BlockPage& page)
{
    const BYTE* r = page.view.m_PidTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    page.view.m_bAltField = 1;
    cells.PutTwoLetterName("PI", page.number, kBoxOutputSide);
    cells.At(2, 3) = kBoxSide;
    cells.PutErrorOutput(r[20], r[21]);
    cells.At(3, 15) = kFirstPageMark;
    if (page.live) {
        PutLiveRows(cells, ElementLive::Pid(page.view, page.number));
    } else {
        PutValueRow(cells, 1, r + 2);
        PutValueRow(cells, 2, r + 5);
        // The third value has its own function because it carries a point, which PutValueRow does
        // not place.
        PutHundredthsValue(cells, r + 8);
    }
    return cells.ScanCursor(3, 4);
}

// The live values are fetched before Arithmetic runs, even for a settings page, but only when the
// record exists.
int AddSub(BlockPage& page)
{
    const BYTE* r = page.view.m_AddSubTable.Record(page.number);
    return r ? Arithmetic(page, r, "AS", ElementLive::AddSub(page.view, page.number)) : -1;
}

int MulDiv(BlockPage& page)
{
    const BYTE* r = page.view.m_MulDivTable.Record(page.number);
    return r ? Arithmetic(page, r, "MD", ElementLive::MulDiv(page.view, page.number)) : -1;
}

// Here the values start on row 0, beside the name, so four fit on one page together with two
// inputs.
int Mux(BlockPage& page)
{
    const BYTE* r = page.view.m_MuxTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    cells.PutTwoLetterName("MX", page.number, kBoxSide);
    cells.At(1, 3) = kBoxInputSide;
    cells.At(2, 3) = kBoxInputSide;
    const ElementFields::FieldList fields = ElementFields::BlockFields('M', 'X');
    PutInputs(cells, fields, r + 14);
    if (page.live) {
        PutLiveRows(cells, ElementLive::Mux(page.view, page.number));
    } else {
        // Row 0 reads from byte 2, and row 3 from byte 11 up to 13, so the four values end just
        // before the inputs at byte 14.
        for (const Field& field : fields)
            if (field.step == S::SignedValue)
                PutValueRow(cells, field.row, r + 2 + 3 * field.row, field.first);
    }
    return cells.ScanCursor(3, 4);
}

int Modbus(BlockPage& page)
{
    const BYTE* record = page.view.m_ModbusTable.Record(page.number);
    if (!record)
        return -1;
    // The exchange's bytes are counted from the one after the number.
    const BYTE* r = record + 1;
    BlockPageCells& cells = page.cells;
    cells.PutTwoLetterName("MU", page.number, kBoxSide);
    cells.At(2, 3) = kBoxSide;
    // The live page returns before the mode digit is drawn and places its values at fixed cells,
    // not through the layout. Station, address and data all show in hexadecimal.
    if (page.live) {
        const ElementLive::ModbusValues values = ElementLive::Modbus(page.view, page.number);
        cells.PutHex(1, 7, values.station);
        PutHexWord(cells, 2, HexWord(values.address).c_str());
        PutHexWord(cells, 3, HexWord(values.data).c_str());
        return Cell(3, 8);
    }
    const ElementFields::FieldList fields = ElementFields::BlockFields('M', 'U');
    const Field& mode = FieldOf(fields, S::Mode);
    // With `r` moved one byte on, r[0] is the byte that the other elements read as r[1]; its high
    // half is the mode.
    cells.At(mode.row, mode.first) = DigitGlyph(r[0] >> 4);
    PutModbusSettings(cells, fields, r, true);
    return Cell(3, 8);
}

} // namespace BlockPageKinds

namespace {

using EditPageKinds::PutLabel;
using EditPageKinds::PutName;
using EditPageKinds::PutPageMarker;

// Gives five characters for each int: 42 becomes "00042", and a longer value loses its last
// digits, 123456 becoming "12345". PutPointed relies on this fixed length to place the point.
CString Format5(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.5d", value);
    return CString(text).Left(5);
}

// A five-character text from (row, 5), a point after its first `beforePoint`
// characters (none for 0).
void PutPointed(BlockPageCells& cells, int row, const CString& t, int beforePoint)
{
    // "01234" with 4 shows as "0123.4", with 3 as "012.34". The part after the point starts one
    // cell later, hence 6 + beforePoint. With 0 the text goes out whole, which also suits a text
    // that has its own point.
    if (beforePoint == 0) {
        cells.PutText(row, 5, t.c_str());
        return;
    }
    cells.PutText(row, 5, t.Left(beforePoint).c_str());
    cells.At(row, 5 + beforePoint) = LcdGlyph::Point;
    cells.PutText(row, 6 + beforePoint, t.Mid(beforePoint).c_str());
}

// A table operand of the second pages: a five-character value with its
// point, else the first four characters (an operand's name).
void PutTableValue(BlockPageCells& cells, int row, const BYTE* field, int width, int beforePoint)
{
    // Only the length tells a number from a name, so `width` has to be a length that no operand's
    // name reaches. A signed text is longer than `width` and is also cut to four characters
    // without a point.
    const CString t = FormatProgramOperand(field, width, kRegisterForm);
    if (t.GetLength() == width)
        PutPointed(cells, row, t, beforePoint);
    else
        cells.PutText(row, 5, t.Left(4).c_str());
}

// A running value with a blank before it and a point in it.
void PutLivePointed(BlockPageCells& cells, int row, const CString& t, int beforePoint)
{
    // Column 4 is cleared because PutPointed begins at column 5 and would leave an old sign
    // standing there.
    cells.At(row, 4) = LcdGlyph::Blank;
    PutPointed(cells, row, t, beforePoint);
}

// The labelled counterpart of Arithmetic: same bytes and same live rows, but no error output and
// no returned position. MD again uses the layout of AS.
int LabelledArithmetic(EditPage& page, const BYTE* r, const char* letters, const ElementLive::FourValues& live)
{
    BlockPageCells& cells = page.cells;
    PutName(cells, letters, page.number);
    PutLabel(cells, 1, "V1");
    PutLabel(cells, 2, "V2");
    PutLabel(cells, 3, "V3");
    if (page.live)
        PutLiveRows(cells, live);
    else
        PutArithmeticValues(cells, ElementFields::LabelledFields('A', 'S'), r);
    return -1;
}

// Reads the same record bytes as the block page, 2 to 10; the second page goes on from byte 11.
void PidFirstPage(EditPage& page, const BYTE* r)
{
    BlockPageCells& cells = page.cells;
    PutLabel(cells, 1, "Kp");
    PutLabel(cells, 2, "Ti");
    PutLabel(cells, 3, "Td");
    if (page.live) {
        PutLiveRows(cells, ElementLive::Pid(page.view, page.number));
        return;
    }
    PutValueRow(cells, 1, r + 2);
    PutValueRow(cells, 2, r + 5);
    PutHundredthsValue(cells, r + 8);
}

void PidSecondPage(EditPage& page, const BYTE* r)
{
    BlockPageCells& cells = page.cells;
    PutLabel(cells, 1, "SV");
    PutLabel(cells, 2, "PV");
    PutLabel(cells, 3, "Ts");
    // Row 2's unit is written here because it belongs to this page only; Pid writes the one on row
    // 3 for both pages.
    cells.PutText(2, 11, "Sec");
    if (page.live) {
        const ElementLive::PidTuning tuning = ElementLive::PidTuningOf(page.view, page.number);
        cells.PutLiveField(1, tuning.gain);
        // The two rows scale differently: 250 shows as "0025.0" with the point after four digits,
        // and as "002.50" with it after three.
        PutLivePointed(cells, 2, Format5(tuning.integralTime), 4);
        PutLivePointed(cells, 3, Format5(tuning.derivativeTime), 3);
        return;
    }
    // The widths and point positions must match the live branch above, or a value would change its
    // scale when the page goes live. The last field ends at byte 19, before the error output.
    PutTableValue(cells, 1, r + 11, 5, 0);
    PutTableValue(cells, 2, r + 14, 5, 4);
    PutTableValue(cells, 3, r + 17, 5, 3);
}

// The mode changes only the labels; both modes read the same nine bytes. With levels, "ML" gives
// up its place here and moves to the second page.
void RampFirstPage(EditPage& page, const BYTE* r, bool levels)
{
    BlockPageCells& cells = page.cells;
    PutLabel(cells, 1, levels ? "L0" : "L1");
    PutLabel(cells, 2, levels ? "L1" : "L2");
    PutLabel(cells, 3, levels ? "L2" : "ML");
    if (page.live) {
        PutLiveRows(cells, ElementLive::Ramp(page.view, page.number));
        return;
    }
    PutValueRow(cells, 1, r + 2);
    PutValueRow(cells, 2, r + 5);
    cells.PutValueField(3, r + 8);
}

// The ramp's scale as the running page shows it: hundredths in mode 1,
// tenths padded to six characters in mode 2.
CString ScaleText(float scale, bool levels)
{
    // Conversion to int cuts toward zero, so the fraction is cut, not rounded: 12.345 shows as
    // "12.34" in mode 1. In mode 2 the scale 2.5 becomes "2.5" and is then padded to "0002.5".
    const int whole = int(scale);
    char text[32];
    if (!levels) {
        std::snprintf(text, sizeof text, "%.2d.%.2d", whole, int(100 * (scale - whole)));
        return CString(text).Left(5);
    }
    std::snprintf(text, sizeof text, "%d.%d", whole, int(10 * (scale - whole)));
    CString t = text;
    while (t.GetLength() < 6)
        t = '0' + t;
    return t.Left(6);
}

// Mode 2 writes the second page's values a row lower than mode 1, which
// has a fourth value.
void RampSecondPage(EditPage& page, const BYTE* r, bool levels)
{
    BlockPageCells& cells = page.cells;
    // Row of the first value. Mode 2 starts on row 1 and fills up to row 3; mode 1 starts on row
    // 0, which leaves row 3 for its fourth value.
    const int top = levels ? 1 : 0;
    if (levels) {
        PutLabel(cells, 1, "L3");
        PutLabel(cells, 2, "ML");
        PutLabel(cells, 3, "Ta");
    } else {
        PutLabel(cells, 0, "S");
        PutLabel(cells, 1, "R");
        PutLabel(cells, 2, "A");
        PutLabel(cells, 3, "B");
    }
    if (page.live) {
        const ElementLive::RampSteps steps = ElementLive::RampStepsOf(page.view, page.number);
        PutLivePointed(cells, top, Format5(steps.p4), 0);
        PutLivePointed(cells, top + 1, Format5(steps.p5), 0);
        // ScaleText has already put the point into the text, so 0 is passed to keep PutPointed
        // from adding a second one.
        PutLivePointed(cells, top + 2, ScaleText(steps.scale, levels), 0);
        if (!levels)
            cells.PutLiveField(3, steps.p7);
        return;
    }
    PutTableValue(cells, top, r + 11, 5, 0);
    PutTableValue(cells, top + 1, r + 14, 5, 0);
    // In mode 1 the number has four characters, as many as a register's name such as "DR0A", so
    // the length alone cannot tell them apart and PutTableValue does not fit. A leading '0'
    // decides as well, read only after the length has matched.
    const CString scale = FormatProgramOperand(r + 17, levels ? 5 : 4, kRegisterForm);
    const bool number = scale.GetLength() == (levels ? 5 : 4) && scale[0] == '0';
    // Mode 1 shows "0250" as "02.50", mode 2 shows "00025" as "0002.5", the same scales that
    // ScaleText gives for a running value.
    if (number)
        PutPointed(cells, top + 2, scale, levels ? 4 : 2);
    else
        cells.PutText(top + 2, 5, scale.Left(4).c_str());
    // The fourth value takes bytes 20 to 22, just before the inputs. In mode 2 row 3 is already
    // taken by the scale.
    if (!levels)
        cells.PutValueField(3, r + 20);
}

} // namespace

namespace EditPageKinds {

int AddSub(EditPage& page)
{
    const BYTE* r = page.view.m_AddSubTable.Record(page.number);
    return r ? LabelledArithmetic(page, r, "AS", ElementLive::AddSub(page.view, page.number)) : -1;
}

int MulDiv(EditPage& page)
{
    const BYTE* r = page.view.m_MulDivTable.Record(page.number);
    return r ? LabelledArithmetic(page, r, "MD", ElementLive::MulDiv(page.view, page.number)) : -1;
}

// Draws what both pages share, then hands the record to one of them. The helpers do not test the
// record, so the check has to stay ahead of them.
int Pid(EditPage& page)
{
    const BYTE* r = page.view.m_PidTable.Record(page.number);
    if (!r)
        return -1;
    PutName(page.cells, "PI", page.number);
    PutPageMarker(page);
    page.cells.PutText(3, 11, "Sec");
    if (page.secondPage)
        PidSecondPage(page, r);
    else
        PidFirstPage(page, r);
    return -1;
}

// The mode is worked out once and passed on, so that labels, rows and scale format on either page
// follow the same choice.
int Ramp(EditPage& page)
{
    const BYTE* r = page.view.m_RampTable.Record(page.number);
    if (!r)
        return -1;
    // Mode 2 ramps between levels; any other mode shows as mode 1.
    const bool levels = r[1] >> 4 == 2;
    PutName(page.cells, "AR", page.number);
    PutPageMarker(page);
    if (page.secondPage)
        RampSecondPage(page, r, levels);
    else
        RampFirstPage(page, r, levels);
    return -1;
}

// The block's four values are split two to a page: the first shows values 0 and 1, the second 2
// and 3, in rows 1 and 2.
int Mux(EditPage& page)
{
    const BYTE* r = page.view.m_MuxTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const bool second = page.secondPage;
    PutName(cells, "MX", page.number);
    PutPageMarker(page);
    PutLabel(cells, 1, second ? "V2" : "V0");
    PutLabel(cells, 2, second ? "V3" : "V1");
    if (page.live) {
        const ElementLive::FourValues values = ElementLive::Mux(page.view, page.number);
        // The selected value has its place on row 0 of the first page only, and only while live.
        if (!second)
            cells.PutLiveField(0, ElementLive::MuxSelected(page.view, page.number));
        cells.PutLiveField(1, values.row[second ? 2 : 0]);
        cells.PutLiveField(2, values.row[second ? 3 : 1]);
    } else {
        // Offsets follow from three bytes for each value starting at 2: bytes 2 and 5 on the first
        // page, 8 and 11 on the second. They must stay in step with the labels and live indexes
        // above.
        PutValueRow(cells, 1, r + (second ? 8 : 2));
        PutValueRow(cells, 2, r + (second ? 11 : 5));
    }
    return -1;
}

// Unlike the block page this one does not look at page.live, so it shows the stored settings in
// both cases, and without the mode digit.
int Modbus(EditPage& page)
{
    const BYTE* record = page.view.m_ModbusTable.Record(page.number);
    if (!record)
        return -1;
    // The exchange's bytes are counted from the one after the number.
    const BYTE* r = record + 1;
    BlockPageCells& cells = page.cells;
    PutName(cells, "MU", page.number);
    PutLabel(cells, 1, "ID");
    PutLabel(cells, 2, "V1");
    PutLabel(cells, 3, "V2");
    // Passing false leaves the cells before the address and register fields untouched.
    PutModbusSettings(cells, ElementFields::LabelledFields('M', 'U'), r, false);
    return -1;
}

} // namespace EditPageKinds
