// Inline fields of an HMI screen: a value inside a line of text, over the
// field's own cells only.
#include "view/panel/CHmiScreenRenderer.h"

#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/CAT.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CTimer.h"
#include "blocks/hmi/HmiFieldBlocks.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

#include <cstring>

namespace {

// Size of the digit buffers handed to ValueToLcdDigits. The temperature field reads the sixth
// entry, so six is the least that works.
const int kDigitCells = 6;
const int kAnalogInputs = 8;
const int kAnalogOutputs = 4;

} // namespace

void CHmiScreenRenderer::RenderInlineField(const HmiElement& field)
{
    using namespace HmiFieldBlocks;
    if (const int type = BitOperandType(field.letter))
        return InlineBitOperand(field, type);
    const int n = FieldNumber(field);
    switch (field.letter) {
    case 'A': return InlineAnalogInput(field);
    case 'T': return InlineTimer(field, n);
    case 'C': return InlineCounter(field, n);
    case 'D': return InlineRegister(field, n);
    case 'O': return InlineAnalogOutput(field, n);
    case 'W': return InlineTemperature(field, n);
    default: return;
    }
}

// The placeholder, the kind's glyphs and the field's two number characters.
void CHmiScreenRenderer::PutNamePlaceholder(const char* letters, const HmiElement& field)
{
    Put(0, LcdGlyph::Placeholder);
    PutText(1, letters);
    // k is the cell after the letters. For "DR" it is 3: the placeholder is in cell 0, the letters
    // in 1 and 2, the number in 3 and 4, and the filling starts at 5.
    const int k = 1 + int(std::strlen(letters));
    Put(k, CharToGlyph(field.digits[0]));
    Put(k + 1, CharToGlyph(field.digits[1]));
    // The count is the field's width less the cells already used. A narrow field can make it zero
    // or negative, and then the loop in PutPlaceholders does not run.
    PutPlaceholders(k + 2, m_nEnd - m_nBase - k - 2);
}

void CHmiScreenRenderer::InlineAnalogInput(const HmiElement& field)
{
    if (!Live()) {
        Put(0, LcdGlyph::Placeholder);
        Put(1, CharToGlyph('A'));
        Put(2, HexCharToGlyph(field.digits[0]));
        Put(3, HexCharToGlyph(field.digits[1]));
        Put(4, LcdGlyph::Placeholder);
        return;
    }
    // Only the second character counts as the number, so '3' gives 3. A character that is not 1 to
    // 8 fails the range test below and nothing is drawn.
    const int n = field.digits[1] - '0';
    if (n < 1 || n > kAnalogInputs)
        return;
    int cells[4] = {};
    m_view.LookupNamedValue("A", n, cells);
    PutDigits(0, cells, 4);
}

// The number belongs to one of a timer's times, not to the block itself, so all timers are
// searched. The search does not stop at a match; a later timer with the same number draws over an
// earlier one.
void CHmiScreenRenderer::InlineTimer(const HmiElement& field, int n)
{
    for (const CItemBase* item : m_view.m_program.m_Items.m_items) {
        const auto* timer = dynamic_cast<const CTimer*>(item);
        // TimerTime gives 0 when the timer does not have time n and 2 for its second time; other
        // results mean the first. Timers in the mode without preset are passed over.
        const int time = timer && timer->m_nMode != CTimer::kNoPresetMode
                             ? HmiFieldBlocks::TimerTime(*timer, n) : 0;
        if (time == 0)
            continue;
        if (!Live()) {
            PutNamePlaceholder("T", field);
            continue;
        }
        const int base = time == 2 ? timer->m_nTimeBase2 : timer->m_nTimeBase1;
        int digits[kDigitCells] = {};
        // The 1 before the buffer is what the row fields also pass for current values; for
        // parameters they pass 0.
        m_view.ValueToLcdDigits(BlockType::Timer, base, 1, digits,
                                time == 2 ? timer->m_fCurrent2 : timer->m_fCurrent1);
        // The time base sets where the point goes among four digits: base 0 gives 12.34, base 1
        // gives 123.4, and other bases give 1234 with a blank in cell 4. Five cells are written in
        // each case, so no old glyph stays behind.
        const int pointAfter = base == 0 ? 2 : base == 1 ? 3 : 4;
        PutDigits(0, digits, pointAfter);
        Put(pointAfter, pointAfter < 4 ? int(LcdGlyph::Point) : int(LcdGlyph::Blank));
        PutDigits(pointAfter + 1, digits + pointAfter, 4 - pointAfter);
    }
}

