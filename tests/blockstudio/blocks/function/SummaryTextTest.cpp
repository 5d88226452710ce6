// The parameter summaries the timer, counter, clock, comparator, PWM, data
// register, multiplexer and MODBUS blocks show below their symbols: exactly
// what stands on the screen and on paper, and what the third text keeps.
#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "blockstudio/BlockDrawingFixture.h"
#include "BlockSpot.h"

#include "gdi/CFont.h"
#include "gdi/CImageDC.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Both canvases get this size, and kHeight also caps the compared area. A summary that ran past
// the lower edge would be cut off in both pictures, so extra lines there would go unnoticed.
const int kWidth = 240;
const int kHeight = 320;
const int kLineRoom = 20;   // more than a line of the block font takes
// Stands in m_strExtra before each drawing. It equals none of the summaries in the table, so
// finding it afterwards shows that the drawing did not write the third text.
const char* const kOldExtra = "left alone\n";

// A text as a block shows it below its symbol, in the block font.
void DrawReferenceText(CDC* dc, const char* text, int top, COLORREF colour)
{
    CFont font;
    // CreatePointFont takes tenths of a point, so 100 asks for 10 points, converted at the
    // resolution of the given device context. The pixel comparison needs the same face and size
    // here as the block uses.
    font.CreatePointFont(100, "Courier New", dc);
    dc->SelectObject(&font);
    // Without transparent mode DrawText would also fill the cell behind each character with the
    // background colour.
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(colour);
    // The rectangle starts empty at the text's corner because the width and height are not known
    // yet.
    CRect rect(kBlockX, top, kBlockX, top);
    // With DT_CALCRECT nothing is drawn: the call only enlarges the rectangle to fit the text. The
    // second call clips to that rectangle, so without this measuring step it would have no area to
    // draw in.
    dc->DrawText(text, &rect, DT_CALCRECT | DT_LEFT | DT_TOP);
    dc->DrawText(text, &rect, DT_LEFT | DT_TOP);
}

// One row describes one block state and is drawn twice, once on screen and once on paper. The two
// expected texts are separate because some blocks use other padding, other values or fewer lines
// on paper.
struct SummaryCase {
    const char* what;
    // Called again for each medium, so whatever the screen drawing changes in a block cannot reach
    // the paper drawing.
    std::function<CItemBase*()> make;   // the block with its fields set
    bool runDisplay;                    // the view shows running values
    const char* screen;                 // drawn below the symbol on screen
    const char* paper;                  // drawn below the symbol on paper
    // The third text after each drawing: "" the text shown, nullptr what it
    // held before.
    const char* screenExtra;
    const char* paperExtra;
};

// The block type has to be named at the call, as in Make<CTimer>, because it cannot be deduced
// from a lambda. The block is allocated with new and the caller must delete it; the test hands it
// to a unique_ptr.
template <class Block>
CItemBase* Make(const std::function<void(Block&)>& set)
{
    auto* block = new Block;
    set(*block);
    return block;
}

