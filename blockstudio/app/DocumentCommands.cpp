// The document's commands: new program (through Select Model), open, save,
// save as and close, with the run modes of the view held around the
// questions they ask, and the model change the status bar shows.
#include "app/AppGlobals.h"
#include "app/CMainFrame.h"
#include "dialogs/CSelectModelDlg.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "diagram/Globals.h"

#include "core/AfxMessageBox.h"
#include "ui/CFileDialog.h"
#include "ui/docview/CWinApp.h"

#include "fbd_app_ids.h"
#include "fbd_document_ids.h"

#include <algorithm>

namespace {
const UINT kRunTimerMs = 400;
const UINT kMonitorPaintMs = 800;
const UINT kMonitorSlowMs = 2000;

void StopRunTimers(CTamblePCView* view, BOOL monitoring, BOOL simulating)
{
    if (monitoring) {
        view->KillTimer(CTamblePCView::TIMER_MONITOR_POLL);
        view->KillTimer(CTamblePCView::TIMER_MONITOR_PAINT);
        view->KillTimer(CTamblePCView::TIMER_MONITOR_SLOW);
    }
    if (simulating) {
        view->KillTimer(CTamblePCView::TIMER_SIM_SCAN);
        view->KillTimer(CTamblePCView::TIMER_SIM_TIMERS);
    }
}

void RestartRunTimers(CTamblePCView* view, BOOL monitoring, BOOL simulating)
{
    if (monitoring) {
        view->SetTimer(CTamblePCView::TIMER_MONITOR_POLL, kRunTimerMs);
        view->SetTimer(CTamblePCView::TIMER_MONITOR_PAINT, kMonitorPaintMs);
        view->SetTimer(CTamblePCView::TIMER_MONITOR_SLOW, kMonitorSlowMs);
    }
    if (simulating) {
        view->SetTimer(CTamblePCView::TIMER_SIM_SCAN, kRunTimerMs);
        view->SetTimer(CTamblePCView::TIMER_SIM_TIMERS, kRunTimerMs);
    }
}
} // namespace

CTamblePCView* CTamblePCDoc::GetFirstProgramView() const
{
    POSITION position = GetFirstViewPosition();
    return position ? dynamic_cast<CTamblePCView*>(GetNextView(position)) : nullptr;
}

// The index can come from a relay; one this table does not hold is refused.
BOOL CTamblePCDoc::SetModel(int index, int station)
{
    if (index < 0 || index >= m_nModelCount)
        return FALSE;
    m_pModel.reset(m_pModelTypes[size_t(index)].Clone());
    m_pModel->m_nIndex = index;
    RebuildResourceTable();
    m_nStationId = station;
    if (CMainFrame* main = GetMainFrame())
        main->SetStatusText(4, m_pModel->m_strName);
    return TRUE;
}

BOOL CTamblePCDoc::OnNewDocument()
{
    // Without the model files there is no model to make a program for.
    if (!HasModelTable())
        return FALSE;
    if (CMainFrame* main = GetMainFrame())
        main->m_nShowBar133 = SW_SHOWNORMAL;
    CTamblePCView* running = g_pView;
    const BOOL monitoring = running && running->m_bMonitoring;
    const BOOL simulating = running && running->m_bSimulating;
    if (g_bDirectNew) {
        if (!CDocument::OnNewDocument())
            return FALSE;
        g_pView = GetFirstProgramView();
        g_bDirectNew = FALSE;
        TakeModelFromTable();
        g_nBlockLimit = BlockLimitOfFamily(m_nModelFamily);
        return TRUE;
    }
    if (running)
        StopRunTimers(running, monitoring, simulating);
    CSelectModelDlg dialog;
    if (dialog.DoModal() != IDOK || !dialog.m_pSelected)
        return FALSE;
    if (running)
        RestartRunTimers(running, monitoring, simulating);
    if (!CDocument::OnNewDocument())
        return FALSE;
    const size_t offered = std::min(dialog.m_pModelTypes.size(), m_pModelTypes.size());
    std::copy_n(dialog.m_pModelTypes.begin(), offered, m_pModelTypes.begin());
    m_nModelFamily = dialog.m_nFamily;
    m_nModelIndex = dialog.m_nSelected;
    TakeModelCode(CTamblePCView::GetBrandModelCode(m_nModelIndex));
    TakeModelFromTable();
    g_nBlockLimit = BlockLimitOfFamily(m_nModelFamily);
    return TRUE;
}

