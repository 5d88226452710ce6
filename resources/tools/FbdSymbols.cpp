// Build-time generator of BlockStudio's block symbol bitmaps.
//
// Usage: fbd_symbols <output directory>
// Writes one 24-bit BMP per bitmap id into <output directory>/fbd_symbols/
// and the resource-script lines that embed them into
// <output directory>/fbd_bitmaps.rc.
//
// Symbols follow the usual function block look: a box with the kind of the
// block written in it, input stubs on the left and outputs on the right at
// the rows where the diagram puts the block's pins. Black on white, because
// the diagram ANDs them onto the page; a block that is on shows its body
// filled red while simulating and green while monitoring.
#include "BmpFile.h"
#include "PictureScript.h"
#include "SymbolPainter.h"
#include "fbd_resource_ids.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using Paint = void (*)(SymbolPainter&);
using Font = SymbolPainter::Font;

// One row of the table in main's loop: a single painter serves up to three pictures, and what
// differs between them comes from the state given to its SymbolPainter. Height and unitsHigh
// belong together, as 48 pixels for 60 units and 96 for 120 keep the same scale.
struct SymbolDef {
    const char* name;
    int height;      // pixels; every symbol is 48 wide
    int unitsHigh;   // diagram units the height is stretched to
    int ids[3];      // normal, simulation on, monitoring on; 0: one picture only
    Paint paint;
};

// ---- Shapes shared by several kinds ----------------------------------------

constexpr int kMiddle = 30; // diagram row of the single pins of a 60-unit block

// An operand that feeds the diagram has an output stub only. The flag is 25 pixels high around the
// pin row, and names longer than one letter pass a smaller size to fit it.
void OperandInput(SymbolPainter& p, const char* text, double size = 17)
{
    const double mid = p.PinY(kMiddle);
    p.InputFlag(mid - 12.5, mid + 12.5);
    p.OutputStubs({kMiddle});
    p.Text(text, 21, mid, size);
}

// The text size follows from the length: "Q" is set at 17 and "AQ" at 13. strlen counts bytes, so
// a single non-ASCII character would also get the smaller size.
void OperandOutput(SymbolPainter& p, const char* text)
{
    const double mid = p.PinY(kMiddle);
    p.InputStubs({kMiddle});
    p.OutputStubs({kMiddle});
    p.OutputTerminal(mid - 12.5, mid + 12.5);
    p.Text(text, 28, mid, std::strlen(text) > 1 ? 13 : 17);
}

// Draws a plain rectangle, 36 by 25 pixels, with a stub on both sides, since a marker can be both
// driven and read.
void Marker(SymbolPainter& p, const char* text)
{
    const double mid = p.PinY(kMiddle);
    p.InputStubs({kMiddle});
    p.OutputStubs({kMiddle});
    p.Shape({{6, mid - 12.5}, {42, mid - 12.5}, {42, mid + 12.5}, {6, mid + 12.5}});
    p.Text(text, p.CentreX(), mid, 17);
}

// A box with the kind written in its upper part and room below for a picture.
void KindBox(SymbolPainter& p, const char* text, double size = 16, Font font = Font::Bold)
{
    // The box goes first: its body may be filled for a block that is on, and a fill painted later
    // would cover the text and the picture.
    p.Box();
    p.Text(text, p.CentreX(), 14, size, font);
}

// The letter stands just inside the left edge. Pass the same row that was given to InputStubs, or
// it will label the wrong pin.
void PinLetter(SymbolPainter& p, const char* letter, int units)
{
    p.Text(letter, 10.5, p.PinY(units), 9, Font::NarrowBold);
}

// Input rows are in diagram units, and the output sits on the middle row whether negated or not.
// The text is kept high so that EdgeGate and PaintBl can add their marks below it after this
// returns.
void Gate(SymbolPainter& p, const char* text, std::initializer_list<int> inputs, bool negated)
{
    p.Box();
    p.InputStubs(inputs);
    if (negated)
        p.NegatedOutput(kMiddle);
    else
        p.OutputStubs({kMiddle});
    p.Text(text, p.CentreX(), 17, 17);
}

