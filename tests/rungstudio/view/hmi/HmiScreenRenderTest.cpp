// HMI text screens rendered into LCD glyph codes: each field kind with its
// placement, the set values read from the parameter records, what a
// running view renders, and records from a program file that name cells,
// numbers or glyphs outside the screen or the tables.
#include "rungstudio/support/HmiCellDump.h"
#include "rungstudio/support/LadderDocFixture.h"

#include "hmi/LcdGlyphCodes.h"

#include <cstring>
#include <functional>
#include <random>
#include <string>

namespace {

// Places raw screen bytes and parameter records in a view, calls RenderHmiScreensForPrint and
// compares the glyph codes it leaves in m_HmiGlyphs. The text checks go through DumpHmiCells,
// which turns a screen into four rows, and Lines builds the expected text in the same form. Reset
// brings back blank screens and a stopped program, so it has to run before a case places its
// bytes. Cells that must stay unwritten are filled with kSentinel first and checked afterwards.
const int kBlank = LcdGlyph::Blank;
const int kSentinel = 1;   // no routine writes glyph code 1

class HmiScreenRender : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
        m_view->BuildGlyphTable();
        Reset();
    }
    // Blank screens and default records, rendered cells blank as printing
    // starts them, the program not running.
    void Reset()
    {
        m_view->InitElementTables();
        for (auto& screen : m_view->m_HmiScreens)
            std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
        FillGlyphs(kBlank);
        // With both flags FALSE the renderer goes through all the screens; with m_bSimulating set
        // it renders m_nHmiScreen alone.
        m_view->m_bSimulating = FALSE;
        m_view->m_bMonitoring = FALSE;
        m_view->m_bRunMenu = 0;
        m_view->m_nHmiScreen = 0;
    }
    // Renders screen n as the running view does, every other screen's cells
    // holding the sentinel.
    void RenderOnly(int screen)
    {
        FillGlyphs(kSentinel);
        // The shown screen starts blank because rendering need not write each cell: the run menu
        // word, for one, leaves cells 12 to 63 as they were, and a sentinel there would spoil the
        // text comparison.
        std::fill(std::begin(m_view->m_HmiGlyphs[screen - 1]), std::end(m_view->m_HmiGlyphs[screen - 1]), kBlank);
        m_view->m_bSimulating = TRUE;
        m_view->m_nHmiScreen = screen;
        m_view->RenderHmiScreensForPrint();
    }
    void ExpectOthersUntouched(int screen)
    {
        for (int other = 1; other <= CLadderGrid::kHmiScreenCount; ++other)
            if (other != screen)
                for (int glyph : m_view->m_HmiGlyphs[other - 1])
                    ASSERT_EQ(glyph, kSentinel) << other;
    }
    void FillGlyphs(int glyph)
    {
        for (auto& screen : m_view->m_HmiGlyphs)
            std::fill(std::begin(screen), std::end(screen), glyph);
    }
    // Bytes into screen n (1 to 31) from the cell on.
    void Put(int screen, int cell, const std::string& bytes)
    {
        // Copies without clipping, so cell plus length must stay inside the screen's text.
        std::memcpy(m_view->m_HmiScreens[screen - 1] + cell, bytes.data(), bytes.size());
    }
    BYTE* Timer(int n) { return m_view->m_TimerTable.Record(n); }
    BYTE* Counter(int n) { return m_view->m_CounterTable.Record(n); }
    BYTE* Clock(int n) { return m_view->m_RtcTable.Record(n); }
    std::string Rendered(int screen = 1) const { return DumpHmiCells(m_view->m_HmiGlyphs[screen - 1]); }
    static std::string Lines(const char* l1, const char* l2, const char* l3, const char* l4)
    {
        return std::string(l1) + "\n" + l2 + "\n" + l3 + "\n" + l4;
    }
    static void SetBytes(BYTE* record, std::initializer_list<std::pair<int, BYTE>> bytes)
    {
        for (auto [r, value] : bytes)
            record[r - 1] = value;   // bytes numbered from 1
    }
};

const char* const kEmpty = "                ";

struct ScreenCase {
    const char* what;
    std::function<void()> setUp;
    std::string expected;
};

