// What an HMI screen looks like on the emulated LCD: value fields of every
// kind, live and not live, against whole-screen golden cells.
#include "HmiScreenBench.h"
#include "view/panel/CBlockRelayPanel.h"
#include "diagram/PanelSetupSettings.h"

#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"

#include <functional>

namespace {

using Bench = HmiScreenBench;

// The base selects the unit and the decimals, and the preset is given in that unit: 15 with base 2
// shows as "0015 Sec", 90 with base 3 as "0090 Min", and 12.34 with base 0 as "12.34Sec".
CTimer& AddTimer(Bench& b, int mode, int base, float preset, float current)
{
    CTimer& timer = b.Add<CTimer>(BlockType::Timer, "B001", 3);
    timer.m_nMode = mode;
    timer.m_nNumber = 1;
    timer.m_nTimeBase1 = base;
    timer.m_fPreset1 = preset;
    timer.m_fCurrent1 = current;
    return timer;
}

// Mode 7 gives the interval counter, whose current value reads as a state and whose limits have
// rows of their own. The counter is called B003 but shows as C01, from its number.
CCounter& AddCounter(Bench& b, int mode)
{
    CCounter& counter = b.Add<CCounter>(BlockType::Counter, "B003", 5);
    counter.m_nMode = mode;
    counter.m_nNumber = 1;
    return counter;
}

// Fills in weekdays, times and dates together so that one clock serves every mode under test, each
// mode picking the values it shows. On and off values differ, so a mix-up between them changes the
// screen. Weekdays count from 1 for MO, which makes 5 FR.
CRTC& AddClock(Bench& b, int mode)
{
    CRTC& clock = b.Add<CRTC>(BlockType::Rtc, "B006");
    clock.m_nMode = mode;
    clock.m_nNumber = 1;
    clock.m_nOnWeekday = 1;
    clock.m_nOffWeekday = 5;
    clock.m_nOnHour = 8;
    clock.m_nOnMinute = 30;
    clock.m_nOffHour = 17;
    clock.m_nOffMinute = 45;
    clock.m_strOnYear = "24";
    clock.m_strOffYear = "25";
    clock.m_nOnMonth = 3;
    clock.m_nOnDay = 15;
    clock.m_nOffMonth = 11;
    clock.m_nOffDay = 2;
    return clock;
}

// A source block whose operand text is its own name.
void FeedFrom(Bench& b, const char* target, int pin)
{
    // The name is fixed, so a diagram can use this once, and the expected cells of the wired cases
    // spell it out as "B002".
    b.Add(BlockType::AddSubtract, "B002");
    b.Link("B002", target, pin);
}

// A clock's parameters are spread over three rows, told apart by the sub-index, and the clock
// cases need all three on one screen.
const std::string kClockRows[] = {RowField(kParameter, "R01", '1'), RowField(kParameter, "R01", '2'),
                                  RowField(kParameter, "R01", '3')};

// One diagram, one screen and everything its rendering should leave behind. Rows left out of the
// cells are expected blank, so a case lists rows only down to the last one with content.
struct RenderCase {
    const char* what;
    std::function<void(Bench&)> diagram;
    std::vector<std::string> screen;
    bool simulating;   // live values shown while simulating
    std::vector<std::string> cells;
    // Cells count from 0 to 63 as 16 times the row plus the column, so 22 is column 6 of the
    // second row. The list must be complete and in ascending order, and an empty one demands that
    // no cell is flagged.
    std::vector<int> flags;            // cells with an edit flag
    // Only the registers named here are compared, so a case says nothing about the others.
    std::vector<std::pair<int, int>> registers;   // edit register, value
};

// Preset values appear whether or not the panel is live, while current values turn into
// placeholders when it is not. A preset fed by a wire shows its source's name until the panel is
// live, then the number. Its edit flag sits on cell 6, one to the right of the flag for a typed
// preset.
const RenderCase kRenderCases[] = {
    {"timer preset, seconds", [](Bench& b) { AddTimer(b, 0, 2, 15, 7); },
     {RowField(kParameter, "T01")}, false, {" T01=0015 Sec"}, {5}, {}},
    {"timer current, seconds, live", [](Bench& b) { AddTimer(b, 0, 2, 15, 7); },
     {RowField(kCurrent, "T01")}, true, {" T01=0007 Sec"}, {}, {}},
    {"timer current, not live", [](Bench& b) { AddTimer(b, 0, 2, 15, 7); },
     {RowField(kCurrent, "T01")}, false, {" T01=#### Sec"}, {}, {}},
    {"timer preset, minutes", [](Bench& b) { AddTimer(b, 0, 3, 90, 0); },
     {RowField(kParameter, "T01")}, false, {" T01=0090 Min"}, {5}, {}},
    {"timer preset, hundredths", [](Bench& b) { AddTimer(b, 0, 0, 12.34f, 0); },
     {RowField(kParameter, "T01")}, false, {" T01=12.34Sec"}, {5}, {}},
    {"timer preset from a wire", [](Bench& b) { AddTimer(b, 0, 2, 15, 0); FeedFrom(b, "B001", 2); },
     {RowField(kParameter, "T01")}, false, {" T01=B002 Sec"}, {6}, {}},
    {"timer preset from a wire, live", [](Bench& b) { AddTimer(b, 0, 2, 15, 0); FeedFrom(b, "B001", 2); },
     {RowField(kParameter, "T01")}, true, {" T01=0015 Sec"}, {6}, {}},
    {"interval counter state, live", [](Bench& b) { AddCounter(b, 7).m_nValue = 1; },
     {RowField(kCurrent, "C01")}, true, {" C01=ON"}, {}, {}},
    {"interval counter state, not live", [](Bench& b) { AddCounter(b, 7); },
     {RowField(kCurrent, "C01")}, false, {" C01=###"}, {}, {}},
    {"interval counter limits", [](Bench& b) { AddCounter(b, 7).m_nUpper = 120; },
     {RowField(kParameter, "C01", '2'), RowField(kParameter, "C01", '3')}, false,
     {" C01=000120 ^", " C01=000000 v"}, {5, 21}, {}},
    {"comparator mode 0, first input", [](Bench& b) {
         auto& g = b.Add<CAnalogCompare>(BlockType::AnalogCompare, "B007", 4);
         // The input value is a parameter here, so 1.5 shows as "01.50V" although nothing is
         // simulating.
         g.m_nNumber = 1; g.m_nMode = 0; g.m_fAxValue = 1.5f; },
     {RowField(kParameter, "G01", '1')}, false, {" G01=01.50V x"}, {5}, {}},
    {"comparator mode 3, reference from a wire", [](Bench& b) {
         auto& g = b.Add<CAnalogCompare>(BlockType::AnalogCompare, "B007", 3);
         // The reference is wired to pin 3, so the row names the source block, and the flag moves
         // to cell 6 as it does for a wired timer preset.
         g.m_nNumber = 1; g.m_nMode = 3; FeedFrom(b, "B007", 3); },
     {RowField(kParameter, "G01", '3')}, false, {" G01=B002 V"}, {6}, {}},
    {"signed data register", [](Bench& b) {
         auto& dr = b.Add<CDR>(BlockType::DataRegister, "B008", 2);
         // With signed values switched on, the sign position at cell 6 carries the edit flag. The
         // unsigned case below leaves that cell blank and has its flag on the first digit, at cell
         // 7.
         dr.m_nNumber = 1; dr.m_nPreset = -42; b.m_view.m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = 1; },
     {RowField(kParameter, "D01")}, false, {" DR01=-00042"}, {6}, {}},
    {"unsigned data register", [](Bench& b) {
         auto& dr = b.Add<CDR>(BlockType::DataRegister, "B008", 2);
         dr.m_nNumber = 1; dr.m_nPreset = 42; },
     {RowField(kParameter, "D01")}, false, {" DR01= 00042"}, {7}, {}},
    {"current output times four", [](Bench& b) {
         // The stored 500 is multiplied by four to 2000 and drawn with two decimals, giving
         // "20.00mA".
         b.Add<CAQ>(BlockType::AqOutput, "AQ01", 1).m_nCurrent = 500; b.m_view.m_nDeviceData[7] = 1; },
     {RowField(kCurrent, "O01")}, true, {" AQ01=20.00mA"}, {}, {}},
    {"temperature row", [](Bench& b) { b.Add<CAT>(BlockType::AtInput, "AT01").m_nCurrent = 253; },
     {RowField(kCurrent, "W01")}, true, {" AT01= 0025.3*C"}, {}, {}},
    {"temperature field at column 9", [](Bench& b) { b.Add<CAT>(BlockType::AtInput, "AT01").m_nCurrent = 253; },
     {"TEMP     " + kField + "W01##x"}, true, {"TEMP      0025.3"}, {}, {}},
    {"clock mode 0 parameters", [](Bench& b) { AddClock(b, 0); },
     {kClockRows[0], kClockRows[1], kClockRows[2]}, false,
     {" R01=MO-FR", "     08:30ON", "     17:45OFF"}, {6, 22, 38},
     {{0, 1}, {6, 5}, {1, 8}, {2, 30}, {7, 17}, {8, 45}}},
    {"clock mode 2 parameters", [](Bench& b) { AddClock(b, 2); },
     {kClockRows[0], kClockRows[1], kClockRows[2]}, false,
     {" R01=24-25", "     03.15ON", "     11.02OFF"}, {5, 22, 38}, {{3, 3}, {5, 15}, {10, 11}, {11, 2}}},
    {"clock mode 3 parameters", [](Bench& b) { AddClock(b, 3).m_nOffMinute = 9; },
     {kClockRows[0], kClockRows[1], kClockRows[2]}, false,
     {" R01=   MO", "     08:30", "       :09"}, {9, 25, 41}, {{6, 1}, {1, 8}, {2, 30}, {8, 9}}},
    {"clock current, live", [](Bench& b) { AddClock(b, 0); },
     {RowField(kCurrent, "R01")}, true, {" R01=WE 10:05"}, {}, {}},
    {"clock current, dates, not live", [](Bench& b) { AddClock(b, 2); },
     {RowField(kCurrent, "R01")}, false, {" R01=##.##.##"}, {}, {}},
    {"analog input row", [](Bench& b) { b.m_view.m_fAnalogIn[0] = 2.5f; },
     {RowField(kCurrent, "A01", ' ')}, true, {" A01=02.50V"}, {}, {}},
    // Numbers outside the relay's tables show no value.
    {"analog input row 00 and FF", [](Bench&) {},
     {RowField(kCurrent, "A00", ' '), RowField(kCurrent, "AFF", ' ')}, true, {}, {}, {}},
    {"analog output field naming output 0", [](Bench& b) { b.Add<CAQ>(BlockType::AqOutput, "AQ00", 1); },
     {"x" + kField + "O00##y"}, true, {"x      y"}, {}, {}},
    {"marker row on", [](Bench& b) { b.Add(BlockType::Marker, "M01").m_nValue = 1; },
     {RowField(kCurrent, "M01", ' ')}, true, {" M01=ON"}, {5}, {}},
    {"input row, not live", [](Bench& b) { b.Add(BlockType::Input, "I01"); },
     {RowField(kCurrent, "I01", ' ')}, false, {" I01=###"}, {}, {}},
    {"operand fields on and off", [](Bench& b) {
         // Each operand field covers four cells, its marker and three characters. I01 starts at
         // cell 0 and M02 at cell 5, after the plain space, which is why "ON" begins there. The
         // marker's field gets an edit flag and the input's does not.
         b.Add(BlockType::Input, "I01"); b.Add(BlockType::Marker, "M02").m_nValue = 1; },
     {kField + "I01 " + kField + "M02"}, true, {"OFF  ON"}, {5}, {}},
    {"operand fields, not live", [](Bench& b) { b.Add(BlockType::Input, "I01"); },
     {"A" + kField + "I01" + kField + "I02"}, false, {"A#I01"}, {}, {}},
};

TEST(HmiRender, FieldsOfEveryKindShowTheirBlocks)
{
    for (const RenderCase& c : kRenderCases) {
        SCOPED_TRACE(c.what);
        // A new bench for each case keeps LCD cells, edit flags and edit registers from carrying
        // over into the next one.
        Bench bench;
        c.diagram(bench);
        bench.Screen(1, c.screen);
        // The time is fixed at a Wednesday, 10:05, so that the live clock row always reads "WE
        // 10:05".
        bench.m_clock.m_time = {26, 12, 9, 3, 10, 5};
        // The view's simulation state and the panel's live flag are separate members, and the
        // cases set both alike.
        bench.m_view.m_bSimulating = c.simulating;
        bench.m_view.Panel().m_bHmiLive = c.simulating;
        bench.m_view.Panel().RenderHmiScreen(1);
        EXPECT_EQ(bench.Cells(), SpeltScreen(c.cells));
        std::vector<int> flags;
        // Scanning all 64 cells also catches a flag set where none is expected, which looking up
        // only the listed cells would miss.
        for (int cell = 0; cell < 64; ++cell)
            if (bench.m_view.Panel().m_Panel.HmiCellFlag(cell))
                flags.push_back(cell);
        EXPECT_EQ(flags, c.flags);
        for (const auto& reg : c.registers)
            EXPECT_EQ(bench.m_view.Panel().m_Panel.HmiEditRegister(reg.first), reg.second) << "register " << reg.first;
    }
}

// The years of a date clock are edited digit by digit.
TEST(HmiRender, DateYearsAreKeptAsEditDigits)
{
    Bench bench;
    AddClock(bench, 2);
    bench.Screen(1, {kClockRows[0]});
    bench.m_view.Panel().RenderHmiScreen(1);
    // The digit index equals the cell it is shown in: in " R01=24-25" the first year fills cells 5
    // and 6, the dash takes cell 7, and the second year fills cells 8 and 9.
    const int expected[][2] = {{5, 2}, {6, 4}, {8, 2}, {9, 5}};
    for (const auto& digit : expected)
        EXPECT_EQ(bench.m_view.Panel().m_Panel.HmiEditDigit(digit[0]), digit[1]);
}

TEST(HmiRender, ScreenWithoutBlockIsBlankAndTheLaterOfTwoBlocksWins)
{
    Bench bench;
    // A leftover value in one cell shows that rendering a screen without a block clears the LCD
    // and does not merely return.
    bench.m_view.Panel().m_Panel.LcdCell(3) = 999;
    bench.m_view.Panel().RenderHmiScreen(5);
    EXPECT_EQ(bench.Cells(), SpeltScreen({}));

    // This block has a second row and the later one does not. "ONLY HERE" must not show through,
    // so the later block replaces the earlier one as a whole and the rows are not merged.
    bench.Screen(1, {"FIRST", "ONLY HERE"});
    bench.Screen(1, {"LATER"});
    bench.m_view.Panel().RenderHmiScreen(1);
    EXPECT_EQ(bench.Cells(), SpeltScreen({"LATER"}));
}

TEST(HmiRender, EditingKeepsTheCursorRowAndDoesNotBlankFirst)
{
    Bench bench;
    AddTimer(bench, 0, 2, 15, 7);
    bench.Screen(1, {"AB", RowField(kParameter, "T01")});
    // Filling the LCD with one odd value makes every cell that the rendering leaves alone
    // recognisable afterwards.
    for (int c = 0; c < 64; ++c)
        bench.m_view.Panel().m_Panel.LcdCell(c) = 300;
    bench.m_view.Panel().m_Panel.HmiValueEditing() = 1;
    // Cell 21 lies in the second row, which spans cells 16 to 31. That row holds the timer field,
    // so drawing it would overwrite the value being edited.
    bench.m_view.Panel().m_Panel.LcdCursor() = 21;
    bench.m_view.Panel().RenderHmiScreen(1);
    // Only the cursor row keeps its 300. The first row is drawn anew and the two empty rows below
    // become blank, so skipping the initial clearing still leaves no old cells outside the cursor
    // row.
    std::array<int, 64> expected = SpeltScreen({"AB"});
    for (int c = 16; c < 32; ++c)
        expected[size_t(c)] = 300;
    EXPECT_EQ(bench.Cells(), expected);
    // The glyph saved for the cursor ends up as the one cell 21 holds, which is still the filler.
    EXPECT_EQ(bench.m_view.Panel().m_Panel.m_nCursorSavedGlyph, 300);
}

TEST(HmiRender, ShortTextShowsByTheCharacterRuleOrItsCaption)
{
    Bench bench;
    // The first byte marks the row as short text and takes up cell 0, leaving 15 cells for the
    // characters. The row below is plain text and shows the same in both renderings.
    bench.Screen(1, {"\xF3Hello", "line 2"});
    bench.m_view.Panel().RenderHmiScreen(1);
    std::array<int, 64> expected = SpeltScreen({"", "line 2"});
    const std::string text = "Hello          ";
    // Each character becomes its code plus 247, so 'H', code 72, becomes 319. The padding spaces
    // follow the same rule and become 279.
    for (int c = 1; c < 16; ++c)
        expected[size_t(c)] = text[size_t(c - 1)] + 247;
    EXPECT_EQ(bench.Cells(), expected);

    // Once the panel is live the caption "TEXT:" takes the place of the characters, and the rest
    // of the row has to be blank again.
    bench.m_view.Panel().m_bHmiLive = 1;
    bench.m_view.Panel().RenderHmiScreen(1);
    EXPECT_EQ(bench.Cells(), SpeltScreen({"TEXT:", "line 2"}));
}

} // namespace
