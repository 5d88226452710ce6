#pragma once
// One OK on a parameter page: the cursor's cell and line, the page's cells
// read back, and the two ways a field feeds a block's input: an operand the
// field names, or the constant it shows.
#include "view/panel/editing/PanelFieldCells.h"

class CItemBase;
class CBlockRelayPanel;

class PanelParamEdit {
public:
    enum OperandResult { NoOperand, Applied, Unknown };

    PanelParamEdit(CBlockRelayPanel& view, CItemBase& block);

    int Cursor() const { return m_cursor; }
    int Line() const { return m_cursor / 16; }
    const PanelFieldCells& Cells() const { return m_cells; }
    CBlockRelayPanel& View() { return m_view; }
    CItemBase& Block() { return m_block; }

    // The operand shown from line cell o (a letter there and two hex
    // digits, or, with blockForm, a letter before o and three decimal
    // digits) feeds the input. One that names no source gets an 'x' in
    // line cell 6 and nothing changes.
    OperandResult Operand(int input, int o, bool blockForm);
    // The constant written by the caller feeds the parameter: the input's
    // wires go.
    void Constant(int input);
    // The glyph of 'x' in the cell, also under the blinking cursor.
    void MarkUnknown(int cell);

private:
    CBlockRelayPanel& m_view;
    CItemBase& m_block;
    PanelFieldCells m_cells;
    int m_cursor;
};
