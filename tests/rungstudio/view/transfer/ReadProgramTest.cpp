// The program read on timer 11 against the test relay: a program the real
// write put into the relay comes back whole; only the elements its rows use
// are asked for; the firmware and the model decide the analog inputs, PWM
// outputs and data links; the relay's row layout switches the view's; and a
// read that stops early leaves the program here as it was.
#include "RelayProgramFixture.h"

#include "comments/CElemNote.h"

#include <cstring>
#include <memory>

namespace {

// What a read must not change when it stops early: a copy of the program.
struct ProgramCopy {
    explicit ProgramCopy(const CQM5LADDERView& view)
    {
        std::memcpy(text, view.m_Text, sizeof text);
        std::memcpy(links, view.m_Link, sizeof links);
        timers = view.m_TimerTable;
        screens = std::make_unique<BYTE[]>(sizeof view.m_HmiScreens);
        std::memcpy(screens.get(), view.m_HmiScreens, sizeof view.m_HmiScreens);
        rowFormat = view.m_nRowFormat;
        options = CLadderRelaySettings(const_cast<CQM5LADDERView&>(view)).SwmSetting1();
    }
    bool SameAs(const CQM5LADDERView& view) const
    {
        return std::memcmp(text, view.m_Text, sizeof text) == 0 && std::memcmp(links, view.m_Link, sizeof links) == 0
            && std::memcmp(timers.Bytes(), view.m_TimerTable.Bytes(), decltype(timers)::kByteCount) == 0
            && std::memcmp(screens.get(), view.m_HmiScreens, sizeof view.m_HmiScreens) == 0
            && rowFormat == view.m_nRowFormat
            && options == CLadderRelaySettings(const_cast<CQM5LADDERView&>(view)).SwmSetting1();
    }
    char text[kGridPlaneSize];
    BYTE links[kGridPlaneSize];
    ElementParamTable<31, 10> timers;
    std::unique_ptr<BYTE[]> screens;
    int rowFormat;
    int options;
};

} // namespace

class ReadProgram : public RelayProgramFixture {
protected:
    // The read as the Read command leaves it armed, run by its tick, into a
    // program emptied first.
    void RunRead()
    {
        m_view->m_bReading = TRUE;
        m_view->SetTimer(kReadTimer, 200, nullptr);
        m_backend.FireTimer(m_view, kReadTimer);
    }
    void EmptyProgram()
    {
        std::memset(m_view->m_Text, ' ', sizeof m_view->m_Text);
        std::memset(m_view->m_Link, 0, sizeof m_view->m_Link);
        m_view->InitElementTables();
        for (auto& screen : m_view->m_HmiScreens)
            std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
        std::memset(m_view->m_UserGlyphs, 0, sizeof m_view->m_UserGlyphs);
        m_view->m_DRValues[0xD0 - 1][0] = 0;
        m_view->m_DRValues[0xE3 - 1][0] = 0;
    }
    template <class Table>
    static bool SameTable(const Table& a, const Table& b)
    {
        return std::memcmp(a.Bytes(), b.Bytes(), Table::kByteCount) == 0;
    }
};

