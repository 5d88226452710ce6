// The pages of the analog comparator, the data register, AS and MD and the
// MODBUS block.
#include "view/panel/blockpages/BlockPageLayouts.h"

#include "view/panel/blockpages/CBlockPageWriter.h"
#include "view/panel/blockpages/CompareCells.h"
#include "view/panel/blockpages/ModbusCells.h"
#include "view/panel/blockpages/RegisterCells.h"
#include "view/panel/blockpages/ValueRowCells.h"

#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "hmi/FixedDigits.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

namespace {

const int kVoltCells = 5;   // "##.##"
// ApplyComparator draws the same border with its test for modes below 3, so the two must change
// together or the page and the edit disagree about which lines exist.
const int kLastTwoLineMode = 2;

// The last argument goes on to Text as the number of cells; WriteComparePage passes -1 there for
// the reference of a running program.
void Volts(CBlockPageWriter& page, int first, float value, int count = kVoltCells)
{
    page.Text(first, FormatFixedDigits(value, 2, 2), count);
}

// Writes the highest digit first and drops bits above the requested digits. Value 0x1A3 in four
// digits is shifted by 12, 8, 4 and 0 and gives 0, 1, A, 3.
void HexDigits(CBlockPageWriter& page, int first, int value, int digits)
{
    for (int k = 0; k < digits; ++k)
        page.Put(first + k, HexDigitToGlyph(value >> (4 * (digits - 1 - k)) & 0xF));
}

} // namespace

void WriteComparePage(CBlockPageWriter& page, const CAnalogCompare& comparator)
{
    using namespace CompareCells;
    page.Text(kLetter, "G");
    page.HexNumber(kNumber, comparator.m_nNumber);
    const bool running = page.Running();
    page.Label(kAxLabel, "Ax");
    Volts(page, kAxFirst, running ? comparator.m_fCurrent1 : comparator.m_fAxValue);
    page.Source(2, kAxFirst, kAxLast);
    page.Text(kAxUnit, "V");
    // With an Ay line the inputs run Ax 2, Ay 3, reference 4. Without it the reference moves up to
    // input 3, as the Source call for the reference shows.
    const bool withAy = comparator.m_nMode >= 0 && comparator.m_nMode <= kLastTwoLineMode;
    if (withAy) {
        page.Label(kAyLabel, "Ay");
        Volts(page, kAyFirst, running ? comparator.m_fCurrent2 : comparator.m_fAyValue);
        page.Source(3, kAyFirst, kAyLast);
        page.Text(kAyUnit, "V");
    }
    page.Text(kRefLabel, "G");
    page.Put(kRefEquals, LcdGlyph::Equals);
    // The reference has no running value of its own: its constant is shown
    // whole while the program runs.
    Volts(page, kRefFirst, comparator.m_fReference, running ? -1 : kVoltCells);
    page.Source(withAy ? 4 : 3, kRefFirst, kRefLast);
    page.Text(kRefUnit, "V");
}

void WriteRegisterPage(CBlockPageWriter& page, const CDR& reg)
{
    using namespace RegisterCells;
    page.Text(kName, "DR");
    page.HexNumber(kName + 2, reg.m_nNumber);
    page.Text(kLabel, "DR");
    page.HexNumber(kLabel + 2, reg.m_nNumber);
    page.Put(kEquals, LcdGlyph::Equals);
    page.FiveDigitsEndingAt(kSetEnd, reg.m_nPreset);
    // The test of Running comes first, so a running page never asks for the source. The blank goes
    // in after the preset's digits are written, or they would cover it.
    if (!page.Running() && page.Source(2, kSetFirst, kSetLast))
        page.Put(kSetBlank, LcdGlyph::Blank);
    if (page.Running())
        page.FiveDigitsEndingAt(kCurrentEnd, reg.m_nCurrent);
}

// The caller picks the two letters of the block's name; the number starts two cells after them, so
// a longer text would be overwritten.
void WriteArithmeticPage(CBlockPageWriter& page, const CArithmeticBlock& block, const char* letters)
{
    using namespace ValueRowCells;
    page.Text(kBlockName, letters);
    page.HexNumber(kBlockName + 2, block.m_nNumber);
    const int values[] = {block.m_nV1, block.m_nV2, block.m_nV3};
    const char* const labels[] = {"V1", "V2", "V3"};
    for (int line = 1; line <= 3; ++line) {
        page.Label(Label(line), labels[line - 1]);
        page.FiveDigitsEndingAt(ValueEnd(line), values[line - 1]);
        page.Source(line + 1, SourceFirst(line), SourceLast(line));
    }
    if (page.Running())
        page.FiveDigitsEndingAt(kResultEnd, block.m_nResult);
}

void WriteModbusPage(CBlockPageWriter& page, const CMU& mu)
{
    using namespace ModbusCells;
    page.Text(kName, "MU");
    page.HexNumber(kName + 2, mu.m_nNumber);
    page.Label(kIdLabel, "ID");
    HexDigits(page, kId, mu.m_nSlaveId, 2);
    page.Label(kV1Label, "V1");
    // Register number 0 stands for "V1 is a constant". Both forms fill four cells: constant 300
    // shows as 012C, register 0x1A as DR1A.
    if (mu.m_nOperandReg == 0) {
        HexDigits(page, kV1, mu.m_nOperandConst, 4);
    } else {
        page.Text(kV1, "DR");
        HexDigits(page, kV1 + 2, mu.m_nOperandReg, 2);
    }
    page.Label(kV2Label, "V2");
    // V2 is a register in every case, so its letters are fixed text and ApplyModbus accepts an
    // edit just in the two digit cells.
    page.Text(kV2Register, "DR");
    HexDigits(page, kV2Register + 2, mu.m_nRegister, 2);
}
