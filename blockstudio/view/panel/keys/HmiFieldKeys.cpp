// Up and Down while a value field of the HMI message is edited: an operand
// reference steps its number, a timer, counter or comparator digit its
// digit, a data register its sign and digits as on the register list.
// Lines the message keeps read-only, and the lines of block references and
// analog outputs, stay as they are.
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/CHMI.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/keys/ValueSteps.h"

namespace {

const int kLine = 16;
const int kReadOnly = 'R';

bool IsOperandLetter(char c)
{
    return c == 'A' || c == 'V' || c == 'T' || c == 'Q';
}

} // namespace

void CBlockRelayPanel::StepHmiFieldValue(int up)
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    if (cursor < 0 || cursor >= CPanelState::kVisibleCells)
        return;
    panel.LcdCell(cursor) = panel.m_nCursorSavedGlyph;
    const int start = cursor / kLine * kLine;
    const auto* hmi = dynamic_cast<const CHMI*>(ShownHmiBlock());
    const bool readOnly = hmi && hmi->m_chText[start + 1] == kReadOnly;
    const char letter = GlyphToChar(panel.LcdCell(start + 1));
    const bool analogOutput = letter == 'A' && GlyphToChar(panel.LcdCell(start + 2)) == 'Q';
    const int operandCell = start + (analogOutput ? 7 : 6);
    const char operand = GlyphToChar(panel.LcdCell(operandCell));
    const bool blockReference = GlyphToChar(panel.LcdCell(operandCell - 1)) == 'B';
    const bool outputCursor = GlyphToChar(panel.LcdCell(cursor)) == 'O';
    if (readOnly || blockReference || outputCursor) {
        // nothing to step
    } else if (IsOperandLetter(operand)) {
        StepOperandAtCursor(up);
    } else if (letter == 'T' || letter == 'C' || letter == 'G') {
        int& glyph = panel.LcdCell(cursor);
        if (IsDigitGlyph(glyph)) {
            const int digit = (glyph - LcdGlyph::FirstDigit + (up ? 1 : 9)) % 10;
            glyph = LcdGlyph::FirstDigit + digit;
            m_nPanelCellValue = digit;
        }
    } else if (letter == 'D') {
        if (IsDigitGlyph(panel.LcdCell(start + 7)))
            StepRegisterDigits(start + 6, cursor - start - 6, up);
        else
            StepOperandAtCursor(up);
    }
    panel.m_nCursorSavedGlyph = panel.LcdCell(cursor);
}