// Fields that a row does not set keep the constructor's values, so the rows also pin those
// defaults. Some rows set a field that must not show up, which makes a wrongly drawn line visible.
const SummaryCase kSummaryCases[] = {
    // ---- Timer ----
    {"new timer", [] { return Make<CTimer>([](CTimer&) {}); }, false,
     "mode: 1\nTimer: 00\nCur Value1: 0.00\nPre Value1: 0.00\n",
     "mode: 1\nTimer: 00\nCur Value1: 0.00\nPre Value1: 0.00\n", "", ""},
    {"timer mode 7 has no preset lines",
     [] {
         return Make<CTimer>([](CTimer& t) {
             t.m_nMode = 7;
             // Block numbers appear as two hexadecimal digits: 10 becomes 0A.
             t.m_nNumber = 10;
             t.m_fPreset1 = 3.0f;
         });
     },
     false, "mode: 0\nTimer: 0A\n", "mode: 0\nTimer: 0A\n", "", ""},
    {"timer in minutes is whole, four wide on paper",
     [] {
         return Make<CTimer>([](CTimer& t) {
             t.m_nMode = 2;
             // With time base 3 the times lose their decimals. Paper pads them to four characters,
             // so 5 prints as three spaces and a 5, while the screen shows the bare digit.
             t.m_nTimeBase1 = 3;
             t.m_fPreset1 = 5.0f;
             t.m_nNumber = 1;
         });
     },
     false, "mode: 3\nTimer: 01\nCur Value1: 0\nPre Value1: 5\n",
     "mode: 3\nTimer: 01\nCur Value1:    0\nPre Value1:    5\n", "", ""},
    {"timer mode 6 shows both times",
     [] {
         return Make<CTimer>([](CTimer& t) {
             t.m_nMode = 6;
             t.m_nNumber = 3;
             t.m_nNumber2 = 4;
             // The two times are formatted independently. Time base 1 gives one decimal, four wide
             // on both media, so 1.5 gets a leading space; time base 2 below gives whole numbers
             // that only paper pads.
             t.m_nTimeBase1 = 1;
             t.m_fCurrent1 = 1.5f;
             t.m_fPreset1 = 2.5f;
             t.m_nTimeBase2 = 2;
             t.m_fCurrent2 = 3.0f;
             t.m_fPreset2 = 12.0f;
         });
     },
     false,
     "mode: 7\nTimer: 03\nCur Value1:  1.5\nPre Value1:  2.5\nTimer: 04\nCur Value2: 3\n"
     "Pre Value2: 12\n",
     "mode: 7\nTimer: 03\nCur Value1:  1.5\nPre Value1:  2.5\nTimer: 04\nCur Value2:    3\n"
     "Pre Value2:   12\n",
     "", ""},
    // ---- Counter ----
    {"new counter", [] { return Make<CCounter>([](CCounter&) {}); }, false,
     "mode: 1\nCounter: 00\nCur Value: 0\nPre Value: 0\n",
     "mode: 1\nCounter: 00\nCur Value: 0\nPre Value: 0\n", "", ""},
    {"counter mode 8 has two lines",
     [] {
         return Make<CCounter>([](CCounter& c) {
             c.m_nMode = 8;
             c.m_nNumber = 2;
             // Must not appear: mode 8 shows only the mode and the number.
             c.m_nPreset = 50;
         });
     },
     false, "mode: 0\nCounter: 02\n", "mode: 0\nCounter: 02\n", "", ""},
    {"counter mode 7 while editing",
     [] {
         return Make<CCounter>([](CCounter& c) {
             c.m_nMode = 7;
             c.m_nNumber = 1;
             c.m_fFixedTime = 1.5f;
             c.m_nUpper = 100;
             c.m_nLower = 10;
             // Set so that a leak would be seen: with neither m_bSimShow nor m_bMonitorShow set,
             // the elapsed time and the current count stay hidden.
             c.m_fCurFixedTime = 0.5f;
         });
     },
     false, "mode: 8\nCounter: 01\nFixed Time: 1.50\nUpper: 100\nLower: 10\n",
     "mode: 8\nCounter: 01\nFixed Time: 1.50\nUpper: 100\nLower: 10\n", "", ""},
    {"counter mode 7 while simulating",
     [] {
         return Make<CCounter>([](CCounter& c) {
             c.m_nMode = 7;
             c.m_fFixedTime = 2.0f;
             c.m_fCurFixedTime = 0.5f;
             c.m_nCurrent = 7;
             c.m_bSimShow = 1;
         });
     },
     false,
     "mode: 8\nCounter: 00\nFixed Time: 2.00\nUpper: 0\nLower: 0\nCur Fixed Time: 0.50\n"
     "Cur Value: 7\n",
     "mode: 8\nCounter: 00\nFixed Time: 2.00\nUpper: 0\nLower: 0\nCur Fixed Time: 0.50\n"
     "Cur Value: 7\n",
     "", ""},
    {"counter mode 7 without an interval time while monitoring",
     [] {
         return Make<CCounter>([](CCounter& c) {
             c.m_nMode = 7;
             // m_fFixedTime stays 0 here, and then the elapsed time is expected as 0.00 in spite
             // of the 3.5 stored.
             c.m_fCurFixedTime = 3.5f;
             c.m_bMonitorShow = 1;
         });
     },
     false,
     "mode: 8\nCounter: 00\nFixed Time: 0.00\nUpper: 0\nLower: 0\nCur Fixed Time: 0.00\n"
     "Cur Value: 0\n",
     "mode: 8\nCounter: 00\nFixed Time: 0.00\nUpper: 0\nLower: 0\nCur Fixed Time: 0.00\n"
     "Cur Value: 0\n",
     "", ""},
    // ---- Real-time clock ----
    {"new clock", [] { return Make<CRTC>([](CRTC&) {}); }, false,
     "mode: 1\nRTC: 00\nSU -> SU\nOn : 00:00\nOff: 00:00\n",
     "mode: 1\nRTC: 00\nSU -> SU\nOn : 00:00\nOff: 00:00\n", "", ""},
    {"clock mode 1 with weekdays and times",
     [] {
         return Make<CRTC>([](CRTC& r) {
             r.m_nMode = 1;
             r.m_nNumber = 1;
             // Weekdays count from Sunday as 0, so 1 is MO and 5 is FR.
             r.m_nOnWeekday = 1;
             r.m_nOffWeekday = 5;
             r.m_nOnHour = 7;
             r.m_nOnMinute = 5;
             r.m_nOffHour = 18;
             r.m_nOffMinute = 30;
         });
     },
     false, "mode: 2\nRTC: 01\nMO -> FR\nOn : 07:05\nOff: 18:30\n",
     "mode: 2\nRTC: 01\nMO -> FR\nOn : 07:05\nOff: 18:30\n", "", ""},
    {"clock weekday outside the week has no name",
     [] {
         return Make<CRTC>([](CRTC& r) {
             // An index past the last weekday gives an empty name, but the arrow and its spaces
             // remain.
             r.m_nOnWeekday = 9;
             r.m_nOffWeekday = 3;
         });
     },
     false, "mode: 1\nRTC: 00\n -> WN\nOn : 00:00\nOff: 00:00\n",
     "mode: 1\nRTC: 00\n -> WN\nOn : 00:00\nOff: 00:00\n", "", ""},
    {"clock mode 2 shows dates", [] { return Make<CRTC>([](CRTC& r) { r.m_nMode = 2; }); },
     false, "mode: 3\nRTC: 00\nOn : 03.1.1\nOff: 03.1.1\n",
     "mode: 3\nRTC: 00\nOn : 03.1.1\nOff: 03.1.1\n", "", ""},
    {"clock mode 3 shows the on time with seconds",
     [] {
         return Make<CRTC>([](CRTC& r) {
             r.m_nMode = 3;
             r.m_nOnWeekday = 6;
             r.m_nOnHour = 23;
             r.m_nOnMinute = 59;
             // In this mode the off minute supplies the seconds of the on time: 23, 59 and 7
             // become 23:59:07.
             r.m_nOffMinute = 7;
         });
     },
     false, "mode: 4\nRTC: 00\nOn : SA\n23:59:07\n", "mode: 4\nRTC: 00\nOn : SA\n23:59:07\n",
     "", ""},
    {"clock mode 4 shows 0 and the number",
     [] {
         return Make<CRTC>([](CRTC& r) {
             r.m_nMode = 4;
             r.m_nNumber = 10;
         });
     },
     false, "mode: 0\nRTC: 0A\n", "mode: 0\nRTC: 0A\n", "", ""},
    // ---- Analog comparator ----
    {"new comparator", [] { return Make<CAnalogCompare>([](CAnalogCompare&) {}); }, false,
     "mode: 1\nAnalog: 00\nCur Value1: 0.00\nCur Value2: 0.00\nRef Value: 0.00\n",
     "mode: 1\nAnalog: 00\nCur Value1: 0.00\nCur Value2: 0.00\nRef Value: 0.00\n", "", ""},
    {"comparator mode 3 against the reference",
     [] {
         return Make<CAnalogCompare>([](CAnalogCompare& a) {
             a.m_nMode = 3;
             a.m_fCurrent1 = 1.25f;
             // Must not appear: mode 3 compares the first value with the reference, so the second
             // value has no line.
             a.m_fCurrent2 = 9.0f;
             a.m_fReference = 2.5f;
         });
     },
     false, "mode: 4\nAnalog: 00\nCur Value1: 1.25\nRef Value: 2.50\n",
     "mode: 4\nAnalog: 00\nCur Value1: 1.25\nRef Value: 2.50\n", "", ""},
    {"comparator mode 5 shows 0 and the number",
     [] {
         return Make<CAnalogCompare>([](CAnalogCompare& a) {
             a.m_nMode = 5;
             a.m_nNumber = 3;
         });
     },
     false, "mode: 0\nAnalog: 03\n", "mode: 0\nAnalog: 03\n", "", ""},
    {"comparator modes 6 and 7 show as themselves",
     [] { return Make<CAnalogCompare>([](CAnalogCompare& a) { a.m_nMode = 6; }); }, false,
     "mode: 6\nAnalog: 00\nCur Value1: 0.00\nRef Value: 0.00\n",
     "mode: 6\nAnalog: 00\nCur Value1: 0.00\nRef Value: 0.00\n", "", ""},
    {"comparator mode 7",
     [] { return Make<CAnalogCompare>([](CAnalogCompare& a) { a.m_nMode = 7; }); }, false,
     "mode: 7\nAnalog: 00\nCur Value1: 0.00\nRef Value: 0.00\n",
     "mode: 7\nAnalog: 00\nCur Value1: 0.00\nRef Value: 0.00\n", "", ""},
    // ---- PWM ----
    {"PWM at rest shows nothing", [] { return Make<CPWM>([](CPWM&) {}); }, false, "", "",
     nullptr, nullptr},
    {"PWM kind 1 while running",
     [] {
         return Make<CPWM>([](CPWM& p) {
             // The stage counts from 0 and is shown one higher, so 2 reads as Output3 or Mode:3.
             // The screen shows the current period and width, 100 and 40, while paper shows the
             // ones set for that stage, 300 and 120.
             p.m_nStage = 2;
             p.m_nCurPeriod = 100;
             p.m_nCurWidth = 40;
             p.m_nPeriod[2] = 300;
             p.m_nWidth[2] = 120;
             p.m_nValue = 1;
         });
     },
     true, "Output3\nT:100 t:40", "Mode:3\nT:300 t:120", "", ""},
    {"PWM kind 2 while running keeps its third text on screen",
     [] {
         return Make<CPWM>([](CPWM& p) {
             p.m_nKind = 2;
             // Stage -1 prints as Mode:0 by the same shift of one. Paper prints this line only
             // while m_nValue is set, as the next row shows by leaving it 0.
             p.m_nStage = -1;
             p.m_nCurWidth = 5;
             p.m_nCurPeriod = 9;
             p.m_nValue = 1;
         });
     },
     true, "PN:5 \r\nPF:9", "Mode:0\n", nullptr, ""},
    {"PWM kind 2 off while running prints nothing",
     [] { return Make<CPWM>([](CPWM& p) { p.m_nKind = 2; }); }, true, "PN:0 \r\nPF:0", "",
     nullptr, nullptr},
    // ---- Data register, multiplexer, MODBUS ----
    {"data register",
     [] {
         return Make<CDR>([](CDR& d) {
             d.m_nNumber = 1;
             d.m_nCurrent = 12;
             d.m_nPreset = 100;
         });
     },
     false, "DR: 01\nCur Value: 12\nPre Value: 100\n", "DR: 01\nCur Value: 12\nPre Value: 100\n",
     "", ""},
    {"multiplexer, third text only from the screen",
     [] {
         return Make<CMX>([](CMX& m) {
             m.m_nType = BlockType::Multiplexer;
             m.m_nNumber = 2;
             m.m_nCurrent = 5;
             m.m_nPreset1 = 1;
             m.m_nPreset2 = -2;
             m.m_nPreset3 = 300;
             m.m_nPreset4 = 32767;
         });
     },
     false,
     "MX: 02\nCur Value: 5\nPre Value1: 1\nPre Value2: -2\nPre Value3: 300\nPre Value4: 32767\n",
     "MX: 02\nCur Value: 5\nPre Value1: 1\nPre Value2: -2\nPre Value3: 300\nPre Value4: 32767\n",
     "", nullptr},
    {"MODBUS, two lines on paper",
     [] {
         return Make<CMU>([](CMU& m) {
             m.m_nNumber = 10;
             m.m_nSlaveId = 1;
             // Unlike the modes of the timer or counter, the function is shown unshifted: 3 stays
             // 3.
             m.m_nFunction = 3;
             m.m_nOperandShown = 0x1A2B;
             m.m_nRegisterShown = 7;
         });
     },
     false, "MODBUS:0A\nmode: 3\nID:01\nOperand: 1A2B\nRegister: 0007\n", "MODBUS:0A\nmode: 3\n",
     "", ""},
};

