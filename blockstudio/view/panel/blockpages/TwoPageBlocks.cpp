// The pages of PID, MX and AR, each in two pages of three value rows.
#include "view/panel/blockpages/BlockPageLayouts.h"

#include "view/panel/CPanelState.h"
#include "view/panel/blockpages/CBlockPageWriter.h"
#include "view/panel/blockpages/PageCells.h"
#include "view/panel/blockpages/ValueRowCells.h"

#include "blocks/function/CAR.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "hmi/FixedDigits.h"
#include "hmi/LcdGlyphCodes.h"

using namespace ValueRowCells;

namespace {

// A row of a whole value: label, value and the pin's source over it.
void WholeRow(CBlockPageWriter& page, int line, const char* label, int value, int pin)
{
    // The number is written before the source, because a source that is shown has to cover it.
    page.Label(Label(line), label);
    page.FiveDigitsEndingAt(ValueEnd(line), value);
    page.Source(pin, SourceFirst(line), SourceLast(line));
}

// A row whose source, when shown, first blanks the cell before the field.
void BlankedRow(CBlockPageWriter& page, int line, const char* label, int value, int pin)
{
    page.Label(Label(line), label);
    page.FiveDigitsEndingAt(ValueEnd(line), value);
    // Source reports whether it showed anything. With a plain number the cell before the field is
    // left as it is.
    if (page.Source(pin, SourceFirst(line), SourceLast(line)))
        page.Put(SourceFirst(line) - 1, LcdGlyph::Blank);
}

// A row of a time or factor with decimals, ending one cell later.
void FixedRow(CBlockPageWriter& page, int line, const char* label, const CString& value, int pin)
{
    page.Label(Label(line), label);
    // The caller has already scaled and formatted the value; here it is only placed by its last
    // cell, so its length sets where it begins.
    page.TextEndingAt(WideValueEnd(line), value);
    page.Source(pin, SourceFirst(line), SourceLast(line));
}

void Seconds(CBlockPageWriter& page, int line)
{
    page.Text(Unit(line), "Sec");
}

void RunningOutput(CBlockPageWriter& page, int value)
{
    if (page.Running())
        page.FiveDigitsEndingAt(kResultEnd, value);
}

void BlockName(CBlockPageWriter& page, const char* letters, int number)
{
    // The number starts two cells on, so the letters must be exactly two.
    page.Text(kBlockName, letters);
    page.HexNumber(kBlockName + 2, number);
}

} // namespace

void WritePidPage(CBlockPageWriter& page, const CPID& pid, int pageNumber)
{
    BlockName(page, "PI", pid.m_nNumber);
    // Any page number other than 1 gives the second page. The pins run on across both, 2-4 here
    // and 5-7 there.
    if (pageNumber == 1) {
        WholeRow(page, 1, "SP", pid.m_nSetValue, 2);
        WholeRow(page, 2, "PV", pid.m_nProcessValue, 3);
        // The sample time is stored in hundredths of a second, so 250 is shown as 2.5 seconds. The
        // derivative time is scaled the same way.
        FixedRow(page, 3, "Ts", FormatFixedDigits(float(pid.m_nSampleTime * 0.01), 3, 2), 4);
        Seconds(page, 3);
        RunningOutput(page, pid.m_nOutput);
        return;
    }
    WholeRow(page, 1, "Kp", pid.m_nGain, 5);
    page.Label(Label(2), "Ti");
    // The integral time is in tenths, so 250 means 25 seconds. It gets four whole digits and one
    // decimal where the other times get three and two.
    page.TextEndingAt(WideValueEnd(2), FormatFixedDigits(float(pid.m_nIntegralTime * 0.1), 4, 1));
    page.Source(6, SourceFirst(2), SourceLast(2));
    Seconds(page, 2);
    FixedRow(page, 3, "Td", FormatFixedDigits(float(pid.m_nDerivativeTime * 0.01), 3, 2), 7);
    Seconds(page, 3);
}

void WriteMultiplexerPage(CBlockPageWriter& page, const CMX& mx, int pageNumber)
{
    BlockName(page, "MX", mx.m_nNumber);
    if (pageNumber == 1) {
        // The labels count from 0 and the presets from 1: V0 is m_nPreset1 at pin 4, and V3 is
        // m_nPreset4 at pin 7.
        WholeRow(page, 1, "V0", mx.m_nPreset1, 4);
        BlankedRow(page, 2, "V1", mx.m_nPreset2, 5);
        RunningOutput(page, mx.m_nCurrent);
        return;
    }
    BlankedRow(page, 1, "V2", mx.m_nPreset3, 6);
    BlankedRow(page, 2, "V3", mx.m_nPreset4, 7);
}

namespace {

void RateRampSecondPage(CBlockPageWriter& page, const CAR& ramp)
{
    for (int c = PageCells::kName; c < PageCells::kNameCells; ++c)
        page.Put(c, LcdGlyph::Blank);
    WholeRow(page, 0, "S", ramp.m_nLevel4, 7);
    WholeRow(page, 1, "R", ramp.m_nRate, 8);
    page.Label(Label(2), "A");
    page.TextEndingAt(ValueEnd(2), FormatFixedDigits(ramp.m_fGain, 2, 2));
    page.Source(9, SourceFirst(2), SourceLast(2));
    WholeRow(page, 3, "B", ramp.m_nOffset, 10);
}

void LevelRampSecondPage(CBlockPageWriter& page, const CAR& ramp)
{
    // This mode shows the same fields as the rate mode under other names: m_nLevel4 is L3, m_nRate
    // is ML and m_fGain is Ta. The pins, 7 to 9, are the same too.
    WholeRow(page, 1, "L3", ramp.m_nLevel4, 7);
    WholeRow(page, 2, "ML", ramp.m_nRate, 8);
    page.Label(Label(3), "Ta");
    page.TextEndingAt(WideValueEnd(3), FormatFixedDigits(ramp.m_fGain, 4, 1));
    // The divisor's source takes the whole six cells; its cursor then sits
    // on the source's last digit.
    const int first = SourceFirst(3);
    if (page.Source(9, first, WideValueEnd(3) + 1)) {
        // These blanks come after Source, since the range passed to it includes both cells.
        page.Put(first, LcdGlyph::Blank);
        page.Put(first + 4, LcdGlyph::Blank);
        // Drawing this row moves the panel's cursor, but just when a source is shown; with a plain
        // number it stays put.
        page.Panel().LcdCursor() = kRampSourceCursor;
    }
}

} // namespace

void WriteRampPage(CBlockPageWriter& page, const CAR& ramp, int pageNumber)
{
    BlockName(page, "AR", ramp.m_nNumber);
    const bool rate = ramp.m_nMode == CAR::kRateMode;
    if (pageNumber == 1) {
        // The level mode numbers its levels from 0 and the rate mode from 1, so m_nLevel1 is L0 or
        // L1. The third field is L2 in the level mode and ML in the rate mode. Field and pin stay
        // paired in both, so just the labels depend on the mode.
        WholeRow(page, 1, rate ? "L1" : "L0", ramp.m_nLevel1, 4);
        WholeRow(page, 2, rate ? "L2" : "L1", ramp.m_nLevel2, 5);
        WholeRow(page, 3, rate ? "ML" : "L2", ramp.m_nLevel3, 6);
        RunningOutput(page, ramp.m_nOutput);
        return;
    }
    // Both second pages rely on the block's name having been written above: one keeps it, the
    // other clears it.
    if (rate)
        RateRampSecondPage(page, ramp);
    else
        LevelRampSecondPage(page, ramp);
}