// Builds on the three-input gate, so the rows of the edge variants stay equal to those of AND and
// NAND.
void EdgeGate(SymbolPainter& p, bool negated)
{
    Gate(p, "&", {15, 30, 45}, negated);
    p.Edge(p.CentreX(), 35, 13, true);
}

// Each period is low for a quarter, high for a half and low for a quarter. Starting at 10 with
// period 14, the first pulse rises at 13.5, falls at 20.5 and ends at 24, and two pulses end at
// 38. y is the low level; the high one is y - high, because y grows downwards.
void SquareWave(SymbolPainter& p, double left, double y, double period, int pulses, double high = 7)
{
    SymbolPainter::Points wave{{left, y}};
    double x = left;
    for (int i = 0; i < pulses; ++i) {
        wave.push_back({x + period / 4, y});
        wave.push_back({x + period / 4, y - high});
        wave.push_back({x + 3 * period / 4, y - high});
        wave.push_back({x + 3 * period / 4, y});
        x += period;
    }
    wave.push_back({x, y});
    p.Line(wave, 1.2);
}

// Frame of the 120-unit blocks. The step times the number of inputs has to stay below 120: the
// callers use 15 x 7 = 105, 11 x 10 = 110 and 12 x 9 = 108. The outputs at 45 and 75 lie evenly
// about the middle row 60.
void TallBox(SymbolPainter& p, const char* text, int inputStep, int inputs)
{
    p.Box();
    p.InputStubsEvery(inputStep, inputs);
    p.OutputStubs({45, 75});
    p.Text(text, p.CentreX(), 14, 14);
}

// ---- One painter per symbol -----------------------------------------------

void PaintInput(SymbolPainter& p) { OperandInput(p, "I"); }
void PaintXInput(SymbolPainter& p) { OperandInput(p, "X"); }
void PaintZInput(SymbolPainter& p) { OperandInput(p, "Z"); }
void PaintHigh(SymbolPainter& p) { OperandInput(p, "Hi", 14); }
void PaintLow(SymbolPainter& p) { OperandInput(p, "Lo", 14); }
void PaintAInput(SymbolPainter& p) { OperandInput(p, "AI", 14); }
void PaintHsInput(SymbolPainter& p) { OperandInput(p, "1kHz", 11); }
void PaintVInput(SymbolPainter& p) { OperandInput(p, "V"); }
void PaintAT(SymbolPainter& p) { OperandInput(p, "AT", 14); }
void PaintOutput(SymbolPainter& p) { OperandOutput(p, "Q"); }
void PaintYOutput(SymbolPainter& p) { OperandOutput(p, "Y"); }
void PaintAQ(SymbolPainter& p) { OperandOutput(p, "AQ"); }
void PaintMarker(SymbolPainter& p) { Marker(p, "M"); }
void PaintNMarker(SymbolPainter& p) { Marker(p, "N"); }

// Only an input stub is drawn, as the block drives no wire. The display fills the room KindBox
// leaves under the text.
void PaintHmi(SymbolPainter& p)
{
    KindBox(p, "HMI", 13);
    p.InputStubs({kMiddle});
    p.Shape({{12, 26}, {36, 26}, {36, 39}, {12, 39}}); // the relay's display
    p.Line({{15, 30.5}, {30, 30.5}}, 1);
    p.Line({{15, 34.5}, {25, 34.5}}, 1);
}

void PaintShift(SymbolPainter& p)
{
    KindBox(p, "SHIFT", 12, Font::NarrowBold);
    p.InputStubs({20, 40});
    // Three chevrons, each 4 wide and 6 apart, with a short dash after them at 32.
    for (double x : {14.0, 20.0, 26.0})
        p.Line({{x, 28}, {x + 4, 32}, {x, 36}}, 1.5);
    p.Line({{32, 32}, {36, 32}}, 1.5);
}

void PaintDataLink(SymbolPainter& p)
{
    KindBox(p, "LINK", 12, Font::NarrowBold);
    p.InputStubs({kMiddle});
    p.Line({{12, 34}, {36, 34}}, 1.5);
    // The two arrows leave the line at 34 in opposite directions, one ending at 27 above it and
    // the other at 41 below.
    p.Arrow(16, 34, 27);
    p.Arrow(32, 34, 41);
}

