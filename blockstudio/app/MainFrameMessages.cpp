// The main frame's status texts, help and the monitoring worker's messages.
#include "app/AppGlobals.h"
#include "blocks/CItemBase.h"
#include "app/CMainFrame.h"
#include "dialogs/CMessageDlg.h"
#include "view/CTamblePCView.h"
#include "diagram/Globals.h"
#include "app/HelpTopics.h"

#include "fbd_app_ids.h"

#include "ui/Afx.h"

#include <memory>

namespace {
// The help viewer finds the book under this name in any form it reads.
const char kHelpBookExtension[] = ".chm";

// The part of a string up to and including its last ":".
CString LabelOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text.Left(text.ReverseFind(':') + 1);
}

// The first selected block of the view, or nullptr.
CItemBase* FirstSelectedBlock(CTamblePCView* view)
{
    if (!view || view->m_SelItems.empty())
        return nullptr;
    const int index = view->m_SelItems.front();
    if (index < 0 || size_t(index) >= view->m_Items.m_items.size())
        return nullptr;
    return view->m_Items.m_items[size_t(index)];
}
} // namespace

void CMainFrame::SetStatusText(int nPane, CString strText)
{
    CString shown;
    switch (nPane) {
    case 1:
        shown = " " + LabelOf(IDS_VERSION_LABEL) + strText;
        break;
    case 2:
        shown = " " + LabelOf(ID_INDICATOR_STATUS) + strText;
        break;
    case 3:
        shown = " " + strText;
        break;
    case 4:
        shown = " " + LabelOf(ID_INDICATOR_MODEL) + strText;
        break;
    case 5:
        shown = LabelOf(ID_INDICATOR_PAGE) + strText;
        break;
    case 6:
        shown = LabelOf(ID_INDICATOR_FREE) + strText;
        break;
    default:
        return;
    }
    m_wndStatusBar.SetPaneText(nPane, shown, TRUE);
}

// Help on the first selected block, or the whole book when none is selected.
void CMainFrame::OnHelp()
{
    CString book;
    book.LoadString(IDS_HELP_BOOK);
    const CString helpFile = g_strProgramDir + "/" + book + kHelpBookExtension;
    CItemBase* block = FirstSelectedBlock(GetActiveProgramView());
    if (!block) {
        if (!AfxShowHelp(helpFile, "")) {
            CMessageDlg message(nullptr);
            message.m_strText.LoadString(IDS_MISSING_FILES);
            message.DoModal();
        }
        return;
    }
    if (const char* topic = GetBlockHelpTopic(block->m_nType))
        AfxShowHelp(helpFile, topic);
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1)
        OnHelp();
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT CMainFrame::OnMonitorStopped(WPARAM, LPARAM)
{
    CTamblePCView* view = GetActiveProgramView();
    if (view && view->m_bMonitoring)
        view->OnMonitor();
    return 0;
}

// The text is the frame's to free, shown or not; one arriving while another
// is shown is dropped.
LRESULT CMainFrame::OnShowMessage(WPARAM wParam, LPARAM)
{
    const std::unique_ptr<CString> text(reinterpret_cast<CString*>(wParam));
    if (m_bMessageShown)
        return 0;
    m_bMessageShown = TRUE;
    CMessageDlg message(nullptr);
    if (text)
        message.m_strText = *text;
    message.DoModal();
    m_bMessageShown = FALSE;
    return 0;
}
