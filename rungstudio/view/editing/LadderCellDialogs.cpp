// The real dialogs behind the cell editors' seam.
#include "view/editing/CellDialogs.h"

#include "dialogs/CRowCommentDlg.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "dialogs/element/CContactOperandDlg.h"
#include "view/CQM5LADDERView.h"

#include <cstring>

// A parent that is not a CQM5LADDERView makes the cast give a null view; the parent itself is
// passed on as it is.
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
    // Any result but IDOK leaves the exchange as it came. After IDOK only the kind, function
    // character and number are written back.
    if (dialog.DoModal() != IDOK)
        return FALSE;
    element.nKind = dialog.m_nKind;
    element.nFunctionChar = dialog.m_nFunctionChar;
    element.nNumber = dialog.m_nNumber;
    return TRUE;
}

BOOL CLadderCellDialogs::EditRowComment(CWnd* parent, RowCommentTexts& texts)
{
    CRowCommentDlg dialog(parent);
    // The pointers let both loops reach four separate members by index, so kCommentTextsPerLine
    // must not exceed four.
    CString* lines[] = {&dialog.m_strLine1, &dialog.m_strLine2, &dialog.m_strLine3, &dialog.m_strLine4};
    for (int i = 0; i < kCommentTextsPerLine; ++i)
        *lines[i] = texts.lines[i];
    if (dialog.DoModal() != IDOK)
        return FALSE;
    for (int i = 0; i < kCommentTextsPerLine; ++i)
        texts.lines[i] = *lines[i];
    return TRUE;
}

BOOL CLadderCellDialogs::EditContactOperand(CWnd* parent, ContactExchange& contact)
{
    CContactOperandDlg dialog(dynamic_cast<CQM5LADDERView*>(parent), parent);
    // The cell bytes travel both ways, each copy sized by its target, so the two arrays must have
    // the same size.
    std::memcpy(dialog.m_szCell, contact.cell, sizeof dialog.m_szCell);
    dialog.m_bZOption = contact.nZSetting;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    std::memcpy(contact.cell, dialog.m_szCell, sizeof contact.cell);
    contact.nZSetting = dialog.m_bZOption;
    // The comment only comes back; no earlier text is handed to the dialog here.
    contact.comment = dialog.m_strComment;
    return TRUE;
}
