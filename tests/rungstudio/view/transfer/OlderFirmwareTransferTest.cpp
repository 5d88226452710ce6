// The write and the read of a program with a relay of older firmware (2.5
// and lower) against the test relay: what goes out and at which length,
// what is asked for, the program converted back from the older layouts, and
// a read that stops early changing nothing.
#include "RelayProgramFixture.h"

#include "comments/CElemNote.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kRowBytes = 16;

// What a read must not change when it stops early.
struct OlderProgramCopy {
    explicit OlderProgramCopy(CQM5LADDERView& view)
    {
        std::memcpy(text, view.m_Text, sizeof text);
        std::memcpy(links, view.m_Link, sizeof links);
        timers = view.m_TimerTable;
        counters = view.m_CounterTable;
        std::memcpy(screens, view.m_HmiScreens, sizeof screens);
        std::memcpy(glyphs, view.m_UserGlyphs, sizeof glyphs);
        markerClear = CLadderRelaySettings(view).MarkerClear();
        selector = CLadderRelaySettings(view).XwSelector();
    }
    void ExpectSame(CQM5LADDERView& view) const
    {
        EXPECT_EQ(std::memcmp(text, view.m_Text, sizeof text), 0);
        EXPECT_EQ(std::memcmp(links, view.m_Link, sizeof links), 0);
        EXPECT_EQ(std::memcmp(timers.Bytes(), view.m_TimerTable.Bytes(), decltype(timers)::kByteCount), 0);
        EXPECT_EQ(std::memcmp(counters.Bytes(), view.m_CounterTable.Bytes(), decltype(counters)::kByteCount), 0);
        EXPECT_EQ(std::memcmp(screens, view.m_HmiScreens, sizeof screens), 0);
        EXPECT_EQ(std::memcmp(glyphs, view.m_UserGlyphs, sizeof glyphs), 0);
        EXPECT_EQ(CLadderRelaySettings(view).MarkerClear(), markerClear);
        EXPECT_EQ(CLadderRelaySettings(view).XwSelector(), selector);
    }
    char text[kGridPlaneSize];
    BYTE links[kGridPlaneSize];
    decltype(CLadderGrid::m_TimerTable) timers;
    decltype(CLadderGrid::m_CounterTable) counters;
    BYTE screens[CLadderGrid::kHmiScreenCount][CLadderGrid::kHmiScreenSize];
    BYTE glyphs[CLadderGrid::kUserGlyphCount][CLadderGrid::kUserGlyphSize];
    int markerClear;
    int selector;
};

} // namespace

class OlderFirmwareTransfer : public RelayProgramFixture {
protected:
    void SetUp() override
    {
        RelayProgramFixture::SetUp();
        ClearedRelay("23", "230");
        m_memory = m_relay.Memory();
        m_memory.m_Settings["SW"] = "SW405000";
        m_memory.m_Settings["XW"] = "XW31";
        m_relay.UseMemory(m_memory);
    }

    // A program within the older limits: one-digit operand numbers, the
    // first 15 elements, a link between rows 0 and 1, a date clock, a long
    // counter, a screen with a field, a data link, P01 and a glyph.
    void PutOlderProgram(CLadderGrid& grid) const
    {
        PutCell(grid, 0, 0, "I01-");
        PutCoil(grid, 0, "\x07" "Q01");
        PutCell(grid, 1, 0, "M02-");
        grid.m_Link[1 * kRowBytes + 2] = 3;
        grid.m_Text[0 * kRowBytes + 3] = 0x03;
        grid.m_Text[1 * kRowBytes + 3] = 0x0D;
        static const char* const coils[] = { "\x07" "T01", "\x07" "C02", "\x07" "G03", "\x07" "R01",
                                             "\x07" "H01", "\x07" "P01", "\x07" "L01", "\x07" "T05",
                                             "\x07" "R02" };
        int row = 1;
        for (const char* coil : coils)
            PutCoil(grid, row++, coil);
        grid.m_TimerTable.Record(1)[2] = 0x12;
        grid.m_TimerTable.Record(1)[3] = 0x34;
        grid.m_TimerTable.Record(5)[2] = 0xB5;
        grid.m_TimerTable.Record(5)[3] = 0;
        BYTE* counter = grid.m_CounterTable.Record(2);
        counter[1] = 0x80;
        counter[8] = 0x05;
        counter[2] = 0x01;
        BYTE* compare = grid.m_CompareTable.Record(3);
        compare[1] = 0x20;
        compare[2] = 0x20;
        BYTE* date = grid.m_RtcTable.Record(1);
        const BYTE dateBytes[] = { 0x30, 0x26, 0x12, 0x31, 0x27, 0x01, 0x15 };
        std::memcpy(date + 1, dateBytes, sizeof dateBytes);
        BYTE* everyDay = grid.m_RtcTable.Record(2);
        const BYTE everyDayBytes[] = { 0x00, 7, 5, 0x08, 0x30, 0x17, 0x45 };
        std::memcpy(everyDay + 1, everyDayBytes, sizeof everyDayBytes);
        std::memset(grid.m_HmiScreens[0], ' ', CLadderGrid::kHmiScreenTextSize);
        std::memcpy(grid.m_HmiScreens[0], "HELLO", 5);
        std::memcpy(grid.m_HmiScreens[0] + kRowBytes, "\xF2" "C02", 4);
        grid.m_HmiTable.Record(1)[1] = 0x10;
        grid.m_PwmTable.Record(1)[7] = 0x25;
        grid.m_LinkTable.Record(1)[4] = 0x03;
        grid.m_AnalogInTable.Record(2)[4] = 0x05;
        grid.m_UserGlyphs[3][0] = 0xF0;
        grid.m_UserGlyphs[3][31] = 0x0F;
    }

