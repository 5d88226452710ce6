// OK applying what the panel's keys edited: a parameter page's field, a
// register of the data-register list and an HMI message's value go into
// the blocks; a constant unwires the input it replaces, an operand feeds
// it, and an operand naming nothing is marked and leaves the field open.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CHMI.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/OperandReference.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"
#include "view/panel/blockpages/PageCells.h"

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>

namespace {

class PanelEditApply : public BlockPagesFixture {
protected:
    // The input blocks I01-I04 in the diagram.
    void AddInputs()
    {
        for (const char* name : {"I01", "I02", "I03", "I04"})
            Add<CItemBase>(BlockType::Input, name);
    }

    // Inputs of the block fed by I01, I02, ... in turn, their wires made.
    void FeedInputs(const char* block, std::initializer_list<int> inputs)
    {
        static const char* const kSources[] = {"I01", "I02", "I03", "I04"};
        int k = 0;
        for (int input : inputs)
            Feed(block, input, kSources[k++]);
        m_view->m_Passes.RepairLinks();
    }

    CString SourceOf(const char* block, int input)
    {
        for (const CPin& pin : m_view->m_Pins.m_pins)
            if (pin.m_nDirection == 0 && pin.m_strOwner == block && pin.m_strLabel == LabelText(input))
                return pin.m_strSource;
        return "(no pin)";
    }

    // The text into the cells from the first; '.' the decimal point.
    void Write(int first, const char* text)
    {
        for (int k = 0; text[k]; ++k)
            Panel().LcdCell(first + k) = text[k] == '.' ? int(LcdGlyph::Point) : CharToGlyph(text[k]);
    }

    void OkOnField(int cell)
    {
        Panel().LcdCursor() = cell;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(cell);
        m_view->Panel().m_nPanelEditState = 2;
        m_view->Panel().PanelKeyOk();
    }

    // The block's page drawn from what it holds (of a block of two pages,
    // the page asked for), then the field's input wired, as it is until the
    // user confirms the constant the field now shows; the field's value is
    // cleared and OK pressed at the cell: what OK stores.
    template <class Block, class Value>
    Value StoredFromPage(Block& block, Value Block::*field, int page, int cell, int input)
    {
        if (page)
            Panel().LcdCell(PageCells::kPageMark) = LcdGlyph::FirstDigit + page;
        Show(block);
        if (input)
            FeedInputs(block.m_strName.c_str(), {input});
        block.*field = Value();
        OkOnField(cell);
        return block.*field;
    }

    // The HMI message H01 on the status display, its value being edited on
    // line 0, whose text starts with the field bytes.
    CHMI& EditHmiLine(const char* fieldBytes, int cursor)
    {
        CItemBase* shown = m_view->m_Items.FindByName("H01");
        auto& hmi = shown ? dynamic_cast<CHMI&>(*shown) : Add<CHMI>(BlockType::Hmi, "H01");
        std::memset(hmi.m_chText, ' ', sizeof hmi.m_chText);
        std::memcpy(hmi.m_chText, fieldBytes, std::strlen(fieldBytes));
        Panel().DisplayMode() = 1;
        Panel().HmiMessageNumber() = 1;
        Panel().HmiValueEditing() = 1;
        Panel().LcdCursor() = cursor;
        return hmi;
    }
};

struct TimerPresetCase {
    int mode;
    int unwired;
    int kept;
};

TEST_F(PanelEditApply, ATimersPresetIsStoredAndUnwiresTheInputOfItsMode)
{
    AddInputs();
    for (const TimerPresetCase& row : {TimerPresetCase{0, 2, 3}, TimerPresetCase{1, 3, 2}}) {
        SCOPED_TRACE(row.mode);
        const char* name = row.mode == 0 ? "B001" : "B002";
        auto& timer = Add<CTimer>(BlockType::Timer, name);
        timer.m_nMode = row.mode;
        timer.m_nTimeBase1 = 1;
        FeedInputs(name, {2, 3});
        Show(timer);
        Write(36, "012.5");
        OkOnField(38);
        EXPECT_FLOAT_EQ(timer.m_fPreset1, 12.5f);
        EXPECT_EQ(SourceOf(name, row.unwired), "");
        EXPECT_EQ(SourceOf(name, row.kept), row.unwired == 2 ? "I02" : "I01");
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    }
}

TEST_F(PanelEditApply, AnOperandNamingNothingIsMarkedWhileAMissingVIsMade)
{
    AddInputs();
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    timer.m_nMode = 0;
    timer.m_fPreset1 = 3;
    FeedInputs("B001", {2});
    Show(timer);
    Write(36, "B009 ");   // the block form of a block that is not there
    OkOnField(38);
    EXPECT_EQ(Panel().LcdCell(38), CharToGlyph('x'));
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, CharToGlyph('x'));
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 2) << "the field stays open";
    EXPECT_FLOAT_EQ(timer.m_fPreset1, 3.0f);
    EXPECT_EQ(SourceOf("B001", 2), "I01");

    Write(36, " V01 ");
    OkOnField(38);
    EXPECT_NE(m_view->m_Items.FindByName("V01"), nullptr);
    EXPECT_EQ(SourceOf("B001", 2), "V01");
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    EXPECT_FLOAT_EQ(timer.m_fPreset1, 3.0f);
}