void CHmiScreenRenderer::InlineCounter(const HmiElement& field, int n)
{
    for (const CItemBase* item : m_view.m_program.m_Items.m_items) {
        const auto* counter = dynamic_cast<const CCounter*>(item);
        if (!counter || counter->m_nNumber != n || counter->m_nMode == CCounter::kNoPresetMode)
            continue;
        // A counter in interval mode shows its on or off state in place of a count.
        const bool interval = counter->m_nMode == CCounter::kIntervalMode;
        if (!Live()) {
            PutNamePlaceholder("C", field);
        } else if (interval) {
            PutState(0, counter->m_strName, false);
        } else {
            int digits[kDigitCells] = {};
            // Counts are passed as float because the same conversion serves timers and analog
            // values.
            m_view.ValueToLcdDigits(BlockType::Counter, 1, 1, digits, float(counter->m_nCurrent));
            PutDigits(0, digits, kDigitCells);
        }
    }
}

void CHmiScreenRenderer::InlineRegister(const HmiElement& field, int n)
{
    for (const CItemBase* item : m_view.m_program.m_Items.m_items) {
        const auto* dr = dynamic_cast<const CDR*>(item);
        if (!dr || dr->m_nNumber != n)
            continue;
        if (!Live()) {
            PutNamePlaceholder("DR", field);
            continue;
        }
        int digits[kDigitCells] = {};
        m_view.ValueToLcdDigits(BlockType::DataRegister, 1, 1, digits, float(dr->m_nCurrent));
        PutDigits(0, digits, kDigitCells);
    }
}

void CHmiScreenRenderer::InlineAnalogOutput(const HmiElement& field, int n)
{
    // An output number outside the relay's outputs shows no value.
    if (n < 1 || n > kAnalogOutputs)
        return;
    const int mode = m_view.AqOutputMode(n);
    // Modes 1 and 3 are the ones RowAnalogOutput labels mA, and both places multiply by 4. A
    // stored 250 is converted as 1000 in mode 1 and as 250 in mode 0.
    const int scale = mode == 1 || mode == 3 ? 4 : 1;
    for (const CItemBase* item : m_view.m_program.m_Items.m_items) {
        const auto* aq = dynamic_cast<const CAQ*>(item);
        // The block is matched through the digit in its name, after the cast has confirmed its
        // kind.
        if (!aq || !HmiFieldBlocks::NamedByDigit(*item, n))
            continue;
        if (!Live()) {
            PutNamePlaceholder("AQ", field);
            continue;
        }
        int digits[kDigitCells] = {};
        m_view.ValueToLcdDigits(BlockType::AqOutput, 1, 1, digits, float(scale * aq->m_nCurrent));
        // Four of the six digits are shown, two on each side of the point, which takes five cells.
        PutDigits(0, digits, 2);
        Put(2, LcdGlyph::Point);
        PutDigits(3, digits + 2, 2);
    }
}

void CHmiScreenRenderer::InlineTemperature(const HmiElement& field, int n)
{
    for (const CItemBase* item : m_view.m_program.m_Items.m_items) {
        const auto* at = dynamic_cast<const CAT*>(item);
        if (!at || !HmiFieldBlocks::NamedByDigit(*item, n))
            continue;
        if (!Live()) {
            PutNamePlaceholder("AT", field);
            continue;
        }
        int digits[kDigitCells] = {};
        m_view.ValueToLcdDigits(BlockType::AtInput, 1, 1, digits, float(at->m_nCurrent));
        // Five glyphs, the point and the sixth glyph fill seven cells; in a narrower field Put
        // drops the rest.
        PutDigits(0, digits, 5);
        Put(5, LcdGlyph::Point);
        Put(6, digits[5]);
    }
}

void CHmiScreenRenderer::InlineBitOperand(const HmiElement& field, int type)
{
    const bool marker = type == BlockType::Marker || type == BlockType::NMarker;
    const CString name = CString(field.letter) + field.digits[0] + field.digits[1];
    // While a value is being edited a marker field returns here, so the glyphs already on the
    // panel stay. A field whose block does not exist draws nothing.
    if ((marker && Editing()) || !m_view.HasItemNamed(name, type))
        return;
    if (!Live()) {
        Put(0, LcdGlyph::Placeholder);
        Put(1, CharToGlyph(field.letter));
        Put(2, HexCharToGlyph(field.digits[0]));
        Put(3, HexCharToGlyph(field.digits[1]));
        return;
    }
    // The off word is one cell longer than the on word, so a blank is asked for to clear the third
    // cell after a change to on.
    PutState(0, name, true);
    // Only markers are flagged; inputs, outputs and other bit operands show their state without an
    // edit flag.
    if (marker)
        Flag(0);
}

// The on word (and a blank after it) or the off word of the named block.
void CHmiScreenRenderer::PutState(int k, const CString& name, bool withBlankAfterOn)
{
    // Starting from 0 means that a lookup which writes nothing shows the off word.
    int state = 0;
    m_view.LookupNamedValue(name, 0, &state);
    if (state) {
        PutText(k, "ON");
        if (withBlankAfterOn)
            Put(k + 2, LcdGlyph::Blank);
    } else {
        PutText(k, "OFF");
    }
}
