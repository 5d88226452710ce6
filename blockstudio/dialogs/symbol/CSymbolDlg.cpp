/*
 * Lists the named blocks of a view's diagram in a grid and lets the user change their labels
 * through one edit control laid over the clicked cell. A double click opens the edit; a change of
 * selection, a scroll or OK ends it, which puts the text in the grid and remembers the row in
 * m_EditedRows. The blocks themselves change only in ApplyLabels, reached through OnOK, directly
 * or from the question asked on closing. Because the diagram can change meanwhile, each row's
 * block is looked up again at that moment.
 */
#include "dialogs/symbol/CSymbolDlg.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/CItemList.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "dialogs/CMessageDlg.h"
#include "dialogs/CQueryDlg.h"
#include "gdi/CDC.h"
#include "ui/CClientDC.h"
#include "ui/DDX.h"

#include <cmath>

int g_nPixelsPerInch[2] = {0, 0};

namespace {
const int kTwipsPerInch = 1440;
const int kWidthMargin = 30;          // pixels of the dialog's width beside the two columns
const int kScrollBarRoom = 20;        // pixels the vertical scroll bar takes from the labels
const int kRowsWithoutScrollBar = 14; // grid rows shown without scrolling

// value x numerator / denominator, rounded to the nearest whole number.
int Scale(int value, int numerator, int denominator)
{
    if (denominator == 0)
        return 0;
    // Worked in double, so a large product cannot overflow an int. At 96 pixels per inch, 100
    // twips are 100 x 96 / 1440 = 6.67, which gives 7 pixels.
    return int(std::lround(double(value) * numerator / denominator));
}
}

BEGIN_MESSAGE_MAP(CSymbolDlg, CDialog)
    ON_WM_CLOSE()
    ON_EN_CHANGE(IDC_SYMBOL_EDIT, OnChangeEdit)
    ON_CONTROL(FGN_DBLCLICK, IDC_SYMBOL_GRID, OnDblClickGrid)
    ON_CONTROL(FGN_SELCHANGE, IDC_SYMBOL_GRID, EndCellEdit)
    ON_CONTROL(FGN_SCROLL, IDC_SYMBOL_GRID, OnGridScroll)
END_MESSAGE_MAP()

CSymbolDlg::CSymbolDlg() : CDialog(IDD, nullptr)
{
}

void CSymbolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SYMBOL_EDIT, m_Edit);
    DDX_Control(pDX, IDC_SYMBOL_GRID, m_Grid);
}

// ---- Conversions between twips and screen pixels -------------------------------

void CSymbolDlg::ReadPixelsPerInch()
{
    // Both entries are filled together, so testing the first is enough.
    if (g_nPixelsPerInch[0] != 0)
        return;
    CClientDC screen(nullptr);
    g_nPixelsPerInch[0] = screen.GetDeviceCaps(LOGPIXELSX);
    g_nPixelsPerInch[1] = screen.GetDeviceCaps(LOGPIXELSY);
}

int CSymbolDlg::TwipsToPixelsX(int twips)
{
    ReadPixelsPerInch();
    return Scale(twips, g_nPixelsPerInch[0], kTwipsPerInch);
}

int CSymbolDlg::TwipsToPixelsY(int twips)
{
    ReadPixelsPerInch();
    return Scale(twips, g_nPixelsPerInch[1], kTwipsPerInch);
}

int CSymbolDlg::PixelsToTwipsX(int pixels)
{
    ReadPixelsPerInch();
    return Scale(pixels, kTwipsPerInch, g_nPixelsPerInch[0]);
}

// ---- Opening ------------------------------------------------------------------------

BOOL CSymbolDlg::OnInitDialog()
{
    // The base class runs the data exchange that binds m_Edit and m_Grid, so it must come before
    // any use of them.
    CDialog::OnInitDialog();
    m_bEditing = 0;
    m_EditedRows.clear();
    m_RowBlocks.clear();
    if (m_pView) {
        m_Edit.ShowWindow(SW_HIDE);
        CRect grid;
        m_Grid.GetWindowRect(&grid);
        // With the grid at the dialog's origin, a cell's position within the grid can serve
        // directly as the edit's position in the dialog; OnDblClickGrid adds no offset.
        m_Grid.MoveWindow(0, 0, grid.Width(), grid.Height());
        m_Grid.ShowWindow(SW_SHOW);
        ShowHeadings();
        FillRows();
    }
    m_bModified = 0;
    return TRUE;
}

