// The timer's and the counter's pages, drawn as blocks and labelled.
#include "view/panel/elements/BlockPageKinds.h"
#include "view/panel/elements/EditPageKinds.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/elements/ElementLiveValues.h"
#include "view/panel/elements/ElementPageGlyphs.h"
#include "view/panel/PanelCells.h"

#include "operands/OperandCodes.h"

#include <cstdio>

using namespace ElementPageGlyph;
using PanelCells::DigitGlyph;
using PanelCells::IsDigitGlyph;

namespace {

constexpr int kHundredthsBase = 1;
constexpr int kTenthsBase = 2;
constexpr int kSecondsBase = 3;
constexpr int kGateTimeMode = 8;
constexpr int kHighSpeedMode = 7;

CString Format4(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.4d", value);
    return text;
}

CString Format6(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.6d", value);
    return text;
}

// Columns 6 to 11 of a time value's row: its last two digits by the time
// base, and the unit. `unitOfBase3` names the seconds base's unit.
void PutTimeTail(BlockPageCells& cells, int row, const CString& t, int base, bool numeric, const char* unitOfBase3)
{
    const char c2[2] = {t.GetLength() > 2 ? t[2] : ' ', '\0'};
    const char c3[2] = {t.GetLength() > 3 ? t[3] : ' ', '\0'};
    if (numeric && base == kHundredthsBase) {
        cells.At(row, 6) = LcdGlyph::Point;
        cells.PutText(row, 7, c2);
        cells.PutText(row, 8, c3);
    } else if (numeric && base == kTenthsBase) {
        cells.PutText(row, 6, c2);
        cells.At(row, 7) = LcdGlyph::Point;
        cells.PutText(row, 8, c3);
    } else {
        cells.PutText(row, 6, c2);
        cells.PutText(row, 7, c3);
        cells.At(row, 8) = LcdGlyph::Blank;
    }
    const char* unit = base == kHundredthsBase || base == kTenthsBase ? "Sec"
                       : base == kSecondsBase                         ? unitOfBase3
                                                                      : "Min";
    cells.PutText(row, 9, unit);
}

void PutTimerValue(BlockPageCells& cells, int row, const CString& t, int base, bool numeric, const char* unitOfBase3)
{
    cells.PutText(row, 4, t.Left(2).c_str());
    PutTimeTail(cells, row, t, base, numeric, unitOfBase3);
}

// The live rows of a timer: "%.4d" of the current value and the preset;
// a value of other than four characters shows its first two only.
void PutLiveTimerRow(BlockPageCells& cells, int row, int value, int base)
{
    const CString t = Format4(value);
    if (t.GetLength() != 4) {
        cells.PutText(row, 4, t.Left(2).c_str());
        return;
    }
    PutTimerValue(cells, row, t, base, true, "Min");
}

} // namespace

