// The comment lookups of the painters and dialogs: the operand named by a
// cell or by an element kind, looked up in the program's comment store (an
// empty name finds nothing).
#include "grid/CLadderGrid.h"
#include "operands/OperandNames.h"
#include "protocol/HexDigits.h"

CString CLadderGrid::GetCellOperandComment(int pos) const
{
    if (pos < 0 || pos + 2 >= kGridPlaneSize)
        return CString();
    // Only a cell after the first has a function character in front of its
    // letter; before the first cell lies the row above's coil number.
    const bool firstCell = pos % g_RowWidth == 0;
    const char before = firstCell ? '\0' : m_Text[pos - 1];
    return m_pElemNotes->GetComment(OperandNameOfCell(before, m_Text + pos));
}

CString CLadderGrid::GetCellBytesComment(const char* cell) const
{
    return m_pElemNotes->GetComment(OperandNameOfCell(cell[0], cell + 1));
}

CString CLadderGrid::GetOperandComment(int kind, int index) const
{
    return m_pElemNotes->GetComment(OperandNameOfKind(kind, index));
}

void CLadderGrid::SetOperandComment(const CString& key, const CString& text)
{
    const int number = key.GetLength() == 4 ? HexPairValue(key.c_str() + 2) : -1;
    if (number < 1)
        return;
    const int type = CElemNote::TypeFromLetters(key[0], key[1]);
    CElemNoteList* list = m_pElemNotes->FindList(type);
    if (!list && text.IsEmpty())
        return;
    if (!list)
        list = m_pElemNotes->AddList(type);
    list->SetText(number - 1, text);
}