// The program the write put in comes back: rows and link, every table the
// program uses, the screen, the glyph, the registers and the settings;
// the program is untitled afterwards and the progress window hidden.
TEST_F(ReadProgram, ProgramWrittenComesBackWhole)
{
    ClearedRelay("32", "320", "SWM1230451");
    WriteFixture();
    auto written = std::make_unique<CLadderGrid>();
    PutFixtureProgram(*written);
    std::memcpy(written->m_Text, m_view->m_Text, sizeof written->m_Text);
    std::memcpy(written->m_Link, m_view->m_Link, sizeof written->m_Link);
    written->m_byModelCode = kModelWithPwmAndLinks;

    EmptyProgram();
    m_doc->m_bNoFileName = FALSE;
    const size_t before = m_relay.Requests().size();
    RunRead();

    EXPECT_FALSE(m_view->m_bReading);
    EXPECT_TRUE(m_doc->m_bNoFileName);
    EXPECT_FALSE(m_view->m_pProgressDlg->IsWindowVisible());
    EXPECT_EQ(std::memcmp(m_view->m_Text, written->m_Text, 16 * 300), 0);
    EXPECT_EQ(std::memcmp(m_view->m_Link, written->m_Link, 16 * 300), 0);
    const CQM5LADDERView& view = *m_view;
    const std::vector<std::pair<const char*, bool>> tables = {
        { "T", std::memcmp(view.m_TimerTable.Record(1), written->m_TimerTable.Record(1), 10) == 0 },
        { "C", std::memcmp(view.m_CounterTable.Record(2), written->m_CounterTable.Record(2), 10) == 0 },
        { "G", std::memcmp(view.m_CompareTable.Record(3), written->m_CompareTable.Record(3), 10) == 0 },
        { "R", std::memcmp(view.m_RtcTable.Record(1), written->m_RtcTable.Record(1), 10) == 0 },
        { "H", SameTable(view.m_HmiTable, written->m_HmiTable) },
        { "AS", std::memcmp(view.m_AddSubTable.Record(1), written->m_AddSubTable.Record(1), 20) == 0 },
        { "MD", std::memcmp(view.m_MulDivTable.Record(2), written->m_MulDivTable.Record(2), 20) == 0 },
        { "PI", std::memcmp(view.m_PidTable.Record(1), written->m_PidTable.Record(1), 30) == 0 },
        { "MX", std::memcmp(view.m_MuxTable.Record(1), written->m_MuxTable.Record(1), 20) == 0 },
        { "AR", std::memcmp(view.m_RampTable.Record(1), written->m_RampTable.Record(1), 30) == 0 },
        { "DR", SameTable(view.m_DataRegTable, written->m_DataRegTable) },
        { "MU", std::memcmp(view.m_ModbusTable.Record(1), written->m_ModbusTable.Record(1), 10) == 0 },
        { "S", std::memcmp(view.m_ShiftRecord.Record(1), written->m_ShiftRecord.Record(1), 6) == 0 },
        { "P", std::memcmp(view.m_PwmTable.Record(1), written->m_PwmTable.Record(1), 10) == 0 },
        { "L", std::memcmp(view.m_LinkTable.Record(1), written->m_LinkTable.Record(1), 10) == 0 },
        { "A", SameTable(view.m_AnalogInTable, written->m_AnalogInTable) },
        { "AQ", SameTable(view.m_AnalogOutTable, written->m_AnalogOutTable) },
        { "screens", std::memcmp(view.m_HmiScreens, written->m_HmiScreens, sizeof view.m_HmiScreens) == 0 },
        { "glyphs", std::memcmp(view.m_UserGlyphs, written->m_UserGlyphs, sizeof view.m_UserGlyphs) == 0 },
    };
    for (const auto& [kind, same] : tables)
        EXPECT_TRUE(same) << kind;
    EXPECT_EQ(view.m_DRValues[0xD0 - 1][0], 1234);
    EXPECT_EQ(view.m_DRValues[0xE3 - 1][0], -77);
    CLadderRelaySettings settings(*m_view);
    EXPECT_EQ(settings.SwmSetting1(), 1);
    EXPECT_EQ(settings.SwmSetting2(), 2);
    EXPECT_EQ(settings.SwmSetting3(), 3);
    EXPECT_EQ(settings.SwmValue(), 45);
    EXPECT_EQ(settings.SignedValues(), 1);
    EXPECT_EQ(settings.MarkerClear(), 5);

    // One request an element in use; every screen, register block and glyph.
    EXPECT_EQ(Count("LR", before), 75);
    EXPECT_EQ(Count("FRT", before), 2);
    EXPECT_EQ(Count("FRH", before), 31);
    EXPECT_EQ(Count("GRAS", before), 1);
    EXPECT_EQ(Count("PRDR", before), 15);
    EXPECT_EQ(Count("HRDR", before), 5);
    EXPECT_EQ(Count("UR", before), 60);
    EXPECT_EQ(Count("AR", before), 8);
    // The settings close the read; the system settings are taken with it.
    const std::vector<std::string> commands = Commands(before);
    EXPECT_EQ(std::vector<std::string>(commands.end() - 5, commands.end()),
              (std::vector<std::string>{ "SR", "SRM", "XR", "ER", "SRN" }));
}

