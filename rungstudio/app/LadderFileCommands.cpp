// The file commands that make or replace the one ladder program: File New,
// File Open, the recent files and a new program from a linked relay.
#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "dialogs/CLadderSelectModelDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderModelFiles.h"
#include "view/CQM5LADDERView.h"

#include "link/CLinkPort.h"
#include "models/BrandModelCodes.h"
#include "rungstudio_ids.h"
#include "ui/Afx.h"
#include "ui/CFileDialog.h"
#include "ui/docview/CMDIChildWnd.h"
#include "ui/docview/CMultiDocTemplate.h"

namespace {

const int kMonitorCommand = 32775;
const int kSimulatorCommand = 32777;
const int kLinkComPortCommand = 32801;
const int kFullRowCount = 300;
const int kSmallRowCount = 200;

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

CString FileNameOf(const CString& path)
{
    return path.Mid(path.ReverseFind('/') + 1);
}

// Asks to stop a run mode; Yes runs the view's command that ends it.
BOOL StopRunMode(CQM5LADDERView* view, UINT question, UINT command)
{
    if (AfxMessageBox(LoadText(question), MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return FALSE;
    view->SendMessage(WM_COMMAND, command, 0);
    return TRUE;
}

// The program-wide views, kept across an open that may fail: a failed open
// leaves them to the program still open.
struct ViewPointers {
    CQM5LADDERView* current = g_pCurrentView;
    CQM5LADDERView* monitor = g_pMonitorView;
    void Restore() const
    {
        g_pCurrentView = current;
        g_pMonitorView = monitor;
    }
};

// The smaller program capacity has 200 rows in the 4-cell layout.
void ApplyCapacity(CQM5LADDERView* view)
{
    if (view->m_nCapacityMode == 1 && g_RowCount == kFullRowCount) {
        view->m_nLineCount -= kFullRowCount - kSmallRowCount;
        g_RowCount = kSmallRowCount;
        view->OnInitialUpdate();
    }
    view->m_nCellCount = g_RowCount * 4;
    view->Invalidate();
}

} // namespace

CMDIChildWnd* CQM5LADDERApp::ActiveProgramFrame() const
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
    return frame ? frame->MDIGetActive() : nullptr;
}

CQM5LADDERView* CQM5LADDERApp::ActiveProgramView() const
{
    CMDIChildWnd* frame = ActiveProgramFrame();
    return frame ? dynamic_cast<CQM5LADDERView*>(frame->GetActiveView()) : nullptr;
}

// Opens a program through the template (a new one for no path) and takes
// it as the current one; on failure the program-wide views stay those of
// the program still open. The new program's view, or null.
CQM5LADDERView* CQM5LADDERApp::OpenThroughTemplate(LPCTSTR path)
{
    const ViewPointers before;
    auto* doc = dynamic_cast<CQM5LADDERDoc*>(m_pDocTemplate->OpenDocumentFile(path, TRUE));
    CQM5LADDERView* view = doc ? ActiveProgramView() : nullptr;
    if (!view) {
        before.Restore();
        return nullptr;
    }
    m_pCurrentDoc = doc;
    return view;
}

BOOL CQM5LADDERApp::SaveChangedProgram(CQM5LADDERView* view)
{
    CQM5LADDERDoc* doc = view->GetDocument();
    if (!doc || !doc->IsModified())
        return TRUE;
    const int answer = m_pMainWnd->MessageBox(LoadText(IDS_LADDER_SAVE_CHANGES), LoadText(IDS_LADDER_SAVE_CAPTION),
                                              MB_YESNOCANCEL | MB_ICONINFORMATION);
    if (answer == IDNO)
        return TRUE;
    // Yes goes on only once the program is saved: a cancelled dialog, a
    // refused check or a failed write keep the program as Cancel does.
    return answer == IDYES && doc->SaveProgram();
}

BOOL CQM5LADDERApp::PrepareFileCommand(BOOL bAskSave)
{
    CQM5LADDERView* view = ActiveProgramView();
    if (!m_bProgramCreated || !view)
        return TRUE;
    g_pCurrentView = view;
    m_bPanelMode = view->m_bPanelMode;
    view->HideFindWindows();
    if (view->m_bMonitoring) {
        if (!StopRunMode(view, IDS_LADDER_STOP_MONITOR, kMonitorCommand))
            return FALSE;
    } else if (view->m_bSimulating) {
        if (!StopRunMode(view, IDS_LADDER_STOP_SIMULATOR, kSimulatorCommand))
            return FALSE;
    }
    return !bAskSave || SaveChangedProgram(view);
}

void CQM5LADDERApp::ShowLinkState(CQM5LADDERView* view)
{
    auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (!frame)
        return;
    frame->SetStatusText(CMainFrame::kPaneLink,
                         LoadText(view && view->m_bLinked ? IDS_LADDER_LINKED : IDS_LADDER_NOT_LINKED));
    frame->RecalcLayout();
}

void CQM5LADDERApp::OnFileNew()
{
    if (!LadderModelFilesPresent()) {
        ShowMessage(IDS_LADDER_FILE_MISSING);
        return;
    }
    CMDIChildWnd* frame = ActiveProgramFrame();
    // Without a program window a new program is made as the first one is.
    if (!m_bProgramCreated || !frame) {
        NewFirstProgram();
        return;
    }
    if (PrepareFileCommand(TRUE))
        NewProgramInPlace(frame);
}

BOOL CQM5LADDERApp::RunSelectModel(CLadderSelectModelDlg& dialog)
{
    if (dialog.DoModal() != IDOK)
        return FALSE;
    m_nModelIndex = dialog.m_nModelIndex;
    m_strModelName = dialog.m_strModelName;
    m_nExpansionCount = dialog.m_nExpansionCount;
    return TRUE;
}

void CQM5LADDERApp::NewFirstProgram()
{
    CLadderSelectModelDlg dialog;
    if (!RunSelectModel(dialog))
        return;
    CQM5LADDERView* view = OpenThroughTemplate(nullptr);
    if (!view)
        return;
    g_pCurrentView = view;
    view->m_RelaySettings[CLadderGrid::kExpansionSetting] = m_nExpansionCount;
    view->m_nCapacityMode = dialog.m_nCapacityChoice;
    ApplyCapacity(view);
}

void CQM5LADDERApp::NewProgramInPlace(CMDIChildWnd* frame)
{
    CQM5LADDERView* view = ActiveProgramView();
    CQM5LADDERDoc* doc = view ? view->GetDocument() : nullptr;
    if (!doc)
        return;
    CLadderSelectModelDlg dialog;
    dialog.m_nModelIndex = m_nModelIndex;
    if (!RunSelectModel(dialog))
        return;
    g_pCurrentView = view;
    g_pMonitorView = view;
    const BOOL bWasLinked = view->m_bLinked;
    view->ResetForNewDocument();
    view->m_bPanelMode = m_bPanelMode;
    view->ScrollLineIntoView(0);
    m_bNoRecentAdd = TRUE;
    doc->SetPathName(LoadText(IDS_LADDER_NO_FILE_NAME), FALSE);
    m_bNoRecentAdd = FALSE;
    view->m_nCapacityMode = dialog.m_nCapacityChoice;
    // A later new program takes the chosen capacity's rows too.
    ApplyCapacity(view);
    if (bWasLinked) {
        ShowMessage(IDS_LADDER_LINK_CLOSED);
        g_LinkPort.Close();
    }
    view->m_RelaySettings[CLadderGrid::kExpansionSetting] = m_nExpansionCount;
    doc->m_nModelIndex = m_nModelIndex;
    doc->m_nModelCode = ModelCodeForEdition(m_nModelIndex);
    view->m_nModelIndex = m_nModelIndex;
    view->ShowModelInStatusBar(m_nModelIndex, doc->m_nStationNo);
    view->m_bPanelMode = m_bPanelMode;
    view->ResumePanelMode();
    doc->SetModifiedFlag(FALSE);
    doc->m_bNoFileName = TRUE;
    if (auto* main = dynamic_cast<CMainFrame*>(m_pMainWnd))
        main->SetStatusText(CMainFrame::kPaneFile, LoadText(IDS_LADDER_NO_FILE_NAME));
    ShowLinkState(view);
    frame->ActivateFrame();
}

BOOL CQM5LADDERApp::HasRightExtension(const CString& path, BOOL bShowMessage)
{
    CString extension = path.Mid(path.ReverseFind('.') + 1);
    CString expected = LadderDefaultExtension();
    extension.MakeUpper();
    expected.MakeUpper();
    if (path.ReverseFind('.') >= 0 && extension == expected)
        return TRUE;
    if (bShowMessage) {
        CLadderMessageDlg message(nullptr);
        message.m_strCaption = LoadText(IDS_LADDER_SAVE_CAPTION);
        message.m_strText = LoadText(IDS_LADDER_WRONG_TYPE);
        message.DoModal();
    }
    return FALSE;
}

void CQM5LADDERApp::TakeOpenedProgram(CMDIChildWnd* previous, const CString& shownName)
{
    if (auto* main = dynamic_cast<CMainFrame*>(m_pMainWnd))
        main->SetPaneTextDirect(CMainFrame::kPaneFile, shownName);
    if (previous)
        previous->MDIDestroy();
    CQM5LADDERView* view = ActiveProgramView();
    g_pCurrentView = view;
    if (view) {
        view->m_bPanelMode = m_bPanelMode;
        view->ResumePanelMode();
    }
    ShowLinkState(view);
}

void CQM5LADDERApp::OnFileOpen()
{
    CMDIChildWnd* previous = ActiveProgramFrame();
    if (!PrepareFileCommand(TRUE))
        return;
    const CString filter = LoadText(IDS_LADDER_FILTER);
    CFileDialog dialog(TRUE, LadderDefaultExtension(), nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (!HasRightExtension(path, TRUE))
        return;
    if (OpenThroughTemplate(path))
        TakeOpenedProgram(previous, FileNameOf(path));
}

BOOL CQM5LADDERApp::OpenProgramFile(const CString& path)
{
    CMDIChildWnd* previous = ActiveProgramFrame();
    CQM5LADDERView* view = ActiveProgramView();
    if (m_bProgramCreated && view && !SaveChangedProgram(view))
        return TRUE;
    // A name without an extension is no program file; one of another kind
    // is refused with the message.
    const int dot = path.GetLength() - 4;
    if (dot < 0 || path[dot] != '.' || !HasRightExtension(path, TRUE))
        return FALSE;
    if (!OpenThroughTemplate(path))
        return FALSE;
    TakeOpenedProgram(previous, path);
    return TRUE;
}

CDocument* CQM5LADDERApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (!lpszFileName || !*lpszFileName)
        return nullptr;
    OpenProgramFile(lpszFileName);
    return m_pCurrentDoc;
}

void CQM5LADDERApp::OnOpenRecentFile(UINT nID)
{
    const int index = int(nID) - ID_LADDER_MRU_FIRST;
    if (!m_pRecentFiles || index < 0 || index >= m_pRecentFiles->GetCount() || !PrepareFileCommand(FALSE))
        return;
    const CString path = (*m_pRecentFiles)[index];
    if (OpenProgramFile(path))
        return;
    m_pRecentFiles->Remove(index);
    for (int i = 0; m_pRecentFileList && i < m_pRecentFileList->GetCount(); ++i)
        if ((*m_pRecentFileList)[i] == path) {
            m_pRecentFileList->Remove(i);
            break;
        }
}

void CQM5LADDERApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFiles)
        m_pRecentFiles->UpdateMenu(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

void CQM5LADDERApp::OnFileNewLinked()
{
    // The new program needs the model table; without the files there is
    // none to take the relay's model from.
    if (!LadderModelFilesPresent()) {
        ShowMessage(IDS_LADDER_FILE_MISSING);
        return;
    }
    CQM5LADDERView* view = OpenThroughTemplate(nullptr);
    if (!view)
        return;
    g_pCurrentView = view;
    if (auto* main = dynamic_cast<CMainFrame*>(m_pMainWnd))
        main->SetStatusText(CMainFrame::kPaneModel, m_strModelName);
    m_nModelIndex = 0;
    const CModelInfo* first = m_pCurrentDoc->ModelAt(0);
    m_strModelName = first ? first->m_strName : CString();
    view->m_RelaySettings[CLadderGrid::kExpansionSetting] = 0;
    view->SendMessage(WM_COMMAND, kLinkComPortCommand, 0);
}