void PaintPulse(SymbolPainter& p)
{
    KindBox(p, "PLS", 14);
    p.InputStubs({kMiddle});
    p.OutputStubs({kMiddle});
    SquareWave(p, 10, 40, 14, 2);
}

void PaintRs(SymbolPainter& p)
{
    p.Box();
    p.InputStubs({20, 40});
    p.OutputStubs({kMiddle});
    // The text stands right of the centre to leave room for the pin letters at the left edge.
    p.Text("RS", 27, 24, 15);
    PinLetter(p, "S", 20);
    PinLetter(p, "R", 40);
}

void PaintRising(SymbolPainter& p)
{
    p.Box();
    p.InputStubs({kMiddle});
    p.OutputStubs({kMiddle});
    p.Edge(p.CentreX(), 24, 22, true);
}

// Differs from PaintRising only in the last argument of Edge, so a change to the layout of one
// belongs in the other too.
void PaintFalling(SymbolPainter& p)
{
    p.Box();
    p.InputStubs({kMiddle});
    p.OutputStubs({kMiddle});
    p.Edge(p.CentreX(), 24, 22, false);
}

void PaintAnd(SymbolPainter& p) { Gate(p, "&", {15, 30, 45}, false); }
void PaintAndEdge(SymbolPainter& p) { EdgeGate(p, false); }
void PaintNand(SymbolPainter& p) { Gate(p, "&", {15, 30, 45}, true); }
void PaintNandEdge(SymbolPainter& p) { EdgeGate(p, true); }
void PaintOr(SymbolPainter& p) { Gate(p, "\u22651", {15, 30, 45}, false); }
void PaintNor(SymbolPainter& p) { Gate(p, "\u22651", {15, 30, 45}, true); }
void PaintXor(SymbolPainter& p) { Gate(p, "=1", {20, 40}, false); }
void PaintNot(SymbolPainter& p) { Gate(p, "1", {kMiddle}, true); }

// The four inputs are 12 units apart. The lines after the gate sketch a table with rows at 30.5,
// 35.5 and 40.5 and a divider that reaches a little past them.
void PaintBl(SymbolPainter& p)
{
    Gate(p, "BL", {12, 24, 36, 48}, false);
    for (double y : {30.5, 35.5, 40.5})
        p.Line({{14, y}, {34, y}}, 1);
    p.Line({{24.5, 27}, {24.5, 43}}, 1);
}

// The part common to the plain timer and the one with reset. It draws the box, so it must come
// before their stubs and letters.
void TimerBody(SymbolPainter& p)
{
    KindBox(p, "T", 16);
    p.Clock(p.CentreX(), 33, 8);
}

void PaintTimer(SymbolPainter& p)
{
    TimerBody(p);
    p.InputStubs({20, 40});
    p.OutputStubs({20, 40});
}

void PaintTimerReset(SymbolPainter& p)
{
    TimerBody(p);
    p.InputStubs({15, 30, 45});
    p.OutputStubs({20, 40});
    // Marks the middle one of the three inputs, at row 30, as the reset.
    PinLetter(p, "R", 30);
}

void PaintTimerTwin(SymbolPainter& p)
{
    p.Box();
    // The letter moves left of the centre to make room for the wave, which runs from 23 to 23 + 2
    // x 8 = 39. KindBox would centre the letter, so the box is drawn directly.
    p.Text("T", 17, 14, 16);
    SquareWave(p, 23, 19, 8, 2, 8);
    p.Clock(p.CentreX(), 33, 8);
    p.InputStubs({15, 30, 45});
    p.OutputStubs({15, 30, 45});
}

void PaintCounter(SymbolPainter& p)
{
    KindBox(p, "CNT", 14);
    p.InputStubs({12, 24, 36, 48});
    p.OutputStubs({20, 40});
    p.Arrow(p.CentreX(), 42, 25);
}