namespace BlockPageKinds {

int Timer(BlockPage& page)
{
    const BYTE* r = page.view.m_TimerTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const int mode = r[1] >> 4;
    const int base = r[1] & 0x0F;
    cells.PutOneLetterName('T', page.number);
    cells.At(0, 4) = DigitGlyph(mode);
    if (mode > 0) {
        cells.At(1, 2) = DigitGlyph(base);
        cells.At(1, 3) = kBoxInputSide;
    }
    cells.At(2, 3) = kBoxSide;
    if (mode != 0 && mode != 1 && mode != 5) {
        cells.At(3, 3) = kBoxBottomInput;
        cells.PutInput(3, r[4], r[5]);
    }
    if (mode == 0)
        return 4;
    if (page.live) {
        const ElementLive::TimerValues values = ElementLive::Timer(page.view, page.number);
        PutLiveTimerRow(cells, 1, values.current, base);
        PutLiveTimerRow(cells, 2, values.preset, base);
        return 2 * BlockPageCells::kColumns + 4;
    }
    const BYTE preset[3] = {r[2], r[3], r[6]};
    const CString t = FormatProgramOperand(preset, 4, kProgramCodeForm);
    const bool numeric = !t.IsEmpty() && t[0] >= '0' && t[0] <= '9';
    // The settings page names the seconds base "Sec", as the relay does.
    PutTimerValue(cells, 2, t, base, numeric, "Sec");
    return 2 * BlockPageCells::kColumns + (cells.At(2, 4) == LcdGlyph::Blank ? 5 : 4);
}

int Counter(BlockPage& page)
{
    const BYTE* r = page.view.m_CounterTable.Record(page.number);
    if (!r)
        return -1;
    BlockPageCells& cells = page.cells;
    const int mode = r[1] >> 4;
    const int input = r[1] & 0x0F;
    cells.PutOneLetterName('C', page.number);
    cells.At(1, 3) = kBoxInputSide;
    cells.At(2, 3) = kBoxSide;
    cells.At(0, 4) = DigitGlyph(mode);
    const auto putHighSpeedInput = [&cells, input] {
        cells.At(1, 0) = CharToGlyph('I');
        cells.At(1, 1) = DigitGlyph(0);
        cells.At(1, 2) = DigitGlyph(input);
    };
    if (mode == 0) {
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
            cells.PutInput(1, r[4], r[5]);
        cells.PutInput(3, r[6], r[7]);
        if (page.live) {
            cells.PutText(1, 4, Format6(values.count).Left(6).c_str());
            cells.PutText(2, 4, Format6(values.preset).Left(6).c_str());
        } else {
            const BYTE preset[3] = {r[2], r[3], r[8]};
            cells.PutText(2, 5, FormatProgramOperand(preset, 6, kProgramCodeForm).Left(6).c_str());
        }
    } else if (mode == kGateTimeMode && page.live) {
        cells.At(1, 0) = CharToGlyph('I');
        cells.At(1, 1) = DigitGlyph(input);
        const CString gate = Format4(values.gateElapsed);
        cells.PutText(1, 3, gate.Left(2).c_str());
        cells.At(1, 5) = LcdGlyph::Point;
        cells.PutText(1, 6, gate.Mid(2, 2).c_str());
        cells.PutText(2, 3, Format6(values.onThreshold).Left(6).c_str());
        cells.PutText(3, 3, Format6(values.offThreshold).Left(6).c_str());
        cells.PutText(0, 6, values.output ? "ON" : "OFF");
    } else if (mode == kGateTimeMode) {
        putHighSpeedInput();
        const BYTE gate[3] = {r[8], r[9], page.view.m_CounterExtra[page.number - 1]};
        cells.PutDecimalField(1, 5, FormatProgramOperand(gate, 4, kProgramCodeForm).c_str());
        const BYTE on[3] = {r[2], r[3], r[6]};
        const BYTE off[3] = {r[4], r[5], r[7]};
        cells.PutText(2, 5, FormatProgramOperand(on, 6, kProgramCodeForm).Left(6).c_str());
        cells.PutText(3, 5, FormatProgramOperand(off, 6, kProgramCodeForm).Left(6).c_str());
    }
    return 2 * BlockPageCells::kColumns + (IsDigitGlyph(cells.At(2, 4)) ? 4 : 7);
}

} // namespace BlockPageKinds

namespace EditPageKinds {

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
        PutTimerValue(cells, 2, t, base, !t.IsEmpty() && t[0] >= '0' && t[0] <= '9', "Min");
    }
    cells.PutText(2, 9, base == kHundredthsBase || base == kTenthsBase ? "Sec" : "Min");
    return kNameCursor;
}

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
    if (mode > kGateTimeMode)
        return -1;
    PutLabel(cells, 2, "C");
    const ElementLive::CounterValues values = ElementLive::Counter(page.view, page.number);
    if (mode < kGateTimeMode) {
        if (page.live) {
            cells.PutText(1, 4, Format6(values.count).Left(6).c_str());
            cells.PutText(2, 4, Format6(values.preset).Left(6).c_str());
        } else {
            const BYTE preset[3] = {r[2], r[3], r[8]};
            cells.PutText(2, 4, FormatProgramOperand(preset, 6, kProgramCodeForm).Left(6).c_str());
        }
        return -1;
    }
    PutLabel(cells, 1, "T");
    cells.At(2, 2) = LcdGlyph::UpperLimit;
    PutLabel(cells, 3, "C");
    cells.At(3, 2) = LcdGlyph::LowerLimit;
    if (page.live) {
        const CString gate = Format4(values.gateElapsed);
        cells.PutText(1, 4, gate.Left(2).c_str());
        cells.At(1, 6) = LcdGlyph::Point;
        cells.PutText(1, 7, gate.Mid(2, 2).c_str());
        cells.PutText(2, 4, Format6(values.onThreshold).Left(6).c_str());
        cells.PutText(3, 4, Format6(values.offThreshold).Left(6).c_str());
        return -1;
    }
    const BYTE gate[3] = {r[8], r[9], page.view.m_CounterExtra[page.number - 1]};
    cells.PutDecimalField(1, 4, FormatProgramOperand(gate, 4, kProgramCodeForm).c_str());
    cells.PutText(1, 9, "Sec");
    const BYTE on[3] = {r[2], r[3], r[6]};
    const BYTE off[3] = {r[4], r[5], r[7]};
    cells.PutText(2, 4, FormatProgramOperand(on, 6, kProgramCodeForm).Left(6).c_str());
    cells.PutText(3, 4, FormatProgramOperand(off, 6, kProgramCodeForm).Left(6).c_str());
    return -1;
}

} // namespace EditPageKinds