using SummaryText = BlockDrawingFixture;

} // namespace

// The area below the symbol shows exactly the expected text, and the third
// text holds it (or what it held) afterwards.
TEST_F(SummaryText, EachBlockShowsItsLinesOnScreenAndOnPaper)
{
    for (const SummaryCase& c : kSummaryCases) {
        for (const bool onPaper : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (onPaper ? " on paper" : " on screen"));
            m_view.m_bRunDisplay = c.runDisplay;
            std::unique_ptr<CItemBase> block(c.make());
            block->m_nX = kBlockX;
            block->m_nY = kBlockY;
            block->m_strName = "B001";
            block->m_strExtra = kOldExtra;

            // One canvas takes the real block and the other only the expected text, so they can be
            // compared pixel by pixel.
            CImageDC dc(kWidth, kHeight), reference(kWidth, kHeight);
            if (onPaper)
                block->Print(&dc, 0, 0, 0, 0, 1.0f, m_view);
            else
                block->Draw(&dc, 0, 0, 0, 0, 1.0f, m_view);

            // The multiplexer's text starts 120 below the block's top and that of the other blocks
            // 60 below. The comparison starts at the same height, which leaves the symbol itself
            // out of it.
            const bool tall = dynamic_cast<CMX*>(block.get()) != nullptr;
            const int top = kBlockY + (tall ? 120 : 60);
            const bool pwm = dynamic_cast<CPWM*>(block.get()) != nullptr;
            const char* shown = onPaper ? c.paper : c.screen;
            DrawReferenceText(&reference, shown, top, pwm ? RGB(0, 0, 0) : RGB(0, 0, 250));
            // The text's lines and room for one more, which must stay empty.
            int lines = 1;
            for (const char* p = shown; *p; ++p)
                lines += *p == '\n';
            // A new timer's text has four line breaks, so lines is 5 and the area is 20 x 6 = 120
            // high. An empty text still gets 40, so a block that should show nothing fails if it
            // draws there.
            const CRect below(0, top, kWidth, std::min(kHeight, top + kLineRoom * (lines + 1)));
            EXPECT_TRUE(SamePixels(dc, reference, below))
                << "should show:\n" << shown;

            const char* extra = onPaper ? c.paperExtra : c.screenExtra;
            // A null entry expects the old text and an empty one expects the text just shown. A
            // block that draws nothing therefore needs null in the table: an empty entry would
            // demand that the third text was cleared.
            EXPECT_EQ(block->m_strExtra, CString(extra ? (*extra ? extra : shown) : kOldExtra));
        }
    }
}