    void RunWrite()
    {
        m_view->RebuildUsageTables();
        m_view->m_bWriting = TRUE;
        m_view->SetTimer(kWriteTimer, 400, nullptr);
        m_backend.FireTimer(m_view, kWriteTimer);
    }
    void RunRead()
    {
        m_view->m_bReading = TRUE;
        m_view->SetTimer(kReadTimer, 200, nullptr);
        m_backend.FireTimer(m_view, kReadTimer);
    }
    // The older fixture written into the relay.
    void WriteOlderProgram()
    {
        PutOlderProgram(*m_view);
        RunWrite();
        ASSERT_FALSE(m_relay.Memory().m_Ladder.m_Program.count("IW") == 0) << "the write did not end";
    }
    void EmptyProgram()
    {
        std::memset(m_view->m_Text, ' ', sizeof m_view->m_Text);
        std::memset(m_view->m_Link, 0, sizeof m_view->m_Link);
        m_view->InitElementTables();
        for (auto& screen : m_view->m_HmiScreens)
            std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
        std::memset(m_view->m_UserGlyphs, 0, sizeof m_view->m_UserGlyphs);
    }
    // The frame of each request of that key as it arrived.
    std::vector<std::string> FramesOf(const std::string& key) const
    {
        std::vector<std::string> frames;
        for (const std::string& request : m_relay.Requests())
            if (request.compare(5, key.size(), key) == 0)
                frames.push_back(request);
        return frames;
    }
    int Shown(UINT id) const
    {
        const auto& boxes = m_backend.GetMessageBoxes();
        return int(std::count_if(boxes.begin(), boxes.end(), [&](const auto& box) { return box.text == Text(id).c_str(); }));
    }
};

// The older write: the first 200 rows, the used and set elements in the
// older frames at their true lengths (long counter and date clock in their
// long forms), the screen, P01, the data link, the analog input, then the
// 40 glyphs, the password and the station number; no end mark, and the
// link's failure stays noted.
TEST_F(OlderFirmwareTransfer, WriteSendsTheOlderFramesAtTheirLengths)
{
    PutOlderProgram(*m_view);
    PutCell(*m_view, 250, 0, "I03-");   // beyond what the older relay holds
    PutCoil(*m_view, 14, "\x07" "T02");  // used, untouched
    m_view->m_TimerTable.Record(3)[2] = 0x40;   // set, unused
    m_view->m_bLinkFailed = 1;
    const size_t before = m_relay.Requests().size();
    RunWrite();

    EXPECT_EQ(Shown(IDS_LADDER_WRITE_DONE), 1);
    EXPECT_EQ(m_view->m_bLinkFailed, 1);
    EXPECT_FALSE(m_view->m_pProgressDlg->IsWindowVisible());
    const std::vector<std::string> commands = Commands(before);
    std::vector<std::string> keys;
    for (const std::string& payload : Payloads(before))
        if (payload.compare(0, 2, "UW") != 0 || keys.empty() || keys.back() != "UW")
            keys.push_back(payload.compare(0, 2, "UW") == 0 ? "UW" : payload.substr(0, payload[0] == 'F' ? 5 : 4));
    const std::vector<std::string> expected = { "LW01", "LW02", "LW03", "LW04", "FWT01", "FWT05", "FWC02", "FWG03",
                                                "FWR01", "FWR02", "FWH01", "AW20", "FWP01", "FWL01", "UW", "PA00",
                                                "IW03" };
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(Count("UW", before), 40);
    EXPECT_EQ(Count("EW", before), 0);
    EXPECT_EQ(Count("LW", before), 4) << "rows 200 to 299 stay on the PC";

    const struct {
        const char* key;
        size_t length;
    } lengths[] = { { "FWT01", 24 }, { "FWC02", 37 }, { "FWG03", 24 }, { "FWR01", 26 }, { "FWR02", 24 },
                    { "FWH01", 62 }, { "FWP01", 103 }, { "FWL01", 20 }, { "LW01", 51 }, { "UW05", 76 } };
    for (const auto& expectation : lengths) {
        const std::vector<std::string> frames = FramesOf(expectation.key);
        ASSERT_EQ(frames.size(), 1u) << expectation.key;
        EXPECT_EQ(frames[0].size(), expectation.length) << expectation.key;
    }
    EXPECT_EQ(m_relay.StrayBytes(), 0) << "a frame went out past its ETX";
    EXPECT_EQ(FramesOf("FWT05")[0].substr(16, 5), "T05  ");
    EXPECT_EQ(FramesOf("FWH01")[0].substr(23, 12), "\xF2" "C2#        ");
}

