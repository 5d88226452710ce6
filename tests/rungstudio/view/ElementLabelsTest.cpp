// The element labels beside the rungs: each text is compared with the same
// text drawn alone at its place in the label font, so a wrong character, a
// wrong place or a wrong colour shows. A 6-cell window 1200 wide: x0 = 300.
#include "LadderWindowFixture.h"

#include "protocol/CRelayProtocol.h"
#include "simulation/CWallClock.h"
#include "support/TestPictures.h"

#include "gdi/CBitmap.h"
#include "gdi/CFont.h"
#include "PaintColours.h"

namespace {

const int kX0 = 300;

// One text of a label: display line, offsets from x0 and the line's band.
struct LabelText {
    int line;
    const char* text;
    int dx, dy;
    bool magenta;
    const wchar_t* signs = nullptr;   // signs beyond the program's character set, in place of the text
};

class ElementLabels : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        OpenWindow(1200, 800);
        UseSixCells();
        m_view->OnInitialUpdate();
    }

    BYTE* Record(BYTE* record, std::initializer_list<std::pair<int, BYTE>> bytes)
    {
        for (auto [index, value] : bytes)
            record[index] = value;
        return record;
    }
    void Pin(int line) { m_view->m_LabelPinned[line] = 1; }

    // Pixels where the text drawn alone has ink and the window shows another
    // colour than the text's or a line's; -1
    // when the text has no ink at all.
    int TextMismatch(const LabelText& t, int x0 = kX0) const
    {
        const int width = 160;
        const int height = 20;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        CBitmap* oldBitmap = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, kWhite);
        CFont font;
        font.CreateFont(14, 7, 0, 0, 100, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, FIXED_PITCH | FF_SWISS, "Courier New");
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(t.magenta ? kMagenta : kBlack);
        if (t.signs)
            dc.TextOutW(0, 0, t.signs);
        else
            dc.TextOut(0, 0, t.text);
        int ink = 0;
        int differing = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const COLORREF p = dc.GetPixel(x, y);
                if (p == kWhite)
                    continue;
                ++ink;
                // The label's lines are black and may cross a text.
                const COLORREF shown = Pixel(x0 + t.dx + x, 62 * t.line + t.dy + y);
                differing += shown != p && shown != kBlack;
            }
        dc.SelectObject(oldFont);
        dc.SelectObject(oldBitmap);
        return ink == 0 ? -1 : differing;
    }
    void ExpectTexts(std::initializer_list<LabelText> texts, int x0 = kX0) const
    {
        for (const LabelText& t : texts) {
            // A pin line crossing a text shades a few of its pixels; a wrong
            // character changes dozens.
            const int mismatch = TextMismatch(t, x0);
            EXPECT_TRUE(mismatch >= 0 && mismatch <= 4)
                << mismatch << " pixels differ in " << t.text << " at (" << t.dx << ", " << t.dy << ") line " << t.line;
        }
    }
    // Ink in a rectangle given in label offsets of a display line.
    int LabelInk(int line, int dxFrom, int dyFrom, int dxTo, int dyTo) const
    {
        return InkIn(CRect(kX0 + dxFrom, 62 * line + dyFrom, kX0 + dxTo, 62 * line + dyTo));
    }
};

TEST_F(ElementLabels, TimersShowModeBasePresetAndCurrentValue)
{
    PutCoil(0, kNormal, "T05");
    Record(m_view->m_TimerTable.Record(5), {{1, 0x12}, {2, 0x01}, {3, 0x23}, {6, 0x00}});
    PutCoil(1, kNormal, "T07");
    Record(m_view->m_TimerTable.Record(7), {{1, 0x71}, {2, 0x01}, {3, 0x23}, {6, 0}, {4, 'L'}, {5, 'o'}});
    Record(m_view->m_TimerTable.Record(8), {{1, 0x12}});
    PutCoil(2, kNormal, "T1F");
    Record(m_view->m_TimerTable.Record(31), {{1, 0x71}});
    for (int line : {0, 1, 2})
        Pin(line);
    PaintNow();
    EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath("ladder-labels-timers.png")));

    ExpectTexts({{0, "T05", 760, 43, false},
                 {0, "1", 705, 22, false},
                 {0, "2", 679, 35, false},
                 {0, "012.3", 705, 48, false},
                 {0, "000.0", 705, 35, true},
                 // Mode 7: the next timer in a second box, the shared lower input.
                 {1, " T08", 866, 43, false},
                 {1, "7", 820, 22, false},
                 {1, "2", 798, 35, false},
                 {1, "000.0", 815, 35, true},
                 {1, "Low", 673, 63, false},
                 {1, "Low", 790, 63, false},
                 {1, "01.23", 705, 48, false}});
    // The frame: the stub, the box's left side and the output stub.
    EXPECT_EQ(Pixel(kX0 + 667, 51), kBlack);
    EXPECT_EQ(Pixel(kX0 + 672, 60), kBlack);
    EXPECT_EQ(Pixel(kX0 + 757, 51), kBlack);
    // The last timer has no next one: no second box.
    EXPECT_EQ(LabelInk(2, 790, 22, 900, 84), 0);
    EXPECT_GT(LabelInk(2, 672, 20, 789, 84), 0);
}

