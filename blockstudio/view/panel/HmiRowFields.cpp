// Row fields of an HMI screen: a block's parameter or current value over a
// whole row, with its label and, for parameters, the edit flag.
#include "view/panel/CHmiScreenRenderer.h"

#include "diagram/PanelSetupSettings.h"
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "blocks/hmi/HmiFieldBlocks.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"

namespace {

// ShowSupplied and RowCompare compare it with the whole text from GetInputSourceText. If the two
// texts differed, each unconnected pin would count as supplied.
const char kConstant[] = " ";   // the operand text of a pin nothing feeds
const int kAnalogInputs = 8;
const int kAnalogOutputs = 4;
const int kDigitCells = 6;

// Timer modes whose preset comes through input 2; the others take it
// through input 3.
bool PresetOnPinTwo(int mode)
{
    // Asked for a timer's first time only; the second time takes input 3 in each mode.
    return mode == 0 || mode == 4 || mode == 6 || mode == 7;
}

// Decides both the unit and the factor in RowAnalogOutput, so the two cannot disagree.
bool IsCurrentOutput(int mode)
{
    return mode == 1 || mode == 3;
}

} // namespace

// Finds the block behind a row and hands it to the method for its kind. Analog inputs and bit
// operands go first, as they are not looked up through FieldBlock.
void CHmiScreenRenderer::RenderRowField(const HmiElement& row)
{
    using namespace HmiFieldBlocks;
    if (row.letter == 'A')
        return RowAnalogInput(row);
    if (const int type = BitOperandType(row.letter))
        return RowBitOperand(row, type);
    // A row has 16 cells, so cursor cell 37 lies in row 2 and that row is left alone during
    // editing. Bit operands have already returned above and do their own editing check.
    const int type = FunctionBlockType(row.letter);
    // The row of the value being edited keeps what the panel shows in it.
    if (type == 0 || (Editing() && row.Row() == m_view.m_Panel.LcdCursor() / 16))
        return;
    const int n = FieldNumber(row);
    // Without a block of that kind and number the row is not drawn, not even its label.
    const CItemBase* item = FieldBlock(m_view.m_program.m_Items.m_items, row.letter, n);
    if (!item)
        return;
    if (const auto* timer = dynamic_cast<const CTimer*>(item))
        RowTimer(row, *timer, n);
    else if (type == BlockType::AqOutput)
        RowAnalogOutput(row, *item, n);
    else if (type == BlockType::AtInput)
        RowTemperature(row, *item);
    else if (const auto* counter = dynamic_cast<const CCounter*>(item))
        RowCounter(row, *counter);
    else if (const auto* clock = dynamic_cast<const CRTC*>(item))
        RowClock(row, *clock);
    else if (const auto* compare = dynamic_cast<const CAnalogCompare*>(item))
        RowCompare(row, *compare);
    else if (const auto* dr = dynamic_cast<const CDR*>(item))
        RowRegister(row, *dr);
}

void CHmiScreenRenderer::RowAnalogInput(const HmiElement& row)
{
    // The two characters are read as hexadecimal: "08" is input 8, while "10" is 16 and is turned
    // away by the range test.
    const int n = 16 * HexDigitValue(row.digits[0]) + HexDigitValue(row.digits[1]);
    // An input number outside the relay's inputs shows no value.
    if (n < 1 || n > kAnalogInputs)
        return;
    Put(1, CharToGlyph('A'));
    Put(2, CharToGlyph(CRelayProtocol::NibbleToHex(n / 16)));
    Put(3, CharToGlyph(CRelayProtocol::NibbleToHex(n % 16)));
    Put(4, LcdGlyph::Equals);
    int digits[kDigitCells] = {};
    // Inputs count from 1 and the array from 0. The range test above keeps n - 1 within 0 to 7.
    m_view.ValueToLcdDigits(BlockType::AnalogCompare, n, 1, digits, m_view.m_program.m_fAnalogIn[n - 1]);
    PutDigits(5, digits, 2);
    Put(7, LcdGlyph::Point);
    PutDigits(8, digits + 2, 2);
    Put(10, CharToGlyph('V'));
}

