// OK applying what the panel's keys edited: a parameter page's field, a
// register of the data-register list and an HMI message's value go into
// the blocks; a constant unwires the input it replaces, an operand feeds
// it, and an operand naming nothing is marked and leaves the field open.
#include "BlockPagesFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/OperandReference.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"

#include <cstring>
#include <string>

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
        m_view->RepairLinks();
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
        m_view->m_nPanelEditState = 2;
        m_view->PanelKeyOk();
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
        EXPECT_EQ(m_view->m_nPanelEditState, 0);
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
    EXPECT_EQ(m_view->m_nPanelEditState, 2) << "the field stays open";
    EXPECT_FLOAT_EQ(timer.m_fPreset1, 3.0f);
    EXPECT_EQ(SourceOf("B001", 2), "I01");

    Write(36, " V01 ");
    OkOnField(38);
    EXPECT_NE(m_view->m_Items.FindByName("V01"), nullptr);
    EXPECT_EQ(SourceOf("B001", 2), "V01");
    EXPECT_EQ(m_view->m_nPanelEditState, 0);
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
    EXPECT_EQ(m_view->m_nPanelEditState, 0);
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
    m_view->m_pPanelItem = &dr;
    Panel().DisplayMode() = 2;
    Panel().MenuState() = 4;
    Write(0, "DR01:-00042");
    const std::vector<int> before = Cells(0, 63);
    Panel().LcdCursor() = 3;
    Panel().m_nCursorSavedGlyph = Panel().LcdCell(3);
    m_view->m_nPanelEditState = 1;
    m_view->PanelKeyOk();
    EXPECT_EQ(dr.m_nPreset, -42);
    EXPECT_EQ(Cells(0, 63), before);
    EXPECT_EQ(Panel().LcdCursor(), 3);
    EXPECT_EQ(m_view->m_nPanelEditState, 0);
}

TEST_F(PanelEditApply, AnHmiCounterLimitIsStoredAndUnwired)
{
    AddInputs();
    auto& counter = Add<CCounter>(BlockType::Counter, "B006");
    counter.m_nNumber = 3;
    counter.m_nMode = 7;
    FeedInputs("B006", {3, 4});
    EditHmiLine("\xF0" "C03 2", 8);
    Write(5, "000120");
    m_view->PanelKeyOk();
    EXPECT_EQ(counter.m_nUpper, 120);
    EXPECT_EQ(SourceOf("B006", 4), "");
    EXPECT_EQ(SourceOf("B006", 3), "I01");
    EXPECT_EQ(Panel().HmiValueEditing(), 0);
    EXPECT_TRUE(m_view->GetDocument()->IsModified());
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
        m_view->m_pPanelItem = &other;   // the register chosen before
        const char field[] = {char(0xF0), 'D', '0', char('0' + named), ' ', '1', 0};
        EditHmiLine(field, 9);
        Write(6, "-00042");
        m_view->PanelKeyOk();
        EXPECT_EQ(dr.m_nPreset, named == 1 ? -42 : 7);
        EXPECT_EQ(other.m_nPreset, 0);
        EXPECT_EQ(Panel().HmiValueEditing(), named == 1 ? 0 : 1);
    }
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
        m_view->PanelKeyOk();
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
        m_view->PanelKeyOk();
        EXPECT_EQ(marker.m_nValue, row.set);
        EXPECT_EQ(Panel().HmiValueEditing(), row.set ? 0 : 1);
    }
}

} // namespace