TEST_F(ElementLabels, CountersComparatorsAndLinksTakeTheirRecordsOffline)
{
    PutCoil(0, kNormal, "C03");
    Record(m_view->m_CounterTable.Record(3), {{1, 0x82}});
    PutCoil(1, kNormal, "G02");
    Record(m_view->m_CompareTable.Record(2), {{1, 0x10}, {6, 0xA3}, {4, 0x05}, {7, 0x05}, {5, 0x50},
                                             {2, 0x02}, {3, 0x50}, {8, 0}});
    PutCoil(2, kNormal, "L01");
    Record(m_view->m_LinkTable.Record(1), {{1, 0x41}, {2, 'M'}, {3, 0x01}});
    m_doc->m_nStationNo = 10;
    PutCoil(3, kNormal, "L02");
    Record(m_view->m_LinkTable.Record(2), {{1, 0x32}, {2, 'M'}, {3, 0x08}, {4, 0x12}});
    for (int line = 0; line < 4; ++line)
        Pin(line);
    PaintNow();
    EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath("ladder-labels-switching.png")));
    ExpectTexts({{0, "8", 705, 22, false},
                 {0, "OFF", 728, 22, true},
                 {0, "I02", 673, 35, false},
                 {1, "G02", 763, 43, false},
                 {1, " A05 V", 710, 35, false},
                 {1, "05.50V", 710, 49, false},
                 {1, "02.50V", 710, 61, false},
                 {2, "M01-M04", 704, 35, false},
                 {2, "W17-W20", 704, 63, false},
                 {2, "the arrows down", 704, 49, false, L" \u2193   \u2193"},
                 {3, "W12-W14", 704, 63, false},
                 {3, "the arrows up", 704, 49, false, L" \u2191   \u2191"}});

    // While simulating the counter's output shows.
    m_view->m_bSimulating = TRUE;
    m_view->m_COutput[2] = 1;
    PaintNow();
    ExpectTexts({{0, "ON", 728, 22, true}});
}

TEST_F(ElementLabels, ValueElementsClocksAndRegisters)
{
    PutCoil(0, 'M', "D01");
    PutCoil(1, 'A', "S01");
    PutCoil(2, 'D', "R01");
    PutCoil(3, kNormal, "R01");
    Record(m_view->m_RtcTable.Record(1), {{1, 0x10}, {2, 1}, {3, 5}});
    PutCoil(4, kNormal, "P01");
    Record(m_view->m_PwmTable.Record(1), {{1, 0x19}});
    for (int line = 0; line < 5; ++line)
        Pin(line);
    m_view->m_bLinked = TRUE;
    const int hour = g_nRtcHour;
    const int minute = g_nRtcMinute;
    g_nRtcHour = 9;
    g_nRtcMinute = 5;
    PaintNow();
    g_nRtcHour = hour;
    g_nRtcMinute = minute;
    EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath("ladder-labels-values.png")));
    ExpectTexts({{0, "Nop", 759, 32, false},
                 {0, "MD01", 760, 43, false},
                 {0, " 00000", 705, 22, true},
                 {1, " Nop", 759, 32, false},
                 {2, " 00000", 705, 48, true},
                 {3, "09:05", 705, 35, true},
                 {3, "Mo-Fr", 705, 22, false},
                 {4, "9", 730, 22, false},
                 {4, " Q01", 759, 32, false}});
    // A PWM step outside 1 to 8 has no values.
    EXPECT_EQ(LabelInk(4, 705, 49, 745, 76), 0);
}