TEST_F(HmiScreenRender, BlankScreensRenderAsBlankGlyphs)
{
    // Starting from the sentinel shows that spaces are written as blanks and not skipped.
    FillGlyphs(kSentinel);
    m_view->RenderHmiScreensForPrint();
    for (const auto& screen : m_view->m_HmiGlyphs)
        for (int glyph : screen)
            ASSERT_EQ(glyph, kBlank);
}

TEST_F(HmiScreenRender, EachFieldKindTakesItsCells)
{
    // The markers are separate strings because a hex escape takes in all the hex digits that
    // follow it: in "\xF0C01" the C01 would become part of the number. The split literals further
    // down have the same reason; T, R, W, G and O are no hex digits and can follow directly.
    const std::string F0 = "\xF0", F1 = "\xF1", F2 = "\xF2";
    const ScreenCase cases[] = {
        {"timer 0A set value, 1 s base",
         [&] {
             // After the marker come the kind, two hex digits and, past a space, the digit that
             // picks the value. The marker's cell turns blank, the name and '=' take cells 1 to 4
             // and the value starts in cell 5; 0A names record 10.
             Put(1, 0, F0 + "T0A 1");
             SetBytes(Timer(10), {{2, 0x13}, {3, 0x01}, {4, 0x23}});
         },
         Lines(" T0A=0123 Sec   ", kEmpty, kEmpty, kEmpty)},
        {"lower-case digits read as 0: timer 0 names no record",
         [&] { Put(1, 0, F0 + "T0a 1"); }, Lines(" T00=           ", kEmpty, kEmpty, kEmpty)},
        {"gate-time counter without a type: name and '=' only",
         [&] {
             Put(1, 16, F0 + "C01  ");
             SetBytes(Counter(1), {{2, 0x80}});
         },
         Lines(kEmpty, " C01=           ", kEmpty, kEmpty)},
        {"gate-time counter limits",
         [&] {
             Put(1, 0, F0 + "C02 2");
             Put(1, 16, F0 + "C02 3");
             // Each limit has six digits from three bytes that do not lie together: value 2 reads
             // bytes 3, 4 and 7 as 01 23 45, value 3 reads bytes 5, 6 and 8 as 00 12 67.
             SetBytes(Counter(2), {{2, 0x80}, {3, 0x01}, {4, 0x23}, {5, 0x00}, {6, 0x12}, {7, 0x45}, {8, 0x67}});
         },
         Lines(" C02=012345^    ", " C02=001267v    ", kEmpty, kEmpty)},
        {"clock field on line 1 leaves line 4 to the text",
         [&] {
             Put(1, 0, F0 + "R01 1");
             Put(1, 16, F0 + "R01 2");
             Put(1, 32, F0 + "R01 3");
             Put(1, 48, "ABC");
             // Bytes 3 and 4 hold the weekdays, 1 and 5 giving MO-FR; bytes 5 and 6 hold the ON
             // time 08:30, bytes 7 and 8 the OFF time 17:45, two digits a byte.
             SetBytes(Clock(1), {{2, 0x10}, {3, 1}, {4, 5}, {5, 0x08}, {6, 0x30}, {7, 0x17}, {8, 0x45}});
         },
         Lines(" R01=MO-FR      ", "     08:30ON    ", "     17:45OFF   ", "ABC             ")},
        {"clock field on line 2 fills lines 2 to 4",
         [&] {
             Put(1, 0, "XY");
             Put(1, 16, F0 + "R01 1");
             SetBytes(Clock(1), {{2, 0x30}, {3, 0x26}, {4, 0x27}, {5, 0x12}, {6, 0x31}, {7, 0x01}, {8, 0x02}});
         },
         Lines("XY              ", " R01=26-27      ", "     12.31ON    ", "     01.02OFF   ")},
        {"inline timer then text",
         [&] { Put(1, 0, F2 + "T01#AB"); }, Lines("#T01#AB         ", kEmpty, kEmpty, kEmpty)},
        {"inline counter of a gate-time counter is 4 cells wide",
         [&] {
             Put(1, 0, F2 + "C03XYZ");
             // 0x80 in byte 2 makes this a gate-time counter. Its field ends with the name, so the
             // text goes on at cell 4 and XYZ is kept.
             SetBytes(Counter(3), {{2, 0x80}});
         },
         Lines("#C03XYZ         ", kEmpty, kEmpty, kEmpty)},
        {"inline counter and register",
         [&] {
             Put(1, 0, "N" + F2 + "C01##Q");
             Put(1, 16, F2 + "D05##");
             SetBytes(Counter(1), {{2, 0x10}});
         },
         Lines("N#C01##Q        ", "#D05##          ", kEmpty, kEmpty)},
        {"timer preset references",
         [&] {
             Put(1, 0, F0 + "T01 1");
             Put(1, 16, F0 + "T02 1");
             SetBytes(Timer(1), {{2, 0x11}, {3, 0xE0}});
             // A byte 3 of 0xE0 or 0xF0 shows a reference, T10 or C10, in place of the four
             // digits; the unit still comes from byte 2.
             SetBytes(Timer(2), {{2, 0x11}, {3, 0xF0}});
         },
         Lines(" T01= T10 Sec   ", " T02= C10 Sec   ", kEmpty, kEmpty)},
        {"data register values",
         [&] {
             Put(1, 0, F0 + "D01 1");
             Put(1, 16, F0 + "D02 1");
             Put(1, 32, F0 + "D03 1");
             Put(1, 48, F0 + "D04 1");
             // The high digit of byte 2 is the sign and the other five are the value: 12 34 56
             // shows -23456, while 02 34 56 shows a space for the sign.
             SetBytes(m_view->m_DataRegTable.Record(1), {{2, 0x12}, {3, 0x34}, {4, 0x56}});
             SetBytes(m_view->m_DataRegTable.Record(2), {{2, 0x02}, {3, 0x34}, {4, 0x56}});
             // A zero with the sign digit set drops the sign and its cell as well, so the digits
             // start one cell earlier.
             SetBytes(m_view->m_DataRegTable.Record(3), {{2, 0x10}, {3, 0x00}, {4, 0x00}});
             SetBytes(m_view->m_DataRegTable.Record(4), {{2, 0x80}, {3, 0x1A}});
         },
         Lines(" D01=-23456     ", " D02= 23456     ", " D03=00000      ", " D04=DR1A       ")},
        {"current value fields",
         [&] {
             Put(1, 0, F1 + "T01 1");
             Put(1, 16, F1 + "R01 1");
             Put(1, 32, F1 + "A02");
             Put(1, 48, F1 + "M1F");
             SetBytes(Timer(1), {{2, 0x14}});
             SetBytes(Clock(1), {{2, 0x10}});
         },
         Lines(" T01=#### Min   ", " R01=## ##:##   ", " A02=#.##V      ", " M1F=###        ")},
        {"comparator, analog output and temperature in whole lines",
         [&] {
             Put(1, 0, F0 + "G01 1");
             Put(1, 16, F0 + "O01 1");
             Put(1, 32, F1 + "O02 1");
             Put(1, 48, F1 + "W01");
             // The high two digits are in byte 7 and the low two in byte 5, so 0x12 and 0x34 read
             // 12.34.
             SetBytes(m_view->m_CompareTable.Record(1), {{5, 0x34}, {7, 0x12}});
             SetBytes(m_view->m_AnalogOutTable.Record(1), {{2, 0x00}, {3, 0x01}, {4, 0x23}});
             // The mode of output n is at index 5 + n; a 1 there turns the unit from V to mA.
             m_view->m_AnalogValues[6 + 1][0] = 1;   // AQ02 a current output
         },
         Lines(" G01=12.34V     ", " O01=01.23V     ", " O02=##.##mA    ", " W01=#####.#?C  ")},
        {"16 x 16 glyph pairs",
         [&] { Put(1, 0, "A\xFF\x04" "B\xFE\x05"); },
         Lines("A[]B{}          ", kEmpty, kEmpty, kEmpty)},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.setUp();
        m_view->RenderHmiScreensForPrint();
        EXPECT_EQ(Rendered(), c.expected);
    }
}