void CHmiScreenRenderer::RowBitOperand(const HmiElement& row, int type)
{
    const CString name = CString(row.letter) + row.digits[0] + row.digits[1];
    if (!m_view.HasItemNamed(name, type))
        return;
    Put(1, CharToGlyph(row.letter));
    Put(2, CharToGlyph(CRelayProtocol::NibbleToHex(HexDigitValue(row.digits[0]))));
    Put(3, CharToGlyph(CRelayProtocol::NibbleToHex(HexDigitValue(row.digits[1]))));
    Put(4, LcdGlyph::Equals);
    // During editing only the label is redrawn; the state cells keep what the panel shows, and no
    // flag is set.
    if (Editing())
        return;
    if (!Live()) {
        // Three cells, the length of the longer state word.
        PutPlaceholders(5, 3);
        return;
    }
    PutState(5, name, true);
    if (type == BlockType::Marker || type == BlockType::NMarker)
        Flag(5);
}

// Tells whether it has drawn the name of the operand feeding the pin, which it does only for a
// connected pin on a screen that is not live. On false the caller draws the number itself. The out
// value reports the connection in both cases, and callers need it to place the edit flag.
bool CHmiScreenRenderer::ShowSupplied(const CItemBase& block, int pin, int k, bool endsAtK, bool& supplied)
{
    const CString source = m_view.m_host.GetInputSourceText(block, pin);
    supplied = source != kConstant;
    if (!supplied || Live())
        return false;
    PutOperand(k, source, endsAtK);
    return true;
}

// Shows the preset or the current value of whichever of the two times carries number n, with that
// time's own base.
void CHmiScreenRenderer::RowTimer(const HmiElement& row, const CTimer& timer, int n)
{
    const bool second = HmiFieldBlocks::TimerTime(timer, n) == 2;
    const bool parameter = row.IsParameterRow();
    const int base = second ? timer.m_nTimeBase2 : timer.m_nTimeBase1;
    const float value = parameter ? (second ? timer.m_fPreset2 : timer.m_fPreset1)
                                  : (second ? timer.m_fCurrent2 : timer.m_fCurrent1);
    PutLabel("T", n);
    bool supplied = false;
    // The second time uses input 3. The first uses input 2 in modes 0, 4, 6 and 7 and input 3
    // otherwise, so mode 4 gives 2 and mode 5 gives 3.
    const int pin = second || !PresetOnPinTwo(timer.m_nMode) ? 3 : 2;
    // For a current value ShowSupplied is not called, so supplied stays false and the number is
    // drawn. An operand name ends in cell 8: three characters take cells 6 to 8.
    if (!parameter || !ShowSupplied(timer, pin, 8, true, supplied)) {
        int digits[kDigitCells] = {};
        m_view.ValueToLcdDigits(BlockType::Timer, base, parameter ? 0 : 1, digits, value);
        // The split is the one InlineTimer uses, moved to cell 5: base 0 puts the point in cell 7,
        // base 1 in cell 8, and other bases have none.
        const int pointAfter = base == 0 ? 2 : base == 1 ? 3 : 4;
        PutDigits(5, digits, pointAfter);
        if (pointAfter < 4) {
            Put(5 + pointAfter, LcdGlyph::Point);
            PutDigits(6 + pointAfter, digits + pointAfter, 4 - pointAfter);
        }
    }
    // Base 3 is the only one counted in minutes; the bases without a decimal point below it are
    // still seconds.
    PutText(10, base == 3 ? "Min" : "Sec");
    if (parameter)
        Flag(supplied ? (second ? 8 : 6) : 5);
}

void CHmiScreenRenderer::RowCounter(const HmiElement& row, const CCounter& counter)
{
    PutLabel("C", counter.m_nNumber);
    if (row.IsParameterRow())
        return RowCounterParameter(row, counter);
    if (counter.m_nMode != CCounter::kIntervalMode) {
        int digits[kDigitCells] = {};
        m_view.ValueToLcdDigits(BlockType::Counter, row.sub, 1, digits, float(counter.m_nCurrent));
        PutDigits(5, digits, kDigitCells);
    } else if (Live()) {
        PutState(5, counter.m_strName, false);
    } else {
        PutPlaceholders(5, 3);
    }
}