// Screens go only for used H elements that hold something; a P01 in use but
// untouched is not sent; a write with nothing else to send still ends with
// the 40 glyphs, the password and the station number. A write that fails
// keeps its progress window's caption and bar and shows no end message.
TEST_F(OlderFirmwareTransfer, ScreensAndPwmGoOnlyWhenUsedAndSet)
{
    PutCoil(*m_view, 0, "\x07" "H01");   // used, empty, byte 1 ' '
    PutCoil(*m_view, 1, "\x07" "P01");   // used, untouched
    std::memset(m_view->m_HmiScreens[0], ' ', CLadderGrid::kHmiScreenTextSize);
    m_view->m_HmiTable.Record(1)[1] = ' ';
    std::memcpy(m_view->m_HmiScreens[1], "FILLED", 6);   // screen 2, no coil
    m_view->m_HmiTable.Record(2)[1] = 0x10;
    const size_t before = m_relay.Requests().size();
    RunWrite();
    const std::vector<std::string> commands = Commands(before);
    ASSERT_EQ(commands.size(), 1u + 40u + 2u);
    EXPECT_EQ(commands[0], "LW");
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "UW"), 40);
    EXPECT_EQ(std::vector<std::string>(commands.end() - 2, commands.end()), (std::vector<std::string>{ "PA", "IW" }));
    EXPECT_EQ(Shown(IDS_LADDER_WRITE_DONE), 1);

    m_relay.InjectFaultAfter("UW", 3, CTestRelay::Fault::ErrorReply, -1);
    RunWrite();
    EXPECT_EQ(Shown(IDS_LADDER_WRITE_DONE), 1) << "a failed write is no success";
    EXPECT_EQ(m_view->m_pProgressDlg->m_strText, Text(IDS_WRITING_GLYPHS).c_str());
    EXPECT_EQ(m_view->m_pProgressDlg->m_Progress.GetPos(), 3);
    EXPECT_FALSE(m_view->m_bWriting);
}