void CSymbolDlg::ShowHeadings()
{
    CString heading;
    heading.LoadString(IDS_SYMBOL_HEADING_NAMES);
    m_Grid.SetTextMatrix(0, 0, heading);
    m_Grid.SetColAlignment(0, GRID_ALIGN_CENTER_CENTER);
    m_Grid.SetColAlignment(1, GRID_ALIGN_LEFT_CENTER);
    // Row 0 of column 1 is made the current cell so that only the heading is centred, while the
    // labels below stay left aligned.
    m_Grid.SetRow(0);
    m_Grid.SetCol(1);
    m_Grid.SetCellAlignment(GRID_ALIGN_CENTER_CENTER);
    heading.LoadString(IDS_SYMBOL_HEADING_LABELS);
    m_Grid.SetTextMatrix(0, 1, heading);
}

// Split points are the two ends of a cut wire, not blocks the user names.
void CSymbolDlg::FillRows()
{
    const CItemList& items = m_pView->m_Items;
    // Taken together with the block pointers: BlockOfRow follows them only while this number still
    // matches.
    m_nListedGeneration = items.Generation();
    for (int i = 0; i < items.m_nCount; ++i)
        if (items.m_items[size_t(i)]->m_nType != BlockType::SplitPoint)
            m_RowBlocks.push_back(items.m_items[size_t(i)]);
    const int rows = 1 + int(m_RowBlocks.size());
    m_Grid.SetRows(rows);

    CRect dialog;
    GetWindowRect(&dialog);
    // With 10 rows and a dialog 400 pixels wide this is 400 - 30 + 20 = 390 pixels, or 5850 twips
    // at 96 pixels per inch; the label column gets what the name column leaves of it.
    const int labelPixels = dialog.Width() - kWidthMargin + (rows < kRowsWithoutScrollBar ? kScrollBarRoom : 0);
    m_Grid.SetColWidth(1, PixelsToTwipsX(labelPixels) - m_Grid.GetColWidth(0));

    for (int row = 1; row < rows; ++row) {
        const CItemBase& block = *m_RowBlocks[size_t(row - 1)];
        m_Grid.SetTextMatrix(row, 0, block.m_strName);
        m_Grid.SetTextMatrix(row, 1, block.m_strLabel);
    }
}

// ---- Editing in place -----------------------------------------------------------------

void CSymbolDlg::OnDblClickGrid()
{
    m_nEditRow = int(m_Grid.GetMouseRow());
    m_nEditCol = int(m_Grid.GetMouseCol());
    // Row 0 holds the headings and column 0 the names, neither of which can be edited.
    if (m_nEditCol != 1 || m_nEditRow < 1)
        return;
    m_bEditing = 1;
    m_Grid.SetCol(1);
    m_Grid.SetRow(m_nEditRow);
    const int left = TwipsToPixelsX(int(m_Grid.GetCellLeft()));
    const int top = TwipsToPixelsY(int(m_Grid.GetCellTop()));
    const int width = TwipsToPixelsX(int(m_Grid.GetCellWidth()));
    const int height = TwipsToPixelsY(int(m_Grid.GetCellHeight()));
    m_Edit.ShowWindow(SW_SHOW);
    // Kept before the edit is filled: SetWindowText raises a change notice, and OnChangeEdit marks
    // the table modified when the text differs from this one.
    m_strCellText = m_Grid.GetTextMatrix(m_nEditRow, m_nEditCol);
    m_Edit.MoveWindow(left, top, width, height);
    m_Edit.SetWindowText(m_strCellText);
    m_Edit.SetFocus();
    m_Edit.SetSel(0, -1);
}

void CSymbolDlg::OnChangeEdit()
{
    CString text;
    m_Edit.GetWindowText(text);
    if (text != m_strCellText)
        m_bModified = 1;
}

