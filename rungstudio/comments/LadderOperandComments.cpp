// The comment lookups of the painters and dialogs: the operand named by a
// cell or by an element kind, looked up in the program's comment store (an
// empty name finds nothing).
#include "view/CQM5LADDERView.h"
#include "operands/OperandNames.h"

CString CQM5LADDERView::GetCellOperandComment(int pos) const
{
    if (pos < 0 || pos + 2 >= kGridPlaneSize)
        return CString();
    const char before = pos >= 1 ? m_Text[pos - 1] : '\0';
    return m_pElemNotes->GetComment(OperandNameOfCell(before, m_Text + pos));
}

CString CQM5LADDERView::GetCellBytesComment(const char* cell) const
{
    return m_pElemNotes->GetComment(OperandNameOfCell(cell[0], cell + 1));
}

CString CQM5LADDERView::GetOperandComment(int kind, int index) const
{
    return m_pElemNotes->GetComment(OperandNameOfKind(kind, index));
}