TEST_F(PanelEditApply, ATimersOperandTakesTheBlockForm)
{
    AddInputs();
    auto& source = Add<CTimer>(BlockType::Timer, "B005");
    source.m_nNumber = 2;
    AppendPin(m_view->m_Pins, m_view->m_Pins.GetMaxPinNumber() + 1, "B005", 1, 1);
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    timer.m_nMode = 0;
    FeedInputs("B001", {2});
    Show(timer);
    Write(36, "B005 ");
    OkOnField(38);
    EXPECT_EQ(SourceOf("B001", 2), "B005");
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
}

TEST_F(PanelEditApply, OtherPagesStoreTheirFieldsAsShown)
{
    AddInputs();
    auto& pid = Add<CPID>(BlockType::Pid, "B002");
    Show(pid);
    Panel().LcdCell(63) = LcdGlyph::FirstDigit + 2;   // the second page
    Write(37, "0012.5");
    OkOnField(40);
    EXPECT_EQ(pid.m_nIntegralTime, 125);

    auto& compare = Add<CAnalogCompare>(BlockType::AnalogCompare, "B003");
    compare.m_nMode = 4;
    FeedInputs("B003", {2, 3});
    Show(compare);
    Write(52, "01.50");
    OkOnField(54);
    EXPECT_FLOAT_EQ(compare.m_fReference, 1.5f);
    EXPECT_EQ(SourceOf("B003", 3), "");
    EXPECT_EQ(SourceOf("B003", 2), "I01");
}

TEST_F(PanelEditApply, APwmFieldGoesToTheChannelThePageShows)
{
    auto& pwm = Add<CPWM>(BlockType::Pwm, "P01");
    pwm.m_nKind = CPWM::kPulseWidthKind;
    pwm.m_nStage = 3;   // the channel last chosen, not the one shown
    pwm.m_nPeriod[3] = 9;
    Show(pwm);
    ASSERT_EQ(Panel().LcdCell(21), CharToGlyph('1'));
    Write(37, "00250");
    OkOnField(39);
    EXPECT_EQ(pwm.m_nPeriod[0], 250);
    EXPECT_EQ(pwm.m_nPeriodSource[0], kSourceConstant);
    EXPECT_EQ(pwm.m_nPeriod[3], 9);

    Write(21, "5");     // a channel stepped to and not yet confirmed
    Write(53, " V02 ");
    OkOnField(55);
    EXPECT_EQ(pwm.m_nWidth[4], 2);
    EXPECT_EQ(pwm.m_nWidthSource[4], kSourceV);
    EXPECT_EQ(pwm.m_nStage, 3);
}

