// Switching the program between four and six cells a row, in place. Rows
// keep their first three contacts and their coil; a switch that would
// lose an element is refused. The undo steps and the row clipboard hold
// rows of the old width, so both start empty.
#include "view/CQM5LADDERView.h"

#include "rungstudio_edit_ids.h"
#include "ui/Afx.h"
#include "ui/CCmdUI.h"

#include <cstring>
#include <memory>

namespace {

const int kFourCellWidth = 16;
const int kSixCellWidth = 24;
const int kKeptContactBytes = 12;
const int kSixCellRows = 200;
const int kFourCellRows = 300;
const int kExtraRows = kFourCellRows - kSixCellRows;
// Cells 3 and 4 of a six-cell row: their number digits and the links at
// their right ends to the row above.
const int kDroppedDigits[] = {13, 14, 17, 18};
const int kDroppedLinks[] = {14, 18};
const int kFourCellCoilColumn = 6;

struct GridPlanes {
    char text[kGridPlaneSize];
    BYTE link[kGridPlaneSize];
};

// Copies rows of one width into blank planes of the other: the first three
// contacts as they are, the coil to the new row's end.
void CopyRows(const GridPlanes& from, int fromWidth, char* text, BYTE* link, int toWidth, int rows)
{
    std::memset(text, ' ', kGridPlaneSize);
    std::memset(link, 0, kGridPlaneSize);
    for (int row = 0; row < rows; ++row) {
        const int source = row * fromWidth;
        const int target = row * toWidth;
        std::memcpy(text + target, from.text + source, kKeptContactBytes);
        std::memcpy(link + target, from.link + source, kKeptContactBytes);
        std::memcpy(text + target + toWidth - kCellWidth, from.text + source + fromWidth - kCellWidth, kCellWidth);
        std::memcpy(link + target + toWidth - kCellWidth, from.link + source + fromWidth - kCellWidth, kCellWidth);
    }
}

} // namespace

BOOL CQM5LADDERView::SixCellRowsFitFourCells() const
{
    for (int row = 0; row < g_RowCount; ++row) {
        const char* text = m_Text + row * g_RowWidth;
        for (int place : kDroppedDigits)
            if (text[place] != ' ')
                return FALSE;
        if (row + 1 < g_RowCount)
            for (int place : kDroppedLinks)
                if (m_Link[(row + 1) * g_RowWidth + place] != 0)
                    return FALSE;
    }
    return TRUE;
}

void CQM5LADDERView::OnSetFourCellLayout()
{
    if (m_nRowFormat == 0)
        return;
    if (!SixCellRowsFitFourCells()) {
        AfxMessageBox(IDS_LADDER_FOUR_CELLS_USED, MB_OK);
        return;
    }
    auto old = std::make_unique<GridPlanes>();
    std::memcpy(old->text, m_Text, kGridPlaneSize);
    std::memcpy(old->link, m_Link, kGridPlaneSize);
    CopyRows(*old, kSixCellWidth, m_Text, m_Link, kFourCellWidth, kSixCellRows);
    // A cursor right of the coil goes to the coil of its line.
    for (int line = 0; line < kMaxDisplayLines; ++line) {
        for (int column = kFourCellCoilColumn + 1; column < kGridColumns; ++column) {
            if (m_CursorMap[column][line] == 1) {
                m_CursorMap[column][line] = 0;
                m_CursorMap[kFourCellCoilColumn][line] = 1;
            }
        }
    }
    m_nLineCount += kExtraRows;
    m_nRowFormat = 0;
    SetProgramFormat();
    AfterLayoutSwitch();
}

void CQM5LADDERView::OnSetSixCellLayout()
{
    if (m_nRowFormat == 1)
        return;
    // Rows 200 to 299 go, and comment lines keep their places among fewer
    // lines.
    BOOL fits = TRUE;
    for (int row = kSixCellRows; row < kFourCellRows && fits; ++row)
        fits = IsRowEmpty(row);
    for (int line = m_nLineCount - kExtraRows; line < kMaxDisplayLines && fits; ++line)
        fits = !IsCommentLine(line);
    if (!fits) {
        AfxMessageBox(IDS_LADDER_SIX_CELLS_USED, MB_OK);
        return;
    }
    m_nRowFormat = 1;
    SetProgramFormat();
    auto old = std::make_unique<GridPlanes>();
    std::memcpy(old->text, m_Text, kGridPlaneSize);
    std::memcpy(old->link, m_Link, kGridPlaneSize);
    CopyRows(*old, kFourCellWidth, m_Text, m_Link, kSixCellWidth, kSixCellRows);
    int column = 0;
    int line = 0;
    if (FindCursor(&column, &line) && line >= kSixCellRows) {
        std::memset(m_CursorMap, 0, sizeof m_CursorMap);
        InvalidatePanelStrip();
        SetCursor(0, 0);
    }
    m_nLineCount -= kExtraRows;
    AfterLayoutSwitch();
}

// The switch changed the program: closing asks to save it.
void CQM5LADDERView::AfterLayoutSwitch()
{
    MarkDocumentModified();
    EmptyUndoHistory();
    ResetRowClipboard();
    m_bBlockCopied = FALSE;
    OnInitialUpdate();
    PushUndoSnapshot();
    Invalidate();
}

void CQM5LADDERView::OnUpdateFourCellLayout(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring && !m_bSimulating);
    pCmdUI->SetCheck(m_nRowFormat == 0);
}

void CQM5LADDERView::OnUpdateSixCellLayout(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring && !m_bSimulating && m_nCapacityMode != 1);
    pCmdUI->SetCheck(m_nRowFormat == 1);
}
