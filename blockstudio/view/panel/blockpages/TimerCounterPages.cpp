// The timer's and the counter's pages.
#include "view/panel/blockpages/BlockPageLayouts.h"

#include "view/panel/blockpages/BlockPageMarks.h"
#include "view/panel/blockpages/BlockPageTexts.h"
#include "view/panel/blockpages/CBlockPageWriter.h"
#include "view/panel/blockpages/CounterCells.h"
#include "view/panel/blockpages/TimerCells.h"

#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "hmi/FixedDigits.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

namespace {

// Draws the timer and counter pages from the block's stored values. A preset is written as a
// number first and its pin's source is then laid over the same cells, so the order of Text and
// Source matters. Running values are added while the page is running. A twin timer is drawn as a
// plain timer and then partly overwritten, and a counter takes one of two separate layouts.
const int kMinutesBase = 3;

CString UnitWord(int base)
{
    // Any base other than 3 is shown in seconds.
    return base == kMinutesBase ? "Min" : "Sec";
}

// The preset pin: a timer of modes 0, 4, 6 and 7 takes its preset at pin 2,
// the others at pin 3 (after their reset input).
int PresetPin(int mode)
{
    return mode == 0 || mode == 4 || mode == CTimer::kTwinFlashMode || mode == CTimer::kNoPresetMode ? 2 : 3;
}

CString SixDigits(int value)
{
    // Shorter values are filled with zeros, 123 giving "000123", so the whole field is
    // overwritten.
    CString text;
    text.Format("%06d", value);
    return text;
}

} // namespace

void WriteTimerPage(CBlockPageWriter& page, const CTimer& timer, int base1, int base2)
{
    using namespace TimerCells;
    page.Text(kLetter, "T");
    page.HexNumber(kNumber, timer.m_nNumber);
    page.Text(kPresetLabel, "T");
    page.Put(kPresetEquals, LcdGlyph::Equals);
    // base1 is the base to show and may differ from the stored one while the unit is stepped. The
    // number and the unit word below both follow base1, and the timer itself is not changed.
    page.Text(kPresetFirst, FormatTimeByBase(timer.m_fPreset1, timer.m_nTimeBase1, base1));
    page.Source(PresetPin(timer.m_nMode), kPresetFirst, kPresetLast);
    page.Text(kBase, UnitWord(base1));
    const bool twin = timer.m_nMode == CTimer::kTwinFlashMode;
    if (page.Running()) {
        // A twin timer has one running field for two times: the second time is shown while its
        // value is 0, the first otherwise.
        const bool second = twin && timer.m_nValue == 0;
        // The stored base is passed twice, so the running value does not follow a unit that is
        // being stepped.
        page.Text(kCurrent, second ? FormatTimeByBase(timer.m_fCurrent2, timer.m_nTimeBase2, timer.m_nTimeBase2)
                                   : FormatTimeByBase(timer.m_fCurrent1, timer.m_nTimeBase1, timer.m_nTimeBase1));
    }
    if (!twin)
        return;
    // The first number moves left to 10-12, and the second timer's number replaces it at 13-15.
    // These writes must come after the plain layout, which puts the first number there.
    page.Put(kTwinLetter, CharToGlyph('T'));
    page.HexNumber(kTwinNumber, timer.m_nNumber);
    page.Put(kLetter, CharToGlyph('T'));
    page.HexNumber(kNumber, timer.m_nNumber2);
    page.Put(kPresetLabel, BlockPageMark::OnTimeLead);
    page.Put(kPresetLabelTail, BlockPageMark::OnTimeTail);
    page.Put(kOffLabel, BlockPageMark::OffTimeLead);
    page.Put(kOffLabelTail, BlockPageMark::OffTimeTail);
    page.Put(kOffEquals, LcdGlyph::Equals);
    page.Text(kPreset2First, FormatTimeByBase(timer.m_fPreset2, timer.m_nTimeBase2, base2));
    // The second preset is at pin 3; in this mode PresetPin gives 2 for the first.
    page.Source(3, kPreset2First, kPreset2Last);
    page.Text(kBase2, UnitWord(base2));
}

void WriteCounterPage(CBlockPageWriter& page, const CCounter& counter)
{
    using namespace CounterCells;
    page.Text(kLetter, "C");
    page.HexNumber(kNumber, counter.m_nNumber);
    // Modes above kNoPresetMode share the interval layout.
    const bool interval = counter.m_nMode == CCounter::kIntervalMode || counter.m_nMode > CCounter::kNoPresetMode;
    if (!interval) {
        page.Text(kPresetLabel, "C");
        page.Put(kPresetEquals, LcdGlyph::Equals);
        CString preset;
        preset.Format("%.6d", counter.m_nPreset);
        page.Text(kPresetFirst, preset);
        page.Source(4, kPresetFirst, kPresetLast);
        if (page.Running())
            page.Text(kCurrent, SixDigits(counter.m_nCurrent));
        return;
    }
    page.Text(kTimeLabel, "T");
    page.Put(kTimeEquals, LcdGlyph::Equals);
    // The limit of five cells, 20-24, keeps the text clear of the unit word at 25.
    page.Text(kTimeFirst, FormatFixedDigits(counter.m_fFixedTime, 2, 2), kTimeLast - kTimeFirst + 1);
    page.Source(3, kTimeFirst, kTimeLast);
    page.Text(kTimeUnit, "Sec");
    page.Text(kUpperLabel, "C");
    page.Put(kUpperLabel + 1, LcdGlyph::UpperLimit);
    page.Put(kUpperLabel + 2, LcdGlyph::Equals);
    // Six cells, 36-41, are the most the limit may take; a longer number is cut there.
    page.Text(kUpperFirst, SixDigits(counter.m_nUpper), kUpperLast - kUpperFirst + 1);
    page.Source(4, kUpperFirst, kUpperLast);
    page.Text(kLowerLabel, "C");
    page.Put(kLowerLabel + 1, LcdGlyph::LowerLimit);
    page.Put(kLowerLabel + 2, LcdGlyph::Equals);
    page.Text(kLowerFirst, SixDigits(counter.m_nLower), kLowerLast - kLowerFirst + 1);
    page.Source(5, kLowerFirst, kLowerLast);
}