TEST_F(PanelEditApply, ARegistersLineOfTheListIsStoredAndTheListStays)
{
    auto& dr = Add<CDR>(BlockType::DataRegister, "B004");
    dr.m_nNumber = 1;
    m_view->Panel().m_pPanelItem = &dr;
    Panel().DisplayMode() = 2;
    Panel().MenuState() = 4;
    Write(0, "DR01:-00042");
    const std::vector<int> before = Cells(0, 63);
    Panel().LcdCursor() = 3;
    Panel().m_nCursorSavedGlyph = Panel().LcdCell(3);
    m_view->Panel().m_nPanelEditState = 1;
    m_view->Panel().PanelKeyOk();
    EXPECT_EQ(dr.m_nPreset, -42);
    EXPECT_EQ(Cells(0, 63), before);
    EXPECT_EQ(Panel().LcdCursor(), 3);
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
}

struct HmiCounterCase {
    int mode;
    char selector;
    int current;        // the count while simulating
    int counted;        // the count after OK
    int unwired;
    int kept;
};

// The field is stored and its input unwired; while simulating a counter
// that stops at its preset is brought back to a lowered one, while one that
// counts between limits keeps its count.
TEST_F(PanelEditApply, AnHmiCounterFieldIsStoredUnwiredAndClampedWhileSimulating)
{
    AddInputs();
    const HmiCounterCase rows[] = {
        {7, '2', 150, 150, 4, 3},
        {0, '1', 150, 120, 4, 3},
    };
    int number = 0;
    for (const HmiCounterCase& row : rows) {
        SCOPED_TRACE(row.mode);
        ++number;
        const CString name = number == 1 ? "B006" : "B007";
        auto& counter = Add<CCounter>(BlockType::Counter, name.c_str());
        counter.m_nNumber = number + 2;
        counter.m_nMode = row.mode;
        counter.m_nCurrent = row.current;
        FeedInputs(name.c_str(), {3, 4});
        m_view->m_bSimulating = 1;
        const char field[] = {char(0xF0), 'C', '0', char('0' + counter.m_nNumber), ' ', row.selector, 0};
        EditHmiLine(field, 8);
        Write(5, "000120");
        m_view->Panel().PanelKeyOk();
        EXPECT_EQ(row.mode == 7 ? counter.m_nUpper : counter.m_nPreset, 120);
        EXPECT_EQ(counter.m_nCurrent, row.counted);
        EXPECT_EQ(SourceOf(name.c_str(), row.unwired), "");
        EXPECT_EQ(SourceOf(name.c_str(), row.kept), "I01");
        EXPECT_EQ(Panel().HmiValueEditing(), 0);
        EXPECT_TRUE(m_view->GetDocument()->IsModified());
    }
}

struct HmiTimerCase {
    int field;          // the timer number the field names
    const char* shown;  // from line cell 5
    float preset1;
    float preset2;
    int unwired;
    int kept;
};

// A timer of mode 6 answers to its second number as well: that field is
// its second preset, in its own time base, fed through input 3.
TEST_F(PanelEditApply, AnHmiTimerFieldOfTheSecondNumberStoresTheSecondPreset)
{
    AddInputs();
    const HmiTimerCase rows[] = {
        {1, "012.5", 12.5f, 2.0f, 2, 3},
        {2, "0345 ", 1.0f, 345.0f, 3, 2},
    };
    for (const HmiTimerCase& row : rows) {
        SCOPED_TRACE(row.field);
        m_view->m_Pins.m_pins.clear();
        m_view->m_Pins.m_nCount = 0;
        CItemBase* shown = m_view->m_Items.FindByName("B001");
        auto& timer = shown ? dynamic_cast<CTimer&>(*shown) : Add<CTimer>(BlockType::Timer, "B001");
        timer.m_nMode = 6;
        timer.m_nNumber = 1;
        timer.m_nNumber2 = 2;
        timer.m_nTimeBase1 = 1;
        timer.m_nTimeBase2 = 2;
        timer.m_fPreset1 = 1.0f;
        timer.m_fPreset2 = 2.0f;
        FeedInputs("B001", {2, 3});
        const char field[] = {char(0xF0), 'T', '0', char('0' + row.field), ' ', '1', 0};
        EditHmiLine(field, 6);
        Write(5, row.shown);
        m_view->Panel().PanelKeyOk();
        EXPECT_FLOAT_EQ(timer.m_fPreset1, row.preset1);
        EXPECT_FLOAT_EQ(timer.m_fPreset2, row.preset2);
        EXPECT_EQ(SourceOf("B001", row.unwired), "");
        EXPECT_NE(SourceOf("B001", row.kept), "");
        EXPECT_EQ(Panel().HmiValueEditing(), 0);
    }
}

