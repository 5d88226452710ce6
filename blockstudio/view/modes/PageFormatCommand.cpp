// Page Format: the dialog opens centred on the view, and its choice is one
// undo step.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"

#include "ui/CCmdUI.h"

#include <algorithm>

void CTamblePCView::OnPageFormat()
{
    // The dialog is modeless, so its window may still be open from an earlier call. It is
    // destroyed first, so that OnInitDialog runs again and reads the present page counts.
    if (m_dlgPageFormat.GetSafeHwnd())
        m_dlgPageFormat.DestroyWindow();
    // Set before Create, because OnInitDialog runs inside Create and fills the combos through this
    // pointer.
    m_dlgPageFormat.m_pView = this;
    if (!m_dlgPageFormat.Create(CPageFormatDlg::IDD, nullptr))
        return;
    CRect view;
    GetWindowRect(&view);
    CRect dialog;
    m_dlgPageFormat.GetWindowRect(&dialog);
    m_dlgPageFormat.MoveWindow(view.Width() / 2 - dialog.Width() / 2, view.Height() / 2 - dialog.Height() / 3,
                               dialog.Width(), dialog.Height());
    m_dlgPageFormat.ShowWindow(SW_SHOW);
}

void CTamblePCView::OnUpdatePageFormat(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bKeyPadMode);
}

CSize CTamblePCView::GetPagesNeeded() const
{
    // Starting from one page each way keeps an empty diagram at 1 x 1. With a cell width of 20, a
    // block at m_nX 45 needs 45 / 20 + 1 = 3 pages across.
    CSize needed(1, 1);
    for (const CItemBase* item : m_Items.m_items) {
        if (m_nPageCellWidth > 0)
            needed.cx = std::max<LONG>(needed.cx, item->m_nX / m_nPageCellWidth + 1);
        if (m_nPageCellHeight > 0)
            needed.cy = std::max<LONG>(needed.cy, item->m_nY / m_nPageCellHeight + 1);
    }
    return needed;
}

void CTamblePCView::ApplyPageFormat(int pagesDown, int pagesAcross)
{
    // A combo without a selection gives -1, which OnOK passes as 0; like other values out of range
    // it leaves the old count.
    if (pagesDown >= 1 && pagesDown <= CPageFormatDlg::kMaxPages)
        m_nPagesDown = pagesDown;
    if (pagesAcross >= 1 && pagesAcross <= CPageFormatDlg::kMaxPages)
        m_nPagesAcross = pagesAcross;
    SaveUndoState();
    MarkModifiedAndRedraw();
}