// The values in force while the program runs come from the run's records;
// a clock without a link reads the PC's date.
TEST_F(ElementLabels, WhileRunningTheValuesInForceShow)
{
    struct TestClock : CWallClock {
        CTime Now() const override { return CTime(2026, 3, 4, 9, 5, 0); }
    } clock;
    CWallClock::Install(&clock);
    PutCoil(0, kNormal, "T05");
    Record(m_view->m_TimerTable.Record(5), {{1, 0x11}});
    m_view->m_TimerState[4].nPreset = 123;
    m_view->m_TimerState[4].nValue = 45;
    PutCoil(1, kNormal, "G02");
    Record(m_view->m_CompareTable.Record(2), {{1, 0x10}});
    m_view->m_CompareState[1].nAx = 512;
    m_view->m_CompareState[1].nAy = 7;
    m_view->m_CompareState[1].nReference = 250;
    PutCoil(2, 'M', "U01");
    m_view->m_ModbusState[0].nAddressValue = 0x1F;
    m_view->m_ModbusState[0].nValue1 = 0x1234;
    m_view->m_ModbusState[0].nValue2 = 0xAB;
    PutCoil(3, 'A', "R01");
    Record(m_view->m_RampTable.Record(1), {{1, 0x10}});
    m_view->m_RampState[0].fScale = 12.345f;
    m_view->m_RampState[0].nResult = 321;
    PutCoil(4, kNormal, "P01");
    Record(m_view->m_PwmTable.Record(1), {{1, 0x20}});
    m_view->m_PwmState[0].nPeriod = 100;
    m_view->m_PwmState[0].nPulsesCounted = 7;
    PutCoil(5, kNormal, "R01");
    Record(m_view->m_RtcTable.Record(1), {{1, 0x30}});
    PutCoil(6, 'D', "R02");
    m_view->m_DataRegState[1].nValue = 42;
    for (int line = 0; line < 7; ++line)
        Pin(line);
    m_view->m_bSimulating = TRUE;
    PaintNow();
    CWallClock::Install(nullptr);
    EXPECT_TRUE(m_backend.WritePNG(m_view, TestPicturePath("ladder-labels-running.png")));
    ExpectTexts({{0, "01.23", 705, 48, false},
                 {0, "00.45", 705, 35, true},
                 {1, "05.12V", 710, 35, true},
                 {1, "00.07V", 710, 49, true},
                 {1, "02.50V", 710, 61, false},
                 {2, "1F", 705, 35, false},
                 {2, "1234", 705, 48, false},
                 {2, "00AB", 705, 61, false},
                 {3, " 00321", 705, 22, true},
                 {3, " 12.34", 816, 48, false},
                 {4, "00100", 705, 49, false},
                 {4, "00007", 705, 35, true},
                 {5, "260304", 705, 35, true},
                 {6, " 00042", 705, 48, true}});
}

TEST_F(ElementLabels, NumbersOutsideTheTablesDrawFrameAndNameOnly)
{
    const char* const coils[] = {"Tx5", "P03", "I10"};
    PutCoil(0, kNormal, coils[0]);
    PutCoil(1, kNormal, coils[1]);
    PutCoil(2, 'P', coils[2]);
    for (int line = 0; line < 3; ++line)
        Pin(line);
    PaintNow();
    ExpectTexts({{0, "Tx5", 760, 43, false}, {1, "P03", 760, 43, false}, {2, "PI10", 760, 43, false}});
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(LabelInk(line, 705, 21, 748, 42), 0) << line;
        EXPECT_EQ(LabelInk(line, 790, 20, 900, 84), 0) << line;
    }
}

TEST_F(ElementLabels, LayoutFlagsAndCommentLinesDecideWhatIsDrawn)
{
    PutCoil(0, kNormal, "T05");
    PutCoil(1, kNormal, "T06");
    PutCoil(2, kNormal, "Q01");
    PutCommentLine(1, "between");   // display lines: 0 T05, 1 comment, 2 T06, 3 Q01
    Pin(0);
    Pin(2);
    m_view->m_LabelHover[3] = 1;
    PaintNow();
    ExpectTexts({{0, "T05", 760, 43, false}, {2, "T06", 760, 43, false}});
    // A plain coil has no label.
    EXPECT_EQ(LabelInk(3, 664, 22, 900, 82), 0);

    // A flag on the comment line stops the labels there.
    m_view->m_LabelHover[1] = 1;
    PaintNow();
    ExpectTexts({{0, "T05", 760, 43, false}});
    EXPECT_EQ(LabelInk(2, 664, 22, 900, 82), 0);

    // Labels off: none at all.
    m_view->m_LabelHover[1] = 0;
    m_view->m_bShowLabels = FALSE;
    PaintNow();
    EXPECT_EQ(LabelInk(0, 664, 20, 900, 82), 0);
}

TEST_F(ElementLabels, TheFourCellLayoutHangsLabelsFurtherLeft)
{
    CloseWindow();
    OpenWindow(1200, 800);   // 4 cells: x0 = 400
    PutCoil(0, kNormal, "T05");
    Record(m_view->m_TimerTable.Record(5), {{1, 0x12}, {2, 0x01}, {3, 0x23}});
    Pin(0);
    PaintNow();
    ExpectTexts({{0, "T05", 760, 43, false}, {0, "012.3", 705, 48, false}}, 400 - 248);
}

} // namespace