struct HmiOutputCase {
    const char* name;
    int outputMode;     // the output's range setting
    const char* shown;  // line cells 1-11
    int stored;
};

// An analog output field shows a current output's value four times over:
// OK divides it back.
TEST_F(PanelEditApply, AnHmiOutputFieldStoresTheValueOfItsOutputsRange)
{
    AddInputs();
    const HmiOutputCase rows[] = {
        {"AQ01", 0, "AQ01=05.00V", 500},
        {"AQ02", 1, "AQ02=20.00mA", 500},
        {"AQ03", 3, "AQ03=04.00mA", 100},
        {"AQ04", 2, "AQ04=10.00V", 1000},
    };
    for (const HmiOutputCase& row : rows) {
        SCOPED_TRACE(row.name);
        auto& output = Add<CAQ>(BlockType::AqOutput, row.name);
        output.m_nOutput = 7;
        FeedInputs(row.name, {1});
        const int n = row.name[3] - '0';
        m_view->m_nDeviceData[7 + n - 1] = row.outputMode;
        const char field[] = {char(0xF0), 'O', '0', row.name[3], ' ', '1', 0};
        EditHmiLine(field, 9);
        Write(1, row.shown);
        m_view->Panel().PanelKeyOk();
        EXPECT_EQ(output.m_nOutput, row.stored);
        EXPECT_EQ(SourceOf(row.name, 1), "");
        EXPECT_EQ(Panel().HmiValueEditing(), 0);
    }
}

TEST_F(PanelEditApply, AnHmiRegisterFieldWritesOnlyTheRegisterItNames)
{
    auto& dr = Add<CDR>(BlockType::DataRegister, "B004");
    dr.m_nNumber = 1;
    dr.m_nPreset = 7;
    auto& other = Add<CDR>(BlockType::DataRegister, "B008");
    other.m_nNumber = 2;
    for (int named : {5, 1}) {
        SCOPED_TRACE(named);
        m_view->Panel().m_pPanelItem = &other;   // the register chosen before
        const char field[] = {char(0xF0), 'D', '0', char('0' + named), ' ', '1', 0};
        EditHmiLine(field, 9);
        Write(6, "-00042");
        m_view->Panel().PanelKeyOk();
        EXPECT_EQ(dr.m_nPreset, named == 1 ? -42 : 7);
        EXPECT_EQ(other.m_nPreset, 0);
        EXPECT_EQ(Panel().HmiValueEditing(), named == 1 ? 0 : 1);
    }
}

struct RampFieldCase {
    int mode;
    int page;
    int cell;
    int CAR::*field;
    int value;
    int input;
};

// Every value of both ramp pages, in both modes, goes back into the field
// the page shows it for, and its input is unwired.
TEST_F(PanelEditApply, TheRampPagesStoreEachValueTheyShow)
{
    AddInputs();
    const RampFieldCase rows[] = {
        {1, 1, 22, &CAR::m_nLevel1, -42, 4},
        {1, 1, 38, &CAR::m_nLevel2, 1234, 5},
        {1, 1, 54, &CAR::m_nLevel3, 7, 6},
        {1, 2, 7, &CAR::m_nLevel4, 321, 7},
        {1, 2, 23, &CAR::m_nRate, 55, 8},
        {1, 2, 55, &CAR::m_nOffset, -9, 10},
        {2, 1, 22, &CAR::m_nLevel1, 12, 4},
        {2, 2, 23, &CAR::m_nLevel4, 321, 7},
        {2, 2, 39, &CAR::m_nRate, 450, 8},
    };
    int number = 0;
    for (const RampFieldCase& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " page " << row.page << " cell " << row.cell);
        CString name;
        name.Format("B%.3d", 20 + ++number);
        auto& ramp = Add<CAR>(BlockType::Ramp, name.c_str());
        ramp.m_nMode = row.mode;
        ramp.*row.field = row.value;
        EXPECT_EQ(StoredFromPage(ramp, row.field, row.page, row.cell, row.input), row.value);
        EXPECT_EQ(SourceOf(name.c_str(), row.input), "");
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    }
    // The gain: ##.## in the rate mode, ####.# as the level mode's divisor.
    const struct {
        int mode;
        int cell;
        float gain;
    } gains[] = {{1, 38, 1.25f}, {2, 55, 12.5f}};
    for (const auto& row : gains) {
        SCOPED_TRACE(testing::Message() << "gain, mode " << row.mode);
        CString name;
        name.Format("B%.3d", 20 + ++number);
        auto& ramp = Add<CAR>(BlockType::Ramp, name.c_str());
        ramp.m_nMode = row.mode;
        ramp.m_fGain = row.gain;
        EXPECT_FLOAT_EQ(StoredFromPage(ramp, &CAR::m_fGain, 2, row.cell, 9), row.gain);
        EXPECT_EQ(SourceOf(name.c_str(), 9), "");
    }
}