// Only the elements the rows read use are asked for; the firmware text
// decides four or eight analog inputs (channels 5 to 8 then reset); the
// model decides whether PWM outputs and data links are read.
TEST_F(ReadProgram, WhatIsAskedFor)
{
    struct Case {
        const char* firmware;
        int model;
        int analogInputs, pwm, dataLinks;
    } const cases[] = {
        { "16", kModelWithPwmAndLinks, 4, 1, 1 },
        { "17", kModelWithPwmAndLinks, 8, 1, 1 },
        { "32", 0x00, 8, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        UseModel(c.model);
        ClearedRelay(c.firmware, "320");
        EmptyProgram();
        PutCoil(*m_view, 0, "\x07" "Q01");
        PutCoil(*m_view, 1, "\x07" "P01");
        PutCoil(*m_view, 2, "\x07" "L01");
        WriteProgramInView();
        for (int channel = 1; channel <= 8; ++channel)
            m_view->m_AnalogInTable.Record(channel)[2] = 0x33;
        const size_t before = m_relay.Requests().size();
        RunRead();
        EXPECT_EQ(Count("FRT", before), 0);
        EXPECT_EQ(Count("AR", before), c.analogInputs);
        for (int channel = 1; channel <= 8; ++channel) {
            const BYTE* record = m_view->m_AnalogInTable.Record(channel);
            EXPECT_EQ(std::vector<int>(record + 1, record + 5), (std::vector<int>{ 0, 0x10, 0, 0 })) << channel;
        }
        EXPECT_EQ(Count("FRP", before), c.pwm);
        EXPECT_EQ(Count("FRL", before), c.dataLinks);
        EXPECT_TRUE(std::memcmp(m_view->m_Text + 16 + 12, "\x07" "P01", 4) == 0);
    }
}

// A relay of 6-cell rows read into a view of 4-cell rows: the layout
// switches, 50 "lR" blocks are read, the rows land in the wide layout.
TEST_F(ReadProgram, RelayRowLayoutSwitchesTheView)
{
    ClearedRelay("32", "320", "SWM0001000");
    m_memory = m_relay.Memory();
    std::string block = m_memory.m_Ladder.m_Cleared.at("lW01");
    block[4] = 'I';   // the first contact's letter of row 0
    m_memory.m_Ladder.m_Program["lW01"] = block;
    m_relay.UseMemory(m_memory);
    ASSERT_EQ(m_view->m_nRowFormat, 0);
    const size_t before = m_relay.Requests().size();
    RunRead();
    EXPECT_EQ(Count("lR", before), 50);
    EXPECT_EQ(Count("LR", before), 0);
    EXPECT_EQ(m_view->m_nRowFormat, 1);
    EXPECT_EQ(g_RowWidth, 24);
    EXPECT_EQ(m_view->m_nLineCount, 200);
    EXPECT_EQ(m_view->m_Text[0], 'I');
    m_view->m_nRowFormat = 0;
    m_view->SetProgramFormat();
}

// A row layout digit other than 1 reads as the 4-cell layout: the program
// read saves and opens again.
TEST_F(ReadProgram, OtherRowLayoutDigitsReadAsFourCells)
{
    ClearedRelay("32", "320", "SWM0007000");
    RunRead();
    EXPECT_EQ(m_view->m_nRowFormat, 0);
    const std::string saved = Save();
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(Load(saved));
}

// A read that stops at a failed exchange (a refusal, or silence) leaves the
// program, its layout, settings and title as they were; the progress window
// keeps the caption of the step that failed.
struct StoppedRead {
    const char* command;
    int passing;
    CTestRelay::Fault fault;
    UINT caption;
};

class ReadStopped : public ReadProgram, public ::testing::WithParamInterface<StoppedRead> {};

TEST_P(ReadStopped, ChangesNothing)
{
    const StoppedRead& c = GetParam();
    ClearedRelay("32", "320", "SWM1000000");
    WriteFixture();
    g_LinkPort.SetupReadTimer(kBaud, 100);
    m_view->m_TimerTable.Record(5)[2] = 0x99;
    m_view->m_HmiScreens[0][0] = 'Z';
    CLadderRelaySettings(*m_view).SwmSetting1() = 7;
    m_doc->m_bNoFileName = FALSE;
    const ProgramCopy copy(*m_view);
    m_relay.InjectFaultAfter(c.command, c.passing, c.fault, -1);
    RunRead();
    EXPECT_TRUE(copy.SameAs(*m_view));
    EXPECT_EQ(g_RowWidth, 16);
    EXPECT_FALSE(m_doc->m_bNoFileName);
    EXPECT_FALSE(m_view->m_bReading);
    EXPECT_EQ(m_view->m_pProgressDlg->m_strText, Text(c.caption).c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ReadStopped,
    ::testing::Values(StoppedRead { "LR10", 0, CTestRelay::Fault::ErrorReply, IDS_READING_ROWS },
                      StoppedRead { "FRT05", 0, CTestRelay::Fault::ErrorReply, IDS_READING_TIMERS },
                      StoppedRead { "UR22", 0, CTestRelay::Fault::ErrorReply, IDS_READING_GLYPHS },   // the 30th
                      StoppedRead { "SRM", 1, CTestRelay::Fault::ErrorReply, IDS_READING_GLYPHS },
                      StoppedRead { "LR10", 0, CTestRelay::Fault::Silence, IDS_READING_ROWS },
                      StoppedRead { "FRT05", 0, CTestRelay::Fault::Silence, IDS_READING_TIMERS }));

// After a link that dropped, the comments of the program here do not
// belong to the relay's program: they go, and so do the comment lines; a

// The Read command finds the relay's panel settings (display language,
// marker clear, character set, marker range); the program takes them with
// the relay's program once it is read whole.
TEST_F(ReadProgram, ReadCommandTakesThePanelSettingsWithTheProgram)
{
    ClearedRelay("32", "320");
    WriteFixture();
    m_relay.SetReply("SRU", "U0C0200070000");
    m_view->m_nPanelLanguage = 1;
    CLadderRelaySettings settings(*m_view);
    settings.MarkerRange() = 0;
    m_doc->SetModifiedFlag(FALSE);
    m_view->SendMessage(WM_COMMAND, ID_LADDER_READ, 0);
    ASSERT_TRUE(m_view->m_bReading);
    EXPECT_EQ(m_view->m_nPanelLanguage, 1);
    EXPECT_EQ(settings.MarkerRange(), 0);
    m_backend.FireTimer(m_view, kReadTimer);
    EXPECT_TRUE(m_doc->m_bNoFileName);
    EXPECT_EQ(m_view->m_nPanelLanguage, 12);
    EXPECT_EQ(settings.CharacterSet(), 2);
    EXPECT_EQ(settings.MarkerRange(), 7);
}
// read right after a good write keeps them.
TEST_F(ReadProgram, CommentsDroppedAfterALostLink)
{
    ClearedRelay("32", "320");
    WriteFixture();
    for (int linkFailed : { 0, 1 }) {
        SCOPED_TRACE(linkFailed);
        m_view->SetOperandComment("TT01", "Pump delay");
        m_view->m_LineFlags[2] = 1;
        m_view->m_nCommentLineCount = 1;
        m_view->m_nLineCount = g_RowCount + 1;
        m_view->m_bLinkFailed = linkFailed;
        RunRead();
        EXPECT_EQ(m_view->GetOperandComment(kKindTimer, 0) == "Pump delay", !linkFailed);
        EXPECT_EQ(m_view->m_nLineCount, g_RowCount + (linkFailed ? 0 : 1));
        EXPECT_EQ(m_view->m_LineFlags[2], linkFailed ? 0 : 1);
    }
}
