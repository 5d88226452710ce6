// The program's model (Select Model, 32812) and the removal of every
// comment line (32813).
#include "view/CQM5LADDERView.h"

#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "models/BrandModelCodes.h"

#include "dialogs/CLadderSelectModelDlg.h"
#include "rungstudio_edit_ids.h"
#include "ui/Afx.h"
#include "ui/CCmdUI.h"

#include <cstring>

namespace {

const int kSmallCapacity = 1;
const int kSmallCapacityRows = 200;
// Row indexes start at 0, so index 200 is the 201st row, the first that a 200-row program cannot
// hold.
const int kFirstRowBeyondSmallCapacity = 200;
const int kFourCellRows = 300;

} // namespace

void CQM5LADDERView::OnRemoveCommentLines()
{
    // The line count is rows plus comment lines, so a count no larger than the rows means there is
    // nothing to remove and the document stays unmarked.
    if (m_nLineCount <= g_RowCount)
        return;
    m_nLineCount = g_RowCount;
    m_nCommentLineCount = 0;
    // The flags must go together with the counts: the label drawing finds a line's row by
    // subtracting the flagged lines above it.
    std::memset(m_LineFlags, 0, sizeof m_LineFlags);
    std::memset(m_CommentText, 0, sizeof m_CommentText);
    MarkDocumentModified();
    RefreshScrollSizes();
    Invalidate();
}

void CQM5LADDERView::OnUpdateRemoveCommentLines(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bPanelMode && !IsProgramRunning() && m_nLineCount > g_RowCount);
}

// A program in the full capacity is offered the small one only when its
// operands and rows fit it (never in the 6-cell layout).
void CQM5LADDERView::OnSelectModel()
{
    CQM5LADDERDoc* doc = GetDocument();
    if (!doc)
        return;
    CLadderSelectModelDlg dialog(this);
    dialog.m_nModelIndex = doc->m_nModelIndex;
    dialog.m_nCapacityChoice = m_nCapacityMode;
    dialog.m_nExpansionCount = m_RelaySettings[kExpansionSetting];
    if (m_nCapacityMode == 0)
        dialog.m_bCapacityEnabled = IsFourCellLayout() && CheckOperandRanges(FALSE);
    if (dialog.DoModal() != IDOK)
        return;
    // The small capacity keeps 200 rows: rows beyond them must be empty.
    if (IsFourCellLayout() && dialog.m_nCapacityChoice == kSmallCapacity) {
        // This runs before anything is stored, so a refusal leaves document and view as they were.
        // With 300 rows it tests indexes 200 to 299; with 200 rows it tests none.
        for (int row = kFirstRowBeyondSmallCapacity; row < g_RowCount; ++row) {
            if (!IsRowEmpty(row)) {
                AfxMessageBox(IDS_LADDER_SIX_CELLS_USED, MB_OK);
                return;
            }
        }
    }
    doc->m_nModelIndex = dialog.m_nModelIndex;
    // The tool commands test bits of this code to enable the PWM and data link tools, so it has to
    // change together with the index.
    doc->m_nModelCode = ModelCodeForEdition(dialog.m_nModelIndex);
    m_nModelIndex = dialog.m_nModelIndex;
    m_RelaySettings[kExpansionSetting] = dialog.m_nExpansionCount;
    if (CLadderStatusPanes* panes = GetLadderStatusPanes())
        panes->SetStatusText(CLadderStatusPanes::kPaneModel, dialog.m_strModelName);
    doc->SetModifiedFlag();
    m_nCapacityMode = dialog.m_nCapacityChoice;
    SetProgramFormat();
    // Only a 300-row program is cut. The line and cell counts below are derived from the row count
    // and must follow it: 200 rows of four cells give 800 cells.
    if (m_nCapacityMode == kSmallCapacity && g_RowCount == kFourCellRows)
        g_RowCount = kSmallCapacityRows;
    m_nLineCount = g_RowCount + CountCommentLines();
    RefreshScrollSizes();
    m_nCellCount = g_RowCount * (IsFourCellLayout() ? 4 : 6);
    LayoutPanel(1, 0, 0);
    Invalidate();
}

void CQM5LADDERView::OnUpdateSelectModel(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bLinked);
}
