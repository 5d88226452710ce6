// The real dialogs behind the cell editors' seam.
#include "view/editing/CellDialogs.h"

#include "dialogs/element/CCoilParamDlg.h"
#include "view/CQM5LADDERView.h"

#include <cstring>

BOOL CLadderCellDialogs::EditElement(CWnd* parent, ElementExchange& element)
{
    CCoilParamDlg dialog(dynamic_cast<CQM5LADDERView*>(parent), parent);
    dialog.m_pDoc = element.pDoc;
    dialog.m_nCellKind = element.nCellKind;
    dialog.m_chCellLetter = element.chCellLetter;
    dialog.m_nCellNumber = element.nCellNumber;
    dialog.m_nRow = element.nRow;
    dialog.m_nKind = element.nKind;
    dialog.m_nFunctionChar = element.nFunctionChar;
    dialog.m_nNumber = element.nNumber;
    std::memcpy(dialog.m_abParamArea, element.abParamArea, sizeof element.abParamArea);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    element.nKind = dialog.m_nKind;
    element.nFunctionChar = dialog.m_nFunctionChar;
    element.nNumber = dialog.m_nNumber;
    return TRUE;
}