// The dump prints [] for an FF pair whatever its number, so this test looks at the codes
// themselves.
TEST_F(HmiScreenRender, GlyphPairsKeepTheirNumbersAndUnitsTheirCodes)
{
    Put(1, 0, "\xFF\x04\xFE\x07");
    Put(1, 16, "\xF1T01 1");
    SetBytes(Timer(1), {{2, 0x13}});
    m_view->RenderHmiScreensForPrint();
    const int* cells = m_view->m_HmiGlyphs[0];
    // A pair fills two cells, the wide code and then the number. The byte after FF is the number
    // itself, the byte after FE is the number plus 5, so 7 gives 2.
    EXPECT_EQ(std::vector<int>(cells, cells + 4), (std::vector<int>{1216, 4, 1210, 2}));
    EXPECT_EQ(std::vector<int>(cells + 26, cells + 29), (std::vector<int>{330, 348, 346}));
}

TEST_F(HmiScreenRender, SetValuesOfAnalogOutputsAndClocks)
{
    SetBytes(m_view->m_AnalogOutTable.Record(1), {{2, 0x00}, {3, 0x01}, {4, 0x00}});
    const struct {
        int modeRegister;
        // Read as ASCII plus 247, mode 1 gives 0400mA and mode 0 gives 0100V and a space, both
        // from the record bytes 00 01 00. The value comes without its decimal point.
        std::vector<int> glyphs;
    } outputs[] = {{1, {295, 299, 295, 295, 356, 312}}, {0, {295, 296, 295, 295, 333, 279}}};
    for (const auto& c : outputs) {
        m_view->m_AnalogValues[6][0] = c.modeRegister;
        int glyphs[16];
        std::fill(std::begin(glyphs), std::end(glyphs), kSentinel);
        EXPECT_EQ(m_view->FormatHmiFieldValue('O', 1, 1, glyphs), 0);
        EXPECT_EQ(std::vector<int>(glyphs, glyphs + 6), c.glyphs);
        EXPECT_EQ(glyphs[6], kSentinel);
    }
    // With 0x40 in byte 2 the day comes from byte 4, the time from bytes 5 and 6 and a last number
    // from byte 8: SA, 2359 and 07, eight cells without separators.
    SetBytes(Clock(2), {{2, 0x40}, {4, 0x0D}, {5, 0x23}, {6, 0x59}, {8, 0x07}});
    int glyphs[16];
    std::fill(std::begin(glyphs), std::end(glyphs), kSentinel);
    m_view->FormatHmiFieldValue('R', 2, 1, glyphs);
    // Day 13 mod 7 is Saturday.
    EXPECT_EQ(std::vector<int>(glyphs, glyphs + 9), (std::vector<int>{330, 312, 297, 298, 300, 304, 295, 302, kSentinel}));
}