// Written by the older write and read back: the rows 0 to 199 and the
// records as they were, rows 200 to 299 empty, every element of the older
// tables asked for, the glyph count 40, layout and lines unchanged.
TEST_F(OlderFirmwareTransfer, ReadGivesTheWrittenProgramBack)
{
    WriteOlderProgram();
    // Rows 0 to 199 as the older relay gives them back (blank cells of four
    // blanks), the rows after them as a new program has them.
    auto written = std::make_unique<CLadderGrid>();
    written->m_byModelCode = kModelWithPwmAndLinks;
    written->InitElementTables();
    std::memset(written->m_Text, ' ', kRowBytes * 200);
    std::memset(written->m_Link, 0, kRowBytes * 200);
    PutOlderProgram(*written);

    EmptyProgram();
    PutCell(*m_view, 260, 1, "X05-");   // the previous program's row below 200
    m_view->m_nUserGlyphCount = 60;
    const int lines = m_view->m_nLineCount;
    m_doc->m_bNoFileName = FALSE;
    const size_t before = m_relay.Requests().size();
    RunRead();

    EXPECT_FALSE(m_view->m_bReading);
    EXPECT_TRUE(m_doc->m_bNoFileName);
    EXPECT_FALSE(m_view->m_pProgressDlg->IsWindowVisible());
    EXPECT_EQ(Count("LR", before), 50);
    for (const char* kind : { "FRT", "FRC", "FRG", "FRR", "FRH" })
        EXPECT_EQ(Count(kind, before), 15) << kind;
    EXPECT_EQ(Count("FRP01", before), 1);
    EXPECT_EQ(Count("FRL", before), 8);
    EXPECT_EQ(Count("AR", before), 8);
    EXPECT_EQ(Count("UR", before), 40);
    const std::vector<std::string> commands = Commands(before);
    EXPECT_EQ(std::vector<std::string>(commands.end() - 2, commands.end()), (std::vector<std::string>{ "SR", "XR" }));

    for (int row = 0; row < 300; ++row) {
        EXPECT_EQ(std::string(m_view->m_Text + kRowBytes * row, kRowBytes),
                  std::string(written->m_Text + kRowBytes * row, kRowBytes)) << "row " << row;
        EXPECT_EQ(std::memcmp(m_view->m_Link + kRowBytes * row, written->m_Link + kRowBytes * row, kRowBytes), 0)
            << "links of row " << row;
    }
    const struct {
        const char* what;
        const BYTE* read;
        const BYTE* sent;
        size_t bytes;
    } records[] = {
        { "T1", m_view->m_TimerTable.Record(1), written->m_TimerTable.Record(1), 6 },
        { "T5", m_view->m_TimerTable.Record(5), written->m_TimerTable.Record(5), 6 },
        { "C2", m_view->m_CounterTable.Record(2), written->m_CounterTable.Record(2), 10 },
        { "G3", m_view->m_CompareTable.Record(3), written->m_CompareTable.Record(3), 8 },
        { "R1", m_view->m_RtcTable.Record(1), written->m_RtcTable.Record(1), 8 },
        { "R2", m_view->m_RtcTable.Record(2), written->m_RtcTable.Record(2), 8 },
        { "H1", m_view->m_HmiTable.Record(1), written->m_HmiTable.Record(1), 2 },
        { "P1", m_view->m_PwmTable.Record(1), written->m_PwmTable.Record(1), 56 },
        { "L1", m_view->m_LinkTable.Record(1), written->m_LinkTable.Record(1), 5 },
        { "A2", m_view->m_AnalogInTable.Record(2), written->m_AnalogInTable.Record(2), 5 },
        { "glyph 3", m_view->m_UserGlyphs[3], written->m_UserGlyphs[3], CLadderGrid::kUserGlyphSize },
    };
    for (const auto& record : records)
        EXPECT_EQ(std::vector<int>(record.read + 1, record.read + record.bytes),
                  std::vector<int>(record.sent + 1, record.sent + record.bytes)) << record.what;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m_view->m_HmiScreens[0]), 5), "HELLO");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m_view->m_HmiScreens[0] + kRowBytes), 5), "\xF2" "C02 ");
    EXPECT_EQ(m_view->m_nUserGlyphCount, 40);
    EXPECT_EQ(m_view->m_nRowFormat, 0);
    EXPECT_EQ(m_view->m_nLineCount, lines);
    CLadderRelaySettings settings(*m_view);
    EXPECT_EQ(settings.MarkerClear(), 5);
    EXPECT_EQ(settings.XwSelector(), 3);
    EXPECT_EQ(m_view->m_nXwDigit2, 1);
}

