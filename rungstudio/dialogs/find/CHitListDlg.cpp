/*
 * Shows the records of m_Hits as rows and turns a click on a row into a cursor move in the ladder
 * view. OnInitDialog rebuilds columns and rows alike, so it can run again after m_Hits changes.
 * The row number doubles as the index into m_Hits, so the rows must keep the order in which they
 * are filled.
 */
#include "dialogs/find/CHitListDlg.h"

#include "view/CQM5LADDERView.h"

#include "ui/DDX.h"

BEGIN_MESSAGE_MAP(CHitListDlg, CDialog)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

CString Loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

CString ThreeDigits(int value)
{
    CString text;
    text.Format("%.3d", value);
    return text;
}

} // namespace

CHitListDlg::CHitListDlg(CWnd* pParent) : CDialog(IDD, pParent), m_List("HitList")
{
}

void CHitListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HIT_LIST, m_List);
}

BOOL CHitListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_List.DeleteAllItems();
    // Deletes until no column is left; a repeated call would otherwise add a second set.
    while (m_List.DeleteColumn(0)) {
    }
    CRect client;
    m_List.GetClientRect(&client);
    // Windows left-aligns a list's first column, so an empty one of zero width lets the visible
    // columns be centred.
    m_List.InsertColumn(0, "", LVCFMT_CENTER, 0);
    m_List.InsertColumn(1, Loaded(IDS_HIT_LIST_NUMBER), LVCFMT_CENTER, client.Width() / 4);
    m_List.InsertColumn(2, Loaded(IDS_HIT_LIST_LINE), LVCFMT_CENTER, client.Width() / 4);
    m_List.InsertColumn(3, Loaded(IDS_HIT_LIST_DIFFERENCE), LVCFMT_CENTER, client.Width() / 2);
    FillRows();
    return TRUE;
}

void CHitListDlg::FillRows()
{
    // This placeholder row has no record behind it, and the click handler returns early for an
    // empty m_Hits.
    if (m_Hits.empty()) {
        m_List.InsertItem(0, "");
        m_List.SetItemText(0, 1, "0");
        m_List.SetItemText(0, 2, Loaded(IDS_HIT_LIST_NONE));
        return;
    }
    for (size_t i = 0; i < m_Hits.size(); ++i) {
        const CHitRecord& hit = m_Hits[i];
        const int row = m_List.InsertItem(int(i), "");
        m_List.SetItemText(row, 1, ThreeDigits(int(i) + 1));
        m_List.SetItemText(row, 2, ThreeDigits(hit.nLine + 1));
        // The four string ids must be consecutive; other kinds leave the column blank.
        if (hit.nKind >= 1 && hit.nKind <= 4)
            m_List.SetItemText(row, 3, Loaded(UINT(IDS_HIT_LIST_KIND_1 + hit.nKind - 1)));
    }
}

void CHitListDlg::OnLButtonDown(UINT, CPoint point)
{
    if (m_Hits.empty() || !m_pView)
        return;
    const int row = m_List.HitTest(point);
    if (row < 0 || row >= int(m_Hits.size()))
        return;
    m_List.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_List.Invalidate(TRUE);
    const CHitRecord& hit = m_Hits[size_t(row)];
    // Each cell spans two cursor columns: cell 3 gives 6, or 7 for kind 4.
    m_pView->CLadderGrid::SetCursor(2 * hit.nCell + (hit.nKind == 4 ? 1 : 0), hit.nLine);
    m_pView->ScrollLineIntoView(hit.nLine);
    m_pView->Invalidate(TRUE);
}