void PaintCounterHs(SymbolPainter& p)
{
    KindBox(p, "CNT", 14);
    // The steps are 12, 12, 13 and 12 units, not equal. Stub rows have to match the diagram's pin
    // rows, or a wire would end beside its stub; do not even them out here alone.
    p.InputStubs({3, 15, 27, 40, 52});
    p.OutputStubs({20, 40});
    p.Text("1kHz", p.CentreX(), 33, 11, Font::NarrowBold);
}

void PaintRtc(SymbolPainter& p)
{
    KindBox(p, "RTC", 13);
    p.InputStubs({kMiddle});
    p.OutputStubs({kMiddle});
    p.Clock(p.CentreX(), 33, 9);
}

void PaintCompare(SymbolPainter& p)
{
    KindBox(p, "A", 16);
    p.InputStubs({12, 24, 36, 48});
    p.OutputStubs({kMiddle});
    p.Text("x:y", p.CentreX(), 34, 12);
}

void PaintCompareRef(SymbolPainter& p)
{
    KindBox(p, "A", 16);
    p.InputStubs({15, 30, 45});
    p.OutputStubs({kMiddle});
    p.Text("x:ref", p.CentreX(), 34, 11);
}

void PaintPwm(SymbolPainter& p)
{
    KindBox(p, "PWM", 13);
    p.InputStubs({12, 24, 36, 48});
    SymbolPainter::Points wave{{10, 40}};
    for (double x : {10.0, 24.0}) {
        // Each pass adds a pulse 4 wide in a period of 14: up at x, down at x + 4, low until x +
        // 14. The first ends at 24, exactly where the second begins, so the line has no break.
        wave.insert(wave.end(), {{x, 31}, {x + 4, 31}, {x + 4, 40}, {x + 14, 40}});
    }
    p.Line(wave, 1.2);
}

void PaintPto(SymbolPainter& p)
{
    KindBox(p, "PTO", 13);
    p.InputStubs({12});
    // Four periods of 7 cover the same 28 pixels, from 10 to 38, as the two of 14 in PaintPulse.
    SquareWave(p, 10, 40, 7, 4, 9);
}

void PaintAs(SymbolPainter& p)
{
    KindBox(p, "AS", 14);
    p.InputStubs({12, 24, 36, 48});
    p.OutputStubs({20, 40});
    // The escape is the true minus sign, which is as wide as the plus; a hyphen would look too
    // short.
    p.Text("+ \u2212", p.CentreX(), 34, 14);
}

void PaintMd(SymbolPainter& p)
{
    KindBox(p, "MD", 14);
    p.InputStubs({12, 24, 36, 48});
    p.OutputStubs({20, 40});
    p.Text("\u00D7 \u00F7", p.CentreX(), 34, 14);
}

void PaintDr(SymbolPainter& p)
{
    KindBox(p, "DR", 14);
    p.InputStubs({20, 40});
    p.OutputStubs({20, 40});
    p.Shape({{13, 28}, {35, 28}, {35, 39}, {13, 39}}); // a register cell
    p.Line({{20.5, 28}, {20.5, 39}}, 1);
    p.Line({{27.5, 28}, {27.5, 39}}, 1);
}

void PaintMu(SymbolPainter& p)
{
    KindBox(p, "MU", 14);
    p.InputStubs({kMiddle});
    p.OutputStubs({kMiddle});
    p.Text("MODBUS", p.CentreX(), 34, 8.5, Font::NarrowBold);
}

void PaintPid(SymbolPainter& p)
{
    TallBox(p, "PID", 15, 7);
    // A process value settling on its set value.
    p.Line({{11, 60}, {37, 60}}, 1);
    // The swings about the line at 60 shrink from 10 pixels to 8, 6, 3 and 2 before the curve
    // meets it at the right end.
    p.Line({{11, 70}, {15, 70}, {18, 52}, {22, 66}, {26, 57}, {30, 62}, {37, 60}}, 1.5);
}

void PaintAr(SymbolPainter& p)
{
    TallBox(p, "AR", 11, 10);
    // Level, then a slope from 70 up to 50, then level again.
    p.Line({{10, 70}, {16, 70}, {30, 50}, {38, 50}}, 1.5);
}