TEST_F(HmiScreenRender, ARunningViewRendersOnlyTheShownScreen)
{
    Put(1, 0, "ONE");
    Put(2, 0, "TWO");
    Put(3, 0, "THREE");
    FillGlyphs(kSentinel);
    m_view->m_bSimulating = TRUE;
    m_view->m_nHmiScreen = 2;
    m_view->RenderHmiScreensForPrint();
    EXPECT_EQ(Rendered(2).substr(0, 16), "TWO             ");
    for (int screen : {1, 3})
        for (int glyph : m_view->m_HmiGlyphs[screen - 1])
            ASSERT_EQ(glyph, kSentinel) << screen;
}

TEST_F(HmiScreenRender, ThePhoneScreenShowsItsNumberOrTheRunMenuWord)
{
    Put(1, 0, "\xF3" "0123456789");
    Put(1, 16, "CALL ME");
    m_view->RenderHmiScreensForPrint();
    EXPECT_EQ(Rendered(), Lines(" 0123456789     ", "CALL ME         ", kEmpty, kEmpty));

    FillGlyphs(kSentinel);
    m_view->m_bMonitoring = TRUE;
    m_view->m_bRunMenu = 1;
    m_view->m_nHmiScreen = 1;
    m_view->RenderHmiScreensForPrint();
    const int* cells = m_view->m_HmiGlyphs[0];
    EXPECT_EQ(DumpHmiCells(cells).substr(0, 12), "phone       ");
    for (int cell = 12; cell < 64; ++cell)
        ASSERT_EQ(cells[cell], kSentinel) << cell;
}

