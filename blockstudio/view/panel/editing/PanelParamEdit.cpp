/*
 * Turns the operand shown on a parameter line into the source of a block's input, or cuts that
 * input's wires. An operand without a source is flagged on the display instead.
 */
#include "view/panel/editing/PanelParamEdit.h"

#include "view/panel/CBlockRelayPanel.h"

#include "hmi/LcdGlyphConversions.h"

// The cursor is copied here, so Line() keeps naming the same line even if the display's cursor
// moves later.
PanelParamEdit::PanelParamEdit(CBlockRelayPanel& view, CItemBase& block)
    : m_view(view), m_block(block), m_cells(view.m_Panel), m_cursor(view.m_Panel.LcdCursor())
{
}

PanelParamEdit::OperandResult PanelParamEdit::Operand(int input, int o, bool blockForm)
{
    const int line = 16 * Line();
    int kind = -1;
    int number = 0;
    if (m_view.IsSourceLetterGlyph(m_cells.Glyph(line + o))) {
        kind = m_view.SourceKindOfGlyph(m_cells.Glyph(line + o));
        // Two hex digits: 1 and A give 16 * 1 + 10 = 26.
        number = 16 * m_cells.Digit(line + o + 1) + m_cells.Digit(line + o + 2);
    } else if (blockForm && m_view.IsSourceLetterGlyph(m_cells.Glyph(line + o - 1))) {
        kind = m_view.SourceKindOfGlyph(m_cells.Glyph(line + o - 1));
        number = m_cells.Decimal(line + o, 3);
    } else {
        return NoOperand;
    }
    if (!m_view.OperandSourceExists(kind, number)) {
        MarkUnknown(line + 6);
        return Unknown;
    }
    m_view.SetInputOperandSource(&m_block, input, kind, number);
    return Applied;
}

void PanelParamEdit::Constant(int input)
{
    m_view.m_host.DisconnectPin(&m_block, input, 0);
}

void PanelParamEdit::MarkUnknown(int cell)
{
    CPanelState& panel = m_view.m_Panel;
    panel.LcdCell(cell) = CharToGlyph('x');
    // The saved glyph is what gets written back at the cursor, so a stale one would wipe out the
    // x.
    if (panel.LcdCursor() == cell)
        panel.m_nCursorSavedGlyph = panel.LcdCell(cell);
}