// The MODBUS page's hexadecimal fields: the slave, the first operand as a
// register or a constant, the second operand's register.
TEST_F(PanelEditApply, TheModbusPageStoresItsHexadecimalFields)
{
    auto& mu = Add<CMU>(BlockType::Modbus, "B030");
    mu.m_nSlaveId = 0x1F;
    EXPECT_EQ(StoredFromPage(mu, &CMU::m_nSlaveId, 0, 21, 0), 0x1F);
    mu.m_nRegister = 0x0C;
    EXPECT_EQ(StoredFromPage(mu, &CMU::m_nRegister, 0, 55, 0), 0x0C);

    mu.m_nOperandReg = 0x1A;
    mu.m_nOperandConst = 0;
    EXPECT_EQ(StoredFromPage(mu, &CMU::m_nOperandReg, 0, 39, 0), 0x1A);
    EXPECT_EQ(mu.m_nOperandConst, 0);

    mu.m_nOperandReg = 0;
    mu.m_nOperandConst = 0x12AB;
    EXPECT_EQ(StoredFromPage(mu, &CMU::m_nOperandConst, 0, 38, 0), 0x12AB);
    EXPECT_EQ(mu.m_nOperandReg, 0);
}

TEST_F(PanelEditApply, TheShiftPageStoresItsOperandsAndCount)
{
    auto& shift = Add<CShift>(BlockType::Shift, "S01");
    shift.m_nFamily = 2;
    shift.m_nFirst = 0x1A;
    EXPECT_EQ(StoredFromPage(shift, &CShift::m_nFirst, 0, 39, 0), 0x1A);
    shift.m_nFamily = 1;
    EXPECT_EQ(StoredFromPage(shift, &CShift::m_nFamily, 0, 38, 0), 1) << "Y";
    shift.m_nFamily = 3;
    EXPECT_EQ(StoredFromPage(shift, &CShift::m_nFamily, 0, 40, 0), 3) << "N";
    shift.m_nBits = 5;
    EXPECT_EQ(StoredFromPage(shift, &CShift::m_nBits, 0, 54, 0), 5);
}

struct DataLinkCase {
    int cell;
    int value;          // the field's value as Up and Down left it
    int CLink::*field;
    int stored;
};

// The data link's fields are stepped by value; OK stores the value of the
// field under the cursor, the cells its page shows it in.
TEST_F(PanelEditApply, TheDataLinkPageStoresTheSteppedValueOfItsField)
{
    const DataLinkCase rows[] = {
        {22, 2, &CLink::m_nMode, 1},
        {28, 5, &CLink::m_nCount, 5},
        {35, 5, &CLink::m_nFamily, 4},
        {37, 12, &CLink::m_nFirst, 12},
        {40, 17, &CLink::m_nLinkBit, 17},
    };
    auto& link = Add<CLink>(BlockType::DataLink, "L01");
    for (const DataLinkCase& row : rows) {
        SCOPED_TRACE(row.cell);
        Show(link);
        m_view->Panel().m_nPanelCellValue = row.value;
        OkOnField(row.cell);
        EXPECT_EQ(link.*row.field, row.stored);
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    }
    // A field not stepped keeps what the link holds.
    Show(link);
    m_view->Panel().m_nPanelCellValue = -1;
    OkOnField(28);
    EXPECT_EQ(link.m_nCount, 5);
}

