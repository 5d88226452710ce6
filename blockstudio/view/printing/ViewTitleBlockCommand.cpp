// The Title Block command: the title texts, the print options and the page
// size of the program, set in the title block dialog.
#include "view/CTamblePCView.h"

#include "dialogs/print/CTitleBlockDlg.h"
#include "document/CTamblePCDoc.h"

namespace {
struct PageSize {
    int cellWidth;
    int cellHeight;
    int paper;
};
// By page size option: large pages on A3, normal on A4, small on A5.
const PageSize kPageSizes[] = {{1360, 1090, 1}, {1090, 680, 0}, {680, 545, 2}};
const int kPageSizeCount = 3;
}

void CTamblePCView::OnTitleBlock()
{
    CTitleBlockDlg dialog;
    for (int i = 0; i < CTitleBlockDlg::kTexts; ++i)
        dialog.m_strText[i] = m_strTitle[i];
    dialog.m_bPrintDiagram = m_bPrintDiagram;
    dialog.m_bPrintParamList = m_bPrintParamList;
    dialog.m_bPrintHmi = m_bPrintHmi;
    dialog.m_bPrintTitleBlock = m_bPrintTitleBlock;
    dialog.m_nPageSizeOption = m_nPageSizeOption;
    const int previousOption = m_nPageSizeOption;
    if (dialog.DoModal() == IDOK)
        TakeTitleBlockChoices(dialog);
    if (m_nPageSizeOption != previousOption && m_nPageSizeOption >= 0 && m_nPageSizeOption < kPageSizeCount) {
        m_nPageCellWidth = kPageSizes[m_nPageSizeOption].cellWidth;
        m_nPageCellHeight = kPageSizes[m_nPageSizeOption].cellHeight;
        OnAutoAlign();
    }
    Invalidate(TRUE);
}

// The texts are kept with the program, so a changed text marks it modified.
void CTamblePCView::TakeTitleBlockChoices(const CTitleBlockDlg& dialog)
{
    bool textChanged = false;
    for (int i = 0; i < CTitleBlockDlg::kTexts; ++i) {
        textChanged = textChanged || m_strTitle[i] != dialog.m_strText[i];
        m_strTitle[i] = dialog.m_strText[i];
    }
    m_bPrintDiagram = dialog.m_bPrintDiagram;
    m_bPrintParamList = dialog.m_bPrintParamList;
    m_bPrintHmi = dialog.m_bPrintHmi;
    m_bPrintTitleBlock = dialog.m_bPrintTitleBlock;
    m_nPageSizeOption = dialog.m_nPageSizeOption;
    if (m_nPageSizeOption >= 0 && m_nPageSizeOption < kPageSizeCount)
        m_nPaperSize = kPageSizes[m_nPageSizeOption].paper;
    if (textChanged && GetDocument())
        GetDocument()->SetModifiedFlag(TRUE);
}
