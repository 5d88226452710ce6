#include "view/CTamblePCView.h"

// The table is made again on every command, so it lists the diagram as it
// is now; it stands a little above the middle of the view.
void CTamblePCView::OnSymbol()
{
    if (m_dlgSymbol.GetSafeHwnd())
        m_dlgSymbol.DestroyWindow();
    m_dlgSymbol.SetView(this);
    if (!m_dlgSymbol.Create(CSymbolDlg::IDD, nullptr))
        return;
    CRect view, dialog;
    GetWindowRect(&view);
    m_dlgSymbol.GetWindowRect(&dialog);
    m_dlgSymbol.MoveWindow(view.Width() / 2 - dialog.Width() / 2, view.Height() / 2 - dialog.Height() / 3,
                           dialog.Width(), dialog.Height());
    m_dlgSymbol.ShowWindow(SW_SHOW);
}