// What the clock page shows of its block, read back: on or off times by
// the mode's form.
struct ClockTimes {
    int onWeekday, onHour, onMinute, offWeekday, offHour, offMinute;
    int onYear, onMonth, onDay, offYear, offMonth, offDay;

    bool operator==(const ClockTimes& o) const
    {
        return std::tie(onWeekday, onHour, onMinute, offWeekday, offHour, offMinute, onYear, onMonth, onDay,
                        offYear, offMonth, offDay)
            == std::tie(o.onWeekday, o.onHour, o.onMinute, o.offWeekday, o.offHour, o.offMinute, o.onYear,
                        o.onMonth, o.onDay, o.offYear, o.offMonth, o.offDay);
    }
};

std::ostream& operator<<(std::ostream& out, const ClockTimes& t)
{
    return out << "on " << t.onWeekday << " " << t.onHour << ":" << t.onMinute << " " << t.onYear << "-"
               << t.onMonth << "-" << t.onDay << ", off " << t.offWeekday << " " << t.offHour << ":"
               << t.offMinute << " " << t.offYear << "-" << t.offMonth << "-" << t.offDay;
}

ClockTimes TimesOf(const CRTC& rtc)
{
    return {rtc.m_nOnWeekday, rtc.m_nOnHour, rtc.m_nOnMinute, rtc.m_nOffWeekday, rtc.m_nOffHour,
            rtc.m_nOffMinute, std::atoi(rtc.m_strOnYear.c_str()), rtc.m_nOnMonth, rtc.m_nOnDay,
            std::atoi(rtc.m_strOffYear.c_str()), rtc.m_nOffMonth, rtc.m_nOffDay};
}

void SetTimes(CRTC& rtc, const ClockTimes& t)
{
    rtc.m_nOnWeekday = t.onWeekday;
    rtc.m_nOnHour = t.onHour;
    rtc.m_nOnMinute = t.onMinute;
    rtc.m_nOffWeekday = t.offWeekday;
    rtc.m_nOffHour = t.offHour;
    rtc.m_nOffMinute = t.offMinute;
    rtc.m_strOnYear.Format("%.2d", t.onYear);
    rtc.m_nOnMonth = t.onMonth;
    rtc.m_nOnDay = t.onDay;
    rtc.m_strOffYear.Format("%.2d", t.offYear);
    rtc.m_nOffMonth = t.offMonth;
    rtc.m_nOffDay = t.offDay;
}

enum class ClockLine { On, Off, Second };

struct ClockPageCase {
    int mode;
    int cell;
    ClockLine stored;
};

// OK on a field of the clock page stores the whole line the field is on,
// as the page shows it; the other line's values stay.
TEST_F(PanelEditApply, TheClockPageStoresTheLineOfTheField)
{
    const ClockTimes shown = {2, 7, 45, 5, 18, 30, 24, 2, 29, 25, 11, 30};
    const ClockTimes cleared = {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1};
    const ClockPageCase rows[] = {
        {0, 37, ClockLine::On}, {0, 43, ClockLine::On}, {1, 40, ClockLine::On}, {1, 53, ClockLine::Off},
        {0, 59, ClockLine::Off}, {2, 36, ClockLine::On}, {2, 37, ClockLine::On}, {2, 43, ClockLine::On},
        {2, 52, ClockLine::Off}, {2, 59, ClockLine::Off}, {4, 40, ClockLine::On}, {3, 50, ClockLine::Second},
        {3, 59, ClockLine::Second},
    };
    auto& rtc = Add<CRTC>(BlockType::Rtc, "B040");
    rtc.m_nNumber = 1;
    for (const ClockPageCase& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " cell " << row.cell);
        rtc.m_nMode = row.mode;
        SetTimes(rtc, shown);
        Show(rtc);
        SetTimes(rtc, cleared);
        OkOnField(row.cell);
        ClockTimes expected = cleared;
        const bool dates = row.mode == 2 || row.mode >= 4;
        if (row.stored == ClockLine::On && dates) {
            std::tie(expected.onYear, expected.onMonth, expected.onDay) = std::tie(shown.onYear, shown.onMonth, shown.onDay);
        } else if (row.stored == ClockLine::Off && dates) {
            std::tie(expected.offYear, expected.offMonth, expected.offDay) =
                std::tie(shown.offYear, shown.offMonth, shown.offDay);
        } else if (row.stored == ClockLine::On) {
            std::tie(expected.onWeekday, expected.onHour, expected.onMinute) =
                std::tie(shown.onWeekday, shown.onHour, shown.onMinute);
        } else if (row.stored == ClockLine::Off) {
            std::tie(expected.offWeekday, expected.offHour, expected.offMinute) =
                std::tie(shown.offWeekday, shown.offHour, shown.offMinute);
        } else {
            std::tie(expected.onWeekday, expected.onHour, expected.onMinute, expected.offMinute) =
                std::tie(shown.onWeekday, shown.onHour, shown.onMinute, shown.offMinute);
        }
        EXPECT_EQ(TimesOf(rtc), expected);
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    }
}