BOOL CTamblePCDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    if (!HasModelTable())
        return FALSE;
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    // The reader has told the user which files are missing.
    if (!m_bModelFilesOk) {
        m_bModelFilesOk = TRUE;
        return FALSE;
    }
    if (!m_bTypeOk) {
        m_bTypeOk = TRUE;
        CString text;
        text.LoadString(IDS_TYPE_ERROR);
        AfxMessageBox(text, MB_OK);
        return FALSE;
    }
    TakeModelCode(CTamblePCView::GetBrandModelCode(m_nModelIndex));
    if (CTamblePCView* view = GetFirstProgramView())
        view->Invalidate();
    m_bUntitled = FALSE;
    m_strFilePath = lpszPathName;
    ShowFileName(m_strFilePath);
    return TRUE;
}

void CTamblePCDoc::OnCloseDocument()
{
    CTamblePCView* view = GetFirstProgramView();
    if (view && !LeaveRunMode(view))
        return;
    CDocument::OnCloseDocument();
}

BOOL CTamblePCDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    return CDocument::CanCloseFrame(pFrame);
}

BOOL CTamblePCDoc::SaveDocumentTo(LPCTSTR lpszPathName, BOOL)
{
    if (CWinApp* app = AfxGetApp())
        app->AddToRecentFileList(lpszPathName);
    return CDocument::OnSaveDocument(lpszPathName);
}

void CTamblePCDoc::ShowFileName(const CString& path)
{
    CMainFrame* main = GetMainFrame();
    if (main && main->m_wndStatusBar.m_hWnd)
        main->m_wndStatusBar.SetPaneText(0, path.Mid(path.ReverseFind('/') + 1));
}

// The name is taken even when the save then fails: the program counts as
// that file from now on, and stays modified.
BOOL CTamblePCDoc::SaveWithNewName()
{
    CString filter;
    filter.LoadString(IDS_SAVE_FILTER);
    CFileDialog dialog(FALSE, "tbk", GetTitle(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    const CString path = dialog.GetPathName();
    m_bUntitled = FALSE;
    SetPathName(path);
    const BOOL saved = SaveDocumentTo(path);
    ShowFileName(path);
    return saved;
}

// The front panel edits the program without its wires; they are made
// before the program is written.
void CTamblePCDoc::RepairPanelLinks()
{
    CTamblePCView* view = GetFirstProgramView();
    if (view && view->m_bKeyPadMode)
        view->m_Passes.RepairLinks();
}

BOOL CTamblePCDoc::SaveProgram()
{
    RepairPanelLinks();
    if (m_bUntitled)
        return SaveWithNewName();
    return SaveDocumentTo(GetPathName());
}

void CTamblePCDoc::OnFileSave()
{
    SaveProgram();
}

void CTamblePCDoc::OnFileSaveAs()
{
    RepairPanelLinks();
    SaveWithNewName();
}

void CTamblePCDoc::OnFileClose()
{
    BYTE cancelled = FALSE;
    SaveModifiedAndClose(cancelled);
}

// A save that is cancelled or fails keeps the program open: closing then
// would lose the changes.
void CTamblePCDoc::SaveModifiedAndClose(BYTE& bCancelled)
{
    if (IsModified()) {
        m_dlgQuery.m_strText.LoadString(IDS_FILE_MODIFIED);
        m_dlgQuery.DoModal();
        if (m_dlgQuery.m_nResult == CQueryDlg::RESULT_CANCEL
            || (m_dlgQuery.m_nResult == CQueryDlg::RESULT_YES && !SaveProgram())) {
            bCancelled = TRUE;
            return;
        }
    }
    OnCloseDocument();
}

void CTamblePCDoc::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    CMainFrame* main = GetMainFrame();
    CTamblePCView* view = main ? main->GetActiveProgramView() : nullptr;
    if (!view)
        view = GetFirstProgramView();
    pCmdUI->Enable(!view || (!view->m_bSimulating && !view->m_bMonitoring));
}