void PaintArLevels(SymbolPainter& p)
{
    TallBox(p, "AR", 12, 9);
    // Three steps up of 8 pixels each, 72 to 64 to 56 to 48, where PaintAr has one slope.
    p.Line({{10, 72}, {16, 72}, {16, 64}, {23, 64}, {23, 56}, {30, 56}, {30, 48}, {38, 48}}, 1.5);
}

void PaintMx(SymbolPainter& p)
{
    TallBox(p, "MUX", 15, 7);
    // A trapezoid that narrows from 40 pixels on the input side to 24 on the output side, centred
    // on y = 60 below the text.
    p.Shape({{15, 40}, {33, 48}, {33, 72}, {15, 80}});
}

// Split points: the connector a cut wire ends in, and the one it goes on from.
void PaintSplitFirst(SymbolPainter& p)
{
    // The split symbols are 24 units high, so their pin row is 12 and kMiddle does not apply.
    const double mid = p.PinY(12);
    p.Line({{0, mid}, {16, mid}}, 1);
    // Flat on the left where the wire arrives, pointed at 44 on the right. The short lines run to
    // 0 and 48, the edges of the picture, so that the wires outside meet them.
    p.Shape({{16, mid - 6.5}, {36, mid - 6.5}, {44, mid}, {36, mid + 6.5}, {16, mid + 6.5}});
    p.Line({{44, mid}, {48, mid}}, 1);
}

void PaintSplitSecond(SymbolPainter& p)
{
    const double mid = p.PinY(12);
    p.Line({{0, mid}, {4, mid}}, 1);
    // The last point, at x = 10 on the middle row, cuts a notch into the left side, which tells
    // this connector from the first one.
    p.Shape({{4, mid - 6.5}, {26, mid - 6.5}, {34, mid}, {26, mid + 6.5}, {4, mid + 6.5}, {10, mid}});
    p.Line({{34, mid}, {48, mid}}, 1);
}