// Outside interval mode there is one preset, taken through input 4. In interval mode the three
// rows are the fixed time, the upper limit and the lower limit.
void CHmiScreenRenderer::RowCounterParameter(const HmiElement& row, const CCounter& counter)
{
    const bool interval = counter.m_nMode == CCounter::kIntervalMode;
    // row.sub indexes the two arrays below, whose entry 0 is only a filler, so it must be 1 to 3
    // here. Other modes do not index them and need no check.
    if (interval && (row.sub < 1 || row.sub > 3))
        return;
    const int pins[] = {0, 3, 4, 5};
    const float values[] = {0, counter.m_fFixedTime, float(counter.m_nUpper), float(counter.m_nLower)};
    const int pin = interval ? pins[row.sub] : 4;
    const float value = interval ? values[row.sub] : float(counter.m_nPreset);
    bool supplied = false;
    if (!ShowSupplied(counter, pin, 8, true, supplied)) {
        // The buffer starts as blanks, so positions the conversion leaves alone show as empty
        // cells.
        int digits[kDigitCells] = {LcdGlyph::Blank, LcdGlyph::Blank, LcdGlyph::Blank,
                                   LcdGlyph::Blank, LcdGlyph::Blank, LcdGlyph::Blank};
        if (interval && row.sub == 1) {
            // The fixed time passes 8 as its selector where the other rows pass their sub number,
            // and it is shown with two decimals.
            m_view.ValueToLcdDigits(BlockType::Counter, 8, 0, digits, value);
            PutDigits(5, digits, 2);
            Put(7, LcdGlyph::Point);
            PutDigits(8, digits + 2, 2);
        } else {
            m_view.ValueToLcdDigits(BlockType::Counter, row.sub, 0, digits, value);
            PutDigits(5, digits, kDigitCells);
        }
    }
    // The unit fills cells 10 to 12; the limit rows use cell 10 for their sixth digit, so their
    // sign stands alone in cell 12.
    if (interval && row.sub == 1)
        PutText(10, "Sec");
    else if (interval)
        Put(12, row.sub == 2 ? LcdGlyph::UpperLimit : LcdGlyph::LowerLimit);
    Flag(supplied ? 7 : 5);
}

// The label and the unit are drawn before the row number is checked, so they also appear on rows
// that show no value.
void CHmiScreenRenderer::RowCompare(const HmiElement& row, const CAnalogCompare& compare)
{
    PutLabel("G", compare.m_nNumber);
    Put(10, CharToGlyph('V'));
    const bool twoInputs = compare.m_nMode >= 0 && compare.m_nMode <= 2;
    // Modes without a second input have no row 2; their reference comes
    // through input 3.
    if (row.sub < 1 || row.sub > 3 || (!twoInputs && row.sub == 2))
        return;
    // Rows 1 and 2 take inputs 2 and 3. The reference in row 3 takes input 4 in modes 0 to 2, and
    // input 3 in the others.
    const int pin = row.sub == 1 ? 2 : row.sub == 2 ? 3 : twoInputs ? 4 : 3;
    // Needed before ShowSupplied, since it chooses between the measured value of a connected input
    // and the constant set in the block.
    bool supplied = m_view.m_host.GetInputSourceText(compare, pin) != kConstant;
    float value = compare.m_fReference;
    if (row.sub == 1)
        value = supplied ? compare.m_fCurrent1 : compare.m_fAxValue;
    else if (row.sub == 2)
        value = supplied ? compare.m_fCurrent2 : compare.m_fAyValue;
    if (row.sub != 3)
        Put(12, CharToGlyph(row.sub == 1 ? 'x' : 'y'));
    if (!ShowSupplied(compare, pin, 5, false, supplied)) {
        int digits[kDigitCells] = {};
        m_view.ValueToLcdDigits(BlockType::AnalogCompare, 0, row.IsParameterRow() ? 0 : 1, digits, value);
        PutDigits(5, digits, 2);
        Put(7, LcdGlyph::Point);
        PutDigits(8, digits + 2, 2);
    }
    // The flagged cell depends on where the row's content stands: cell 5 for a constant, and cell
    // 7 or 6 when an input feeds the value, by whether the mode has two inputs.
    if (row.IsParameterRow())
        Flag(supplied ? (twoInputs ? 7 : 6) : 5);
}

