// The block pages of the value elements: data register, analog ramp, PID,
// add/subtract, multiply/divide, multiplexer and MODBUS exchange.
#include "view/panel/elements/BlockPageKinds.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"
#include "view/panel/elements/ElementLiveValues.h"
#include "view/panel/elements/ElementPageGlyphs.h"

#include "operands/OperandCodes.h"

#include <cstdio>

using namespace ElementPageGlyph;
using PanelCells::DigitGlyph;

namespace {

constexpr int kColumns = BlockPageCells::kColumns;
constexpr BYTE kRegisterReference = 0x80;

int Cell(int row, int column)
{
    return row * kColumns + column;
}

void PutLiveRows(BlockPageCells& cells, const ElementLive::FourValues& values)
{
    for (int row = 0; row < 4; ++row)
        cells.PutLiveField(row, values.row[row]);
}

// A value field whose column 10 is cleared (the PI, AR and MX pages).
void PutValueRow(BlockPageCells& cells, int row, const BYTE* field)
{
    cells.PutValueField(row, field);
    cells.At(row, 10) = LcdGlyph::Blank;
}

// The PID's third value, in hundredths: a point before its last two digits.
void PutHundredthsValue(BlockPageCells& cells, const BYTE* field)
{
    const CString t = FormatProgramOperand(field, 5, kRegisterForm);
    const int length = t.GetLength();
    if (length != 5 && length != 6) {
        if (length > 0) {
            cells.PutText(3, 5, t.Left(4).c_str());
            cells.At(3, 9) = LcdGlyph::Blank;
        }
        return;
    }
    const CString digits = length == 6 ? t.Mid(1) : t;
    cells.At(3, 4) = length == 6 && t[0] == '-' ? kMinusSign : LcdGlyph::Blank;
    cells.PutText(3, 5, digits.Left(3).c_str());
    cells.At(3, 8) = LcdGlyph::Point;
    cells.PutText(3, 9, digits.Mid(3).c_str());
}

// Four characters of "%.4X" at (row, 5), a blank before them.
void PutHexWord(BlockPageCells& cells, int row, const char* text)
{
    cells.At(row, 4) = LcdGlyph::Blank;
    cells.PutText(row, 5, CString(text).Left(4).c_str());
}

CString HexWord(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.4X", value & 0xFFFF);
    return text;
}

CString RegisterName(BYTE number)
{
    char text[16];
    std::snprintf(text, sizeof text, "DR%.2X", number);
    return text;
}

// AS and MD: the error output and the three values, or their live rows.
int Arithmetic(BlockPage& page, const BYTE* r, const char* letters, const ElementLive::FourValues& live)
{
    BlockPageCells& cells = page.cells;
    cells.PutTwoLetterName(letters, page.number, kBoxOutputSide);
    cells.At(2, 3) = kBoxSide;
    cells.PutErrorOutput(r[10], r[11]);
    if (page.live) {
        PutLiveRows(cells, live);
    } else {
        cells.PutValueField(1, r + 1);
        cells.PutValueField(2, r + 4);
        cells.PutValueField(3, r + 7);
    }
    return Cell(3, 8);
}

} // namespace

namespace BlockPageKinds {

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
    if (!page.live) {
        cells.PutValueField(2, r + 1, 5);
        return cells.ScanCursor(2, 6);
    }
    const ElementLive::DataRegValues values = ElementLive::DataReg(page.view, page.number);
    cells.PutLiveField(2, values.value);
    // The live field's sign and digits one column further right.
    for (int column = 10; column >= 5; --column)
        cells.At(2, column) = cells.At(2, column - 1);
    cells.At(2, 4) = LcdGlyph::Equals;
    if (values.enabled) {
        for (int column = 5; column <= 10; ++column)
            cells.At(1, column + 1) = cells.At(2, column);
    } else {
        for (int column = 7; column <= 11; ++column)
            cells.At(1, column) = DigitGlyph(0);
    }
    return cells.ScanCursor(2, 6);
}

int Ramp(BlockPage& page)
{
    const BYTE* r = page.view.m_RampTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    page.view.m_bAltField = 1;
    cells.At(0, 3) = kBoxTopLeftInput;
    cells.PutTwoLetterName("AR", page.number, kBoxOutputSide);
    cells.At(1, 3) = kBoxInputSide;
    cells.At(2, 3) = kBoxInputSide;
    cells.At(0, 2) = DigitGlyph(r[1] >> 4);
    cells.At(3, 15) = kFirstPageMark;
    cells.PutInput(1, r[23], r[24]);
    cells.PutInput(2, r[25], r[26]);
    cells.PutErrorOutput(r[27], r[28]);
    if (page.live) {
        PutLiveRows(cells, ElementLive::Ramp(page.view, page.number));
    } else {
        PutValueRow(cells, 1, r + 2);
        PutValueRow(cells, 2, r + 5);
        cells.PutValueField(3, r + 8);
    }
    return cells.ScanCursor(3, 4);
}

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
        PutHundredthsValue(cells, r + 8);
    }
    return cells.ScanCursor(3, 4);
}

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

int Mux(BlockPage& page)
{
    const BYTE* r = page.view.m_MuxTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    cells.PutTwoLetterName("MX", page.number, kBoxSide);
    cells.At(1, 3) = kBoxInputSide;
    cells.At(2, 3) = kBoxInputSide;
    cells.PutInput(1, r[14], r[15]);
    cells.PutInput(2, r[16], r[17]);
    if (page.live) {
        PutLiveRows(cells, ElementLive::Mux(page.view, page.number));
    } else {
        for (int row = 0; row < 4; ++row)
            PutValueRow(cells, row, r + 2 + 3 * row);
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
    if (page.live) {
        const ElementLive::ModbusValues values = ElementLive::Modbus(page.view, page.number);
        cells.PutHex(1, 7, values.station);
        PutHexWord(cells, 2, HexWord(values.address).c_str());
        PutHexWord(cells, 3, HexWord(values.data).c_str());
        return Cell(3, 8);
    }
    cells.At(0, 4) = DigitGlyph(r[0] >> 4);
    cells.PutHex(1, 7, BcdToBinary(r[8]) + 100 * r[7]);
    const CString address = r[1] == kRegisterReference
                                ? RegisterName(r[2])
                                : HexWord(BcdToBinary(r[3]) + 100 * BcdToBinary(r[2]) + 10000 * r[1]);
    PutHexWord(cells, 2, address.c_str());
    PutHexWord(cells, 3, RegisterName(r[5]).c_str());
    return Cell(3, 8);
}

} // namespace BlockPageKinds