// The order of ids is always: normal, simulation on, monitoring on.
const SymbolDef kSymbols[] = {
    {"input I", 48, 60, {IDB_INPUT, IDB_INPUT_SIM, IDB_INPUT_MON}, PaintInput},
    {"output Q", 48, 60, {IDB_OUTPUT, IDB_OUTPUT_SIM, IDB_OUTPUT_MON}, PaintOutput},
    {"extension input X", 48, 60, {IDB_XINPUT, IDB_XINPUT_SIM, IDB_XINPUT_MON}, PaintXInput},
    {"extension output Y", 48, 60, {IDB_YOUTPUT, IDB_YOUTPUT_SIM, IDB_YOUTPUT_MON}, PaintYOutput},
    {"marker M", 48, 60, {IDB_MARKER, IDB_MARKER_SIM, IDB_MARKER_MON}, PaintMarker},
    {"N marker", 48, 60, {IDB_NMARKER, IDB_NMARKER_SIM, IDB_NMARKER_MON}, PaintNMarker},
    {"HMI/TEXT", 48, 60, {IDB_HMI, IDB_HMI_SIM, IDB_HMI_MON}, PaintHmi},
    {"shift register", 48, 60, {IDB_SHIFT, IDB_SHIFT_SIM, IDB_SHIFT_MON}, PaintShift},
    {"data link", 48, 60, {IDB_DATALINK, IDB_DATALINK_SIM, IDB_DATALINK_MON}, PaintDataLink},
    {"constant high", 48, 60, {IDB_HIGH, IDB_HIGH_SIM, IDB_HIGH_MON}, PaintHigh},
    {"constant low", 48, 60, {IDB_LOW, 0, 0}, PaintLow},
    {"pulse relay", 48, 60, {IDB_PULSE, IDB_PULSE_SIM, IDB_PULSE_MON}, PaintPulse},
    {"RS trigger", 48, 60, {IDB_RS, IDB_RS_SIM, IDB_RS_MON}, PaintRs},
    {"rising edge", 48, 60, {IDB_RISING, IDB_RISING_SIM, IDB_RISING_MON}, PaintRising},
    {"falling edge", 48, 60, {IDB_FALLING, IDB_FALLING_SIM, IDB_FALLING_MON}, PaintFalling},
    {"AND", 48, 60, {IDB_AND, IDB_AND_SIM, IDB_AND_MON}, PaintAnd},
    {"AND with edge", 48, 60, {IDB_ANDEDGE, IDB_ANDEDGE_SIM, IDB_ANDEDGE_MON}, PaintAndEdge},
    {"NAND", 48, 60, {IDB_NAND, IDB_NAND_SIM, IDB_NAND_MON}, PaintNand},
    {"NAND with edge", 48, 60, {IDB_NANDEDGE, IDB_NANDEDGE_SIM, IDB_NANDEDGE_MON}, PaintNandEdge},
    {"OR", 48, 60, {IDB_OR, IDB_OR_SIM, IDB_OR_MON}, PaintOr},
    {"NOR", 48, 60, {IDB_NOR, IDB_NOR_SIM, IDB_NOR_MON}, PaintNor},
    {"XOR", 48, 60, {IDB_XOR, IDB_XOR_SIM, IDB_XOR_MON}, PaintXor},
    {"NOT", 48, 60, {IDB_NOT, IDB_NOT_SIM, IDB_NOT_MON}, PaintNot},
    {"key input Z", 48, 60, {IDB_ZINPUT, IDB_ZINPUT_SIM, IDB_ZINPUT_MON}, PaintZInput},
    {"BL truth table", 48, 60, {IDB_BL, IDB_BL_SIM, IDB_BL_MON}, PaintBl},
    {"timer, trigger and preset", 48, 60, {IDB_TIMER, IDB_TIMER_SIM, IDB_TIMER_MON}, PaintTimer},
    {"timer with reset", 48, 60, {IDB_TIMER_RESET, IDB_TIMER_RESET_SIM, IDB_TIMER_RESET_MON}, PaintTimerReset},
    {"timer with two times", 48, 60, {IDB_TIMER_TWIN, IDB_TIMER_TWIN_SIM, IDB_TIMER_TWIN_MON}, PaintTimerTwin},
    {"counter", 48, 60, {IDB_COUNTER, IDB_COUNTER_SIM, IDB_COUNTER_MON}, PaintCounter},
    {"1 kHz compare counter", 48, 60, {IDB_COUNTER_HS, IDB_COUNTER_HS_SIM, IDB_COUNTER_HS_MON}, PaintCounterHs},
    {"real-time clock", 48, 60, {IDB_RTC, IDB_RTC_SIM, IDB_RTC_MON}, PaintRtc},
    {"analog comparator, two values", 48, 60, {IDB_ACOMPARE, IDB_ACOMPARE_SIM, IDB_ACOMPARE_MON}, PaintCompare},
    {"analog comparator, reference", 48, 60, {IDB_ACOMPARE_REF, IDB_ACOMPARE_REF_SIM, IDB_ACOMPARE_REF_MON},
     PaintCompareRef},
    {"PWM", 48, 60, {IDB_PWM, IDB_PWM_SIM, IDB_PWM_MON}, PaintPwm},
    {"pulse train", 48, 60, {IDB_PTO, IDB_PTO_SIM, IDB_PTO_MON}, PaintPto},
    {"analog input", 48, 60, {IDB_AINPUT, 0, 0}, PaintAInput},
    {"1 kHz input", 48, 60, {IDB_HSINPUT, 0, 0}, PaintHsInput},
    {"V input", 48, 60, {IDB_VINPUT, 0, 0}, PaintVInput},
    {"AT input", 48, 60, {IDB_AT, IDB_AT_SIM, IDB_AT_MON}, PaintAT},
    {"AQ output", 48, 60, {IDB_AQ, IDB_AQ_SIM, IDB_AQ_MON}, PaintAQ},
    {"AS", 48, 60, {IDB_AS, IDB_AS_SIM, IDB_AS_MON}, PaintAs},
    {"MD", 48, 60, {IDB_MD, IDB_MD_SIM, IDB_MD_MON}, PaintMd},
    {"PID", 96, 120, {IDB_PID, IDB_PID_SIM, IDB_PID_MON}, PaintPid},
    {"AR ramp", 96, 120, {IDB_AR, IDB_AR_SIM, IDB_AR_MON}, PaintAr},
    {"AR levels", 96, 120, {IDB_AR_LEVELS, IDB_AR_LEVELS_SIM, IDB_AR_LEVELS_MON}, PaintArLevels},
    {"data register", 48, 60, {IDB_DR, IDB_DR_SIM, IDB_DR_MON}, PaintDr},
    {"multiplexer", 96, 120, {IDB_MX, IDB_MX_SIM, IDB_MX_MON}, PaintMx},
    {"MODBUS", 48, 60, {IDB_MU, IDB_MU_SIM, IDB_MU_MON}, PaintMu},
    {"split point, first", 24, 24, {IDB_SPLIT_FIRST, IDB_SPLIT_FIRST_SIM, IDB_SPLIT_FIRST_MON}, PaintSplitFirst},
    {"split point, second", 24, 24, {IDB_SPLIT_SECOND, IDB_SPLIT_SECOND_SIM, IDB_SPLIT_SECOND_MON},
     PaintSplitSecond},
};