void CHmiScreenRenderer::RowRegister(const HmiElement& row, const CDR& dr)
{
    // Two letters make this label one cell longer than a timer's: the equals sign is in cell 5 and
    // the value starts at 6.
    PutLabel("DR", dr.m_nNumber);
    const bool parameter = row.IsParameterRow();
    bool supplied = false;
    if (!parameter || !ShowSupplied(dr, 2, 7, false, supplied)) {
        int digits[kDigitCells] = {};
        m_view.ValueToLcdDigits(BlockType::DataRegister, row.sub, parameter ? 0 : 1, digits,
                                float(parameter ? dr.m_nPreset : dr.m_nCurrent));
        PutDigits(6, digits, kDigitCells);
    }
    // For a constant the signed-values setting decides: the flag goes on the first digit cell, 6,
    // when it is set, and one cell further right when it is not.
    if (parameter)
        Flag(supplied ? 10 : m_view.m_program.m_SysSettings.m_nValues[SWM_SIGNED_VALUES] ? 6 : 7);
}

void CHmiScreenRenderer::RowAnalogOutput(const HmiElement& row, const CItemBase& output, int n)
{
    const auto* aq = dynamic_cast<const CAQ*>(&output);
    // An output number outside the relay's outputs shows no value.
    if (!aq || n < 1 || n > kAnalogOutputs)
        return;
    PutLabel("AQ", n);
    // The mode is read from the panel by output number, not from the block.
    const bool current = IsCurrentOutput(m_view.AqOutputMode(n));
    if (current)
        PutText(11, "mA");
    else
        Put(11, CharToGlyph('V'));
    const bool parameter = row.IsParameterRow();
    const int scale = current ? 4 : 1;
    bool supplied = false;
    if (!parameter && !Live()) {
        // Placeholders fill cells 6 to 10 first and the point then replaces the one in cell 8, so
        // the order matters.
        PutPlaceholders(6, 5);
        Put(8, LcdGlyph::Point);
    } else if (!parameter || !ShowSupplied(output, 1, 6, false, supplied)) {
        int digits[kDigitCells] = {};
        // Parameter and current value share the factor and the layout; they differ in the member
        // read and in the conversion's 0 or 1.
        m_view.ValueToLcdDigits(BlockType::AqOutput, row.sub, parameter ? 0 : 1, digits,
                                float(scale * (parameter ? aq->m_nOutput : aq->m_nCurrent)));
        PutDigits(6, digits, 2);
        Put(8, LcdGlyph::Point);
        PutDigits(9, digits + 2, 2);
    }
    if (parameter)
        Flag(supplied ? 9 : 6);
}

void CHmiScreenRenderer::RowTemperature(const HmiElement& row, const CItemBase& input)
{
    const auto* at = dynamic_cast<const CAT*>(&input);
    if (!at)
        return;
    PutLabel("AT", HmiFieldBlocks::FieldNumber(row));
    Put(13, LcdGlyph::Degree);
    Put(14, CharToGlyph('C'));
    int digits[kDigitCells] = {};
    m_view.ValueToLcdDigits(BlockType::AtInput, row.sub, row.IsParameterRow() ? 0 : 1, digits,
                            float(at->m_nCurrent));
    // Five glyphs in cells 6 to 10, the point in 11 and the last glyph in 12, right before the
    // degree sign.
    PutDigits(6, digits, 5);
    Put(11, LcdGlyph::Point);
    Put(12, digits[5]);
}