// A date's day stepped past its month's end is stored as the month's last.
TEST_F(PanelEditApply, TheClockPageKeepsADateWithinItsMonth)
{
    auto& rtc = Add<CRTC>(BlockType::Rtc, "B041");
    rtc.m_nMode = 2;
    Show(rtc);
    Write(36, "23.04.31");
    OkOnField(43);
    Write(52, "24.02.30");
    OkOnField(59);
    EXPECT_EQ(rtc.m_nOnDay, 30);
    EXPECT_EQ(rtc.m_nOnMonth, 4);
    EXPECT_EQ(rtc.m_nOffDay, 29);
    EXPECT_EQ(Cells(42, 43), Glyphs("30")) << "the page shows what was stored";
}

struct ClockDateCase {
    int year;
    int month;
    int day;
    int stored;
};

TEST_F(PanelEditApply, AnHmiClockDateKeepsTheDayWithinItsMonth)
{
    const ClockDateCase rows[] = {{23, 4, 31, 30}, {24, 2, 31, 29}, {23, 2, 30, 28}, {23, 1, 31, 31}};
    int number = 0;
    for (const ClockDateCase& row : rows) {
        SCOPED_TRACE(testing::Message() << row.year << "-" << row.month << "-" << row.day);
        ++number;
        CString name;
        name.Format("B%.3d", 10 + number);
        auto& rtc = Add<CRTC>(BlockType::Rtc, name.c_str());
        rtc.m_nNumber = number;
        rtc.m_nMode = 2;
        const char field[] = {char(0xF0), 'R', '0', char('0' + number), ' ', '1', 0};
        EditHmiLine(field, 5);
        Panel().HmiEditDigit(5) = row.year / 10;
        Panel().HmiEditDigit(6) = row.year % 10;
        Panel().HmiEditDigit(8) = row.year / 10;
        Panel().HmiEditDigit(9) = row.year % 10;
        Panel().HmiEditRegister(3) = row.month;
        Panel().HmiEditRegister(5) = row.day;
        Panel().HmiEditRegister(10) = row.month;
        Panel().HmiEditRegister(11) = row.day;
        m_view->Panel().PanelKeyOk();
        EXPECT_EQ(rtc.m_nOnDay, row.stored);
        EXPECT_EQ(rtc.m_nOffDay, row.stored);
        EXPECT_EQ(rtc.m_strOnYear, CString(std::to_string(row.year).c_str()));
    }
}

TEST_F(PanelEditApply, OnlyAMarkersOwnNameIsSet)
{
    struct {
        const char* name;
        int set;
    } const rows[] = {{"M05", 1}, {"M0G", 0}, {"M\x01" "5", 0}, {"N1A", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto& marker = Add<CItemBase>(row.name[0] == 'M' ? BlockType::Marker : BlockType::NMarker, row.name);
        EditHmiLine((std::string("\xF1") + row.name).c_str(), 2);
        Panel().HmiMarkerValue() = 1;
        m_view->Panel().PanelKeyOk();
        EXPECT_EQ(marker.m_nValue, row.set);
        EXPECT_EQ(Panel().HmiValueEditing(), row.set ? 0 : 1);
    }
}

} // namespace
