// The file commands that lead into printing: Print with the print options
// first, Print Preview, and the program information the title block
// prints.
#include "view/CQM5LADDERView.h"

#include "dialogs/print/CPrintOptionsDlg.h"
#include "dialogs/print/CProgramInfoDlg.h"
#include "view/printing/LadderPrintTools.h"

#include "rungstudio_print_ids.h"
#include "ui/Afx.h"
#include "ui/CCmdUI.h"

#include <algorithm>
#include <cstring>

namespace {
// In the order of the dialog's paper index; PaperIndexOf is the inverse and has to keep the same
// order.
const int kPaperCodes[] = {DMPAPER_LETTER, DMPAPER_A4, DMPAPER_A3};

int PaperIndexOf(int code)
{
    return code == DMPAPER_LETTER ? 0 : code == DMPAPER_A4 ? 1 : code == DMPAPER_A3 ? 2 : -1;
}
} // namespace

// Fills the dialog from the view's print settings and goes on only for its Print and Preview
// results; after another result the paper size and the range flag stay as they were.
void CQM5LADDERView::OnFilePrint()
{
    CPrintOptionsDlg dialog(this);
    if (m_bPrintRangeSet) {
        dialog.m_nFirstLine = m_nPrintFirstLine;
        dialog.m_nLastLine = m_nPrintLastLine;
    } else {
        const int last = DefaultPrintLastLine();
        // An empty program gives the range 0 to 0, which CountLadderPages takes as no ladder pages
        // at all.
        dialog.m_nFirstLine = last == 0 ? 0 : 1;
        dialog.m_nLastLine = last;
    }
    dialog.m_bTitleBlock = m_bPrintTitleBlock;
    dialog.m_bOperandComments = m_bPrintOperandComments;
    dialog.m_bCommentLines = m_bPrintCommentLines;
    dialog.m_bParameters = m_bPrintParameters;
    dialog.m_bHmiScreens = m_bPrintHmiScreens;
    dialog.m_bSpareOption = m_bPrintSpareOption;
    dialog.m_nPaperIndex = PaperIndexOf(m_nPaperSize);
    dialog.DoModal();
    if (dialog.m_nResult != CPrintOptionsDlg::kPrint && dialog.m_nResult != CPrintOptionsDlg::kPreview)
        return;
    const int index = dialog.m_nPaperIndex;
    // Index 0 gives Letter and 1 gives A4; 2 and anything else, such as the -1 of a paper not in
    // the table, give A3.
    m_nPaperSize = index == 0 || index == 1 ? kPaperCodes[index] : DMPAPER_A3;
    // Set before printing starts, because OnPreparePrinting would otherwise put the default last
    // line in place of the chosen one.
    m_bPrintRangeSet = 1;
    if (dialog.m_nResult == CPrintOptionsDlg::kPrint)
        CView::OnFilePrint();
}

void CQM5LADDERView::OnFilePrintPreview()
{
    if (GetPrinterState() == PrinterState::None) {
        m_msgDlg.m_strText.LoadString(IDS_PRINT_NO_PRINTER);
        m_msgDlg.DoModal();
        return;
    }
    if (!DoPrintPreview())
        AfxMessageBox(PrintString(IDS_PRINT_PREVIEW_FAILED), MB_OK | MB_ICONEXCLAMATION);
}

// The dialog works on copies of the texts, so cancelling it leaves the program information
// untouched.
void CQM5LADDERView::OnProgramInfo()
{
    CProgramInfoDlg dialog;
    for (int i = 0; i < kProgramInfoCount; ++i)
        dialog.m_strText[i] = m_ProgramInfo[i];
    if (dialog.DoModal() != IDOK)
        return;
    for (int i = 0; i < kProgramInfoCount; ++i) {
        const CString& text = dialog.m_strText[i];
        // One byte of each field is kept for the terminator, which memcpy does not write: a longer
        // text is cut to the field's size less one.
        const size_t length = std::min(size_t(text.GetLength()), size_t(kProgramInfoSizes[i] - 1));
        std::memcpy(m_ProgramInfo[i], static_cast<const char*>(text), length);
        m_ProgramInfo[i][length] = '\0';
    }
    MarkDocumentModified();
}

void CQM5LADDERView::OnUpdateProgramInfo(CCmdUI* pCmdUI)
{
    // The information cannot be edited while the program is being simulated or monitored.
    pCmdUI->Enable(!m_bSimulating && !m_bMonitoring);
}