// The interval shown as 0 is also set to 0, so the simulation restarts it.
TEST_F(SummaryText, IntervalCounterWithoutIntervalTimeRestartsItsElapsedTime)
{
    CCounter counter;
    counter.m_nMode = CCounter::kIntervalMode;
    counter.m_bSimShow = 1;
    // The interval time is left at its default of 0, which is the condition for the reset. The
    // drawing itself writes the field, so Draw is not free of side effects on the counter.
    counter.m_fCurFixedTime = 3.5f;
    CImageDC dc(kWidth, kHeight);
    counter.Draw(&dc, 0, 0, 0, 0, 1.0f, m_view);
    EXPECT_EQ(counter.m_fCurFixedTime, 0.0f);

    // While editing the elapsed time is neither shown nor touched.
    counter.m_bSimShow = 0;
    // Filled again because the first drawing set it to 0; otherwise the check below could not tell
    // an untouched value from a reset one.
    counter.m_fCurFixedTime = 3.5f;
    counter.Draw(&dc, 0, 0, 0, 0, 1.0f, m_view);
    EXPECT_EQ(counter.m_fCurFixedTime, 3.5f);
}

// The shown mode is the stored one plus 1, except for one stored mode per block that shows as 0: 7
// for the timer, 8 for the counter, 4 for the clock and 5 for the comparator. The comparator also
// shows 6 and 7 unchanged, and at 8 it is back to plus 1, giving 9.
TEST_F(SummaryText, ShownModeNumbers)
{
    struct ModeCase {
        int stored;
        int timer, counter, clock, comparator;
    };
    const ModeCase cases[] = {
        {0, 1, 1, 1, 1}, {3, 4, 4, 4, 4}, {4, 5, 5, 0, 5},
        {5, 6, 6, 6, 0}, {6, 7, 7, 7, 6}, {7, 0, 8, 8, 7}, {8, 9, 0, 9, 9},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.stored);
        CTimer timer;
        CCounter counter;
        CRTC clock;
        CAnalogCompare comparator;
        timer.m_nMode = c.stored;
        counter.m_nMode = c.stored;
        clock.m_nMode = c.stored;
        comparator.m_nMode = c.stored;
        EXPECT_EQ(timer.GetShownMode(), c.timer);
        EXPECT_EQ(counter.GetShownMode(), c.counter);
        EXPECT_EQ(clock.GetShownMode(), c.clock);
        EXPECT_EQ(comparator.GetShownMode(), c.comparator);
    }
}