// A row counts as edited only when the edit brings it another text, so an
// untouched label is never written back over one changed elsewhere.
void CSymbolDlg::EndCellEdit()
{
    if (m_nEditCol != 1 || !m_bEditing)
        return;
    m_Edit.ShowWindow(SW_HIDE);
    CString text;
    m_Edit.GetWindowText(text);
    // Compared before the grid is overwritten below, since the grid still holds the old text only
    // until then.
    if (text != m_Grid.GetTextMatrix(m_nEditRow, m_nEditCol))
        m_EditedRows.insert(m_nEditRow);
    m_Grid.SetTextMatrix(m_nEditRow, m_nEditCol, text);
}

void CSymbolDlg::OnGridScroll()
{
    if (m_Edit.IsWindowVisible())
        EndCellEdit();
}

// ---- Applying and closing ------------------------------------------------------------

// Labels written are one edit of the program: one undo step, and the
// program is modified. A label typed for a block the program no longer has
// is not lost without a word.
void CSymbolDlg::ApplyLabels()
{
    // An edit still open has not reached the grid yet; ending it first includes its text in the
    // rows written below.
    if (m_Edit.IsWindowVisible())
        EndCellEdit();
    if (!m_pView)
        return;
    bool applied = false;
    std::vector<CString> gone;
    for (const int row : m_EditedRows) {
        if (CItemBase* block = BlockOfRow(row)) {
            block->m_strLabel = m_Grid.GetTextMatrix(row, 1);
            applied = true;
        } else {
            gone.push_back(m_Grid.GetTextMatrix(row, 0));
        }
    }
    m_EditedRows.clear();
    if (applied) {
        m_pView->SaveUndoState();
        m_pView->GetDocument()->SetModifiedFlag(TRUE);
    }
    if (!gone.empty())
        ReportGoneBlocks(gone);
}

CItemBase* CSymbolDlg::BlockOfRow(int row) const
{
    const CItemList& items = m_pView->m_Items;
    const CString name = m_Grid.GetTextMatrix(row, 0);
    // Any change of the list may have freed the blocks behind m_RowBlocks, so from then on the
    // pointers are not touched and the name decides.
    if (items.Generation() != m_nListedGeneration)
        return items.FindByName(name);
    // Row 1 is entry 0. The name is compared too, because a block renamed in place no longer
    // matches its row and counts as gone.
    CItemBase* listed = m_RowBlocks[size_t(row - 1)];
    return listed->m_strName == name ? listed : nullptr;
}

void CSymbolDlg::ReportGoneBlocks(const std::vector<CString>& names)
{
    CString list;
    for (const CString& name : names)
        list += (list.IsEmpty() ? "" : ", ") + name;
    CString format;
    format.LoadString(names.size() == 1 ? IDS_SYMBOL_BLOCK_GONE : IDS_SYMBOL_BLOCKS_GONE);
    CMessageDlg message(this);
    message.m_strText.Format(format, list.c_str());
    message.DoModal();
}

void CSymbolDlg::OnOK()
{
    ApplyLabels();
    UpdateData(TRUE);
    m_bModified = 0;
    m_strCellText.Empty();
    EndDialog(IDOK);
    ReturnFocusToView();
}

// The keys (Ctrl+Z above all) belong to the diagram again once the table
// is gone.
void CSymbolDlg::ReturnFocusToView()
{
    if (!m_pView || !m_pView->GetSafeHwnd())
        return;
    m_pView->Invalidate(TRUE);
    m_pView->SetFocus();
}

void CSymbolDlg::OnClose()
{
    // Yes applies the labels through OnOK and then goes on to destroy the window, No destroys it
    // without writing them, and Cancel leaves it open with the edits intact.
    if (m_bModified) {
        CQueryDlg question(this);
        question.m_strText.LoadString(IDS_SYMBOL_CHANGED);
        question.DoModal();
        if (question.m_nResult == CQueryDlg::RESULT_CANCEL)
            return;
        if (question.m_nResult == CQueryDlg::RESULT_YES)
            OnOK();
    }
    m_bModified = 0;
    DestroyWindow();
    ReturnFocusToView();
}