// Records a program file may hold though the editor never writes them:
// every write stays in its screen (and an inline field in its line), and
// numbers that name no record read no table.
TEST_F(HmiScreenRender, OutOfRangeRecordsStayInsideTheScreenAndTheTables)
{
    const struct {
        const char* what;
        // Screen 31 follows screen 30 in the same array, so a write past the end of screen 30
        // lands in sentinels that are checked.
        int screen, cell;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"fixed glyph number past the table", 30, 0, "\xFF\x90", Lines("[]              ", kEmpty, kEmpty, kEmpty)},
        {"user glyph byte below 5", 30, 0, "\xFE\x02", Lines("{}              ", kEmpty, kEmpty, kEmpty)},
        {"pair marker in column 15", 30, 15, "\xFF", Lines(kEmpty, kEmpty, kEmpty, kEmpty)},
        {"pair marker in cell 63 of H1F", 31, 63, "\xFE", Lines(kEmpty, kEmpty, kEmpty, kEmpty)},
        {"inline temperature at column 12", 30, 60, "\xF2W01", Lines(kEmpty, kEmpty, kEmpty, "             W01")},
        {"inline counter at column 13", 30, 13, "\xF2" "C01", Lines("              C0", "1               ", kEmpty, kEmpty)},
        {"clock field on line 3", 30, 32, "\xF0R01 1", Lines(kEmpty, kEmpty, " R01=MO-FR      ", "     08:30ON    ")},
        {"clock field on line 4", 31, 48, "\xF0R01 1", Lines(kEmpty, kEmpty, kEmpty, " R01=MO-FR      ")},
        {"timer 3F", 30, 0, "\xF0T3F 1", Lines(" T3F=           ", kEmpty, kEmpty, kEmpty)},
        {"timer ZZ", 30, 0, "\xF0TZZ 1", Lines(" T 3=           ", kEmpty, kEmpty, kEmpty)},
        {"counter ZZ inline", 30, 0, "\xF2" "CZZ##", Lines("#C 3##          ", kEmpty, kEmpty, kEmpty)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        SetBytes(Clock(1), {{2, 0x10}, {3, 1}, {4, 5}, {5, 0x08}, {6, 0x30}, {7, 0x17}, {8, 0x45}});
        Put(c.screen, c.cell, c.bytes);
        RenderOnly(c.screen);
        EXPECT_EQ(Rendered(c.screen), c.expected);
        ExpectOthersUntouched(c.screen);
    }
}

TEST_F(HmiScreenRender, RandomRecordsRenderInsideTheirScreen)
{
    std::mt19937 random(109);
    std::uniform_int_distribution<int> byte(0, 255);
    const char interesting[] = {'\xF0', '\xF1', '\xF2', '\xF3', '\xFE', '\xFF', 'T', 'C', 'R', 'G', 'D', 'O', 'W', '#', '1', 'Z'};
    for (int round = 0; round < 500; ++round) {
        // The screens are taken in turn, round 0 giving screen 1. The same number picks the
        // records, so each table needs at least kHmiScreenCount of them.
        const int screen = round % CLadderGrid::kHmiScreenCount + 1;
        BYTE* text = m_view->m_HmiScreens[screen - 1];
        // About half the bytes come from the markers and kind letters, as uniform bytes alone
        // would seldom form a field. The list has 16 entries, which divides 256, so each is
        // equally likely.
        for (int i = 0; i < CLadderGrid::kHmiScreenTextSize; ++i)
            text[i] = byte(random) < 128 ? BYTE(interesting[byte(random) % sizeof interesting]) : BYTE(byte(random));
        for (BYTE* record : {Timer(screen), Counter(screen), Clock(screen), m_view->m_CompareTable.Record(screen)})
            for (int i = 1; i < 10; ++i)
                record[i] = BYTE(byte(random));
        RenderOnly(screen);
        SCOPED_TRACE(round);
        ExpectOthersUntouched(screen);
    }
}

} // namespace