// Both arrays run parallel to SymbolDef::ids: one index picks the id, the painter's state and the
// name in the script. Reorder all three together or not at all.
const SymbolState kStates[] = {SymbolState::Normal, SymbolState::Simulation, SymbolState::Monitoring};
const char* const kStateNames[] = {"normal", "simulation on", "monitoring on"};

// Returns a new surface that the caller must destroy. If cairo could not create it, the drawing
// calls have no effect and the error stays in its status, which WriteSymbol tests.
cairo_surface_t* PaintSymbol(const SymbolDef& symbol, SymbolState state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 48, symbol.height);
    cairo_t* cr = cairo_create(surface);
    // A new RGB24 surface starts out black. The diagram ANDs the symbols onto the page, so
    // whatever is not painted white would blot the page out.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    SymbolPainter painter(cr, 48, symbol.height, symbol.unitsHigh, state);
    symbol.paint(painter);
    cairo_destroy(cr);
    return surface;
}

bool WriteSymbol(const SymbolDef& symbol, int stateIndex, const std::string& bmpPath)
{
    cairo_surface_t* surface = PaintSymbol(symbol, kStates[stateIndex]);
    // The status is tested first, so a surface in error never reaches the writer. The surface is
    // destroyed whichever way this turns out.
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && WriteBmp24(surface, bmpPath);
    cairo_surface_destroy(surface);
    return written;
}

} // namespace

// Writes all bitmaps first and the script last, so a run that fails on the way does not produce a
// script naming pictures that were not written. Returns 2 without a usable output directory, 1 for
// a repeated id or a failed write, and 0 on success.
int main(int argc, char** argv)
{
    const auto out = OutputDirectory(argc, argv);
    if (!out)
        return 2;
    const std::string outDir = out->string();
    const std::string bmpDir = outDir + "/fbd_symbols";
    std::error_code error;
    // A failure here is not reported by itself; it shows when the first bitmap cannot be written.
    std::filesystem::create_directories(bmpDir, error);
    std::string script;
    std::set<int> ids;
    for (const SymbolDef& symbol : kSymbols) {
        // Stops at the first 0, so the row with IDB_LOW, 0, 0 gives one picture. A 0 in the second
        // place would also drop the third id.
        for (int state = 0; state < 3 && symbol.ids[state] != 0; ++state) {
            const int id = symbol.ids[state];
            // The id names both the resource and its file, so a repeated one would overwrite an
            // earlier picture and define the resource twice.
            if (!ids.insert(id).second) {
                std::fprintf(stderr, "bitmap id %d is given twice\n", id);
                return 1;
            }
            const std::string bmpPath = bmpDir + "/" + std::to_string(id) + ".bmp";
            if (!WriteSymbol(symbol, state, bmpPath)) {
                std::fprintf(stderr, "cannot write %s\n", bmpPath.c_str());
                return 1;
            }
            // The symbol's name ends up inside a comment of the script, so it must not contain the
            // characters that close one.
            script += std::to_string(id) + " BITMAP \"" + bmpPath + "\" /* " + symbol.name + ", " +
                      kStateNames[state] + " */\n";
        }
    }
    return WriteScript(*out, "fbd_bitmaps", "the block symbol bitmaps.", script) ? 0 : 1;
}