// The firmware text decides four or eight analog inputs (channels 5 to 8
// then reset); the model decides whether P01 and the data links are read.
TEST_F(OlderFirmwareTransfer, WhatTheReadAsksFor)
{
    struct Case {
        const char* firmware;
        int model;
        int analogInputs, pwm, dataLinks;
    } const cases[] = {
        { "16", kModelWithPwmAndLinks, 4, 1, 8 },
        { "20", 0x00, 8, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        UseModel(c.model);
        ClearedRelay(c.firmware, (std::string(c.firmware) + "0").c_str());
        for (int channel = 1; channel <= 8; ++channel)
            m_view->m_AnalogInTable.Record(channel)[2] = 0x33;
        const size_t before = m_relay.Requests().size();
        RunRead();
        EXPECT_EQ(Count("AR", before), c.analogInputs);
        for (int channel = c.analogInputs + 1; channel <= 8; ++channel) {
            const BYTE* record = m_view->m_AnalogInTable.Record(channel);
            EXPECT_EQ(std::vector<int>(record + 1, record + 5), (std::vector<int>{ 0, 0x10, 0, 0 })) << channel;
        }
        EXPECT_EQ(Count("FRP", before), c.pwm);
        EXPECT_EQ(Count("FRL", before), c.dataLinks);
        EXPECT_EQ(Count("FRT", before), 15);
    }
}

// After a link that dropped, the comments of the program here go with it.
TEST_F(OlderFirmwareTransfer, ReadAfterALostLinkDropsTheComments)
{
    for (int linkFailed : { 0, 1 }) {
        SCOPED_TRACE(linkFailed);
        m_view->SetOperandComment("TT01", "Pump delay");
        m_view->m_bLinkFailed = linkFailed;
        RunRead();
        EXPECT_EQ(m_view->GetOperandComment(kKindTimer, 0) == "Pump delay", !linkFailed);
    }
}

// A read that stops at a failed exchange leaves the program, its tables
// and settings as they were; the progress window keeps its caption.
struct StoppedOlderRead {
    const char* command;
    int passing;
    UINT caption;
};

class OlderReadStopped : public OlderFirmwareTransfer, public ::testing::WithParamInterface<StoppedOlderRead> {};

TEST_P(OlderReadStopped, ChangesNothing)
{
    const StoppedOlderRead& c = GetParam();
    WriteOlderProgram();
    m_view->m_TimerTable.Record(5)[2] = 0x99;
    m_view->m_CounterTable.Record(7)[2] = 0x42;
    m_view->m_HmiScreens[0][0] = 'Z';
    m_view->m_UserGlyphs[19][0] = 0x81;
    CLadderRelaySettings(*m_view).MarkerClear() = 2;
    m_doc->m_bNoFileName = FALSE;
    const OlderProgramCopy copy(*m_view);
    m_relay.InjectFaultAfter(c.command, c.passing, CTestRelay::Fault::ErrorReply, -1);
    RunRead();
    copy.ExpectSame(*m_view);
    EXPECT_FALSE(m_doc->m_bNoFileName);
    EXPECT_FALSE(m_view->m_bReading);
    EXPECT_EQ(m_view->m_pProgressDlg->m_strText, Text(c.caption).c_str());
}

INSTANTIATE_TEST_SUITE_P(Failures, OlderReadStopped,
                         ::testing::Values(StoppedOlderRead { "LR", 2, IDS_READING_ROWS },
                                           StoppedOlderRead { "FRC", 6, IDS_READING_COUNTERS },
                                           StoppedOlderRead { "UR", 19, IDS_READING_GLYPHS },
                                           StoppedOlderRead { "SR", 0, IDS_READING_GLYPHS },
                                           StoppedOlderRead { "XR", 0, IDS_READING_GLYPHS }));

// How long the older write and read of a full older program take against a
// relay paced as a 19200 baud wire, beside the wire time of the bytes
// exchanged (disabled: run by name with --gtest_also_run_disabled_tests).
// Goal: within 10% of the wire time.
TEST_F(OlderFirmwareTransfer, DISABLED_FullOlderProgramAtWireSpeed)
{
    const struct {
        const char* coil;
        int kind;
        int count;
    } kinds[] = {
        { "\x07" "T", kKindTimer, 15 }, { "\x07" "C", kKindCounter, 15 }, { "\x07" "G", kKindCompare, 15 },
        { "\x07" "R", kKindClock, 15 }, { "\x07" "H", kKindHmi, 15 },     { "\x07" "P", kKindPwm, 1 },
        { "\x07" "L", kKindDataLink, 8 },
    };
    // Blank cells as the older relay gives them back.
    std::memset(m_view->m_Text, ' ', kRowBytes * 200);
    for (int row = 0; row < 200; ++row)
        PutCell(*m_view, row, 0, "I01-");
    int row = 0;
    for (const auto& kind : kinds)
        for (int n = 1; n <= kind.count; ++n) {
            m_view->ElementRecord(kind.kind, n)[2] ^= 0x01;
            char coil[8];
            std::snprintf(coil, sizeof coil, "%s%02X", kind.coil, n);
            PutCoil(*m_view, row++, coil);
        }
    for (int n = 1; n <= 15; ++n)
        std::memset(m_view->m_HmiScreens[n - 1], 'A', CLadderGrid::kHmiScreenTextSize);
    for (int n = 1; n <= 8; ++n)
        m_view->m_AnalogInTable.Record(n)[4] = 5;
    Measure("full older program write", [this] { RunWrite(); });
    EXPECT_EQ(Count("FWT"), 15);
    const std::string rows(m_view->m_Text, kRowBytes * 200);
    Measure("full older program read", [this] { RunRead(); });
    EXPECT_EQ(std::string(m_view->m_Text, kRowBytes * 200), rows);
}
