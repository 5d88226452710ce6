// SuiteLauncher's commands: new programs, the open dialogs, the file-type
// rule and the commands the tiles post to the thread.
#include "app/CQM5ClientApp.h"

#include "launcher_ids.h"

#include "core/AfxMessageBox.h"
#include "core/CResourceLibrary.h"
#include "ui/CDialog.h"
#include "ui/CFileDialog.h"

#include <sys/stat.h>

namespace {
const char kBothKindsFilter[] = "QEV FBD Files (*.tbk)|*.tbk|QEV RungStudio files (*.rng)|*.rng|";
const char kLadderFilter[] = "QEV RungStudio files (*.rng)|*.rng|";
const char kFbdFilter[] = "QEV FBD Files (*.tbk)|*.tbk|";
// The open tiles post the Open command with these to say which kind to offer.
const LPARAM kOpenLadderTile = 1;
const LPARAM kOpenFbdTile = 2;

BOOL IsExistingFile(const CString& path)
{
    struct stat status;
    return stat(path, &status) == 0 && !S_ISDIR(status.st_mode);
}
} // namespace

BEGIN_MESSAGE_MAP(CQM5ClientApp, CWinApp)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_NEW_FBD, OnNewFbd)
    ON_COMMAND(ID_NEW_LADDER, OnNewLadder)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CQM5ClientApp::CQM5ClientApp() : CWinApp("QM5 Client")
{
}

void CQM5ClientApp::OnNewFbd()
{
    StartEditor(EditorKind::Fbd, CString());
}

void CQM5ClientApp::OnNewLadder()
{
    StartEditor(EditorKind::Ladder, CString());
}

void CQM5ClientApp::OnFileOpen()
{
    RunOpenDialog(kBothKindsFilter, "tbk", EditorKind::None);
}

void CQM5ClientApp::OpenLadderFileDialog()
{
    RunOpenDialog(kLadderFilter, "rng", EditorKind::Ladder);
}

void CQM5ClientApp::OpenFbdFileDialog()
{
    RunOpenDialog(kFbdFilter, "tbk", EditorKind::Fbd);
}

// `onlyKind` None accepts both kinds of program file.
void CQM5ClientApp::RunOpenDialog(LPCTSTR lpszFilter, LPCTSTR lpszDefExt, EditorKind onlyKind)
{
    CFileDialog dialog(TRUE, lpszDefExt, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, lpszFilter, m_pMainWnd);
    if (dialog.DoModal() != IDOK)
        return;
    const EditorKind kind = EditorForExtension(dialog.GetFileExt());
    if (kind == EditorKind::None || (onlyKind != EditorKind::None && kind != onlyKind)) {
        AfxMessageBox("Can not be identified file format!", MB_ICONEXCLAMATION);
        return;
    }
    OpenDocumentFile(dialog.GetPathName());
}

// The launcher's own document only remembers the file (the recent-file
// list); the editor, started first, is what opens it.
CDocument* CQM5ClientApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    const CString path(lpszFileName ? lpszFileName : "");
    const EditorKind kind = EditorForPathEnding(path);
    if (kind != EditorKind::None && IsExistingFile(path))
        StartEditor(kind, path);
    return CWinApp::OpenDocumentFile(lpszFileName);
}

void CQM5ClientApp::OnAppAbout()
{
    CDialog about(IDD_LAUNCHER_ABOUT, m_pMainWnd);
    about.DoModal();
}

// The tiles post their commands without a window: New goes to the main
// window and from there through the command routing; the open tiles'
// dialogs run here, and their message has no further effect.
BOOL CQM5ClientApp::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_COMMAND && !pMsg->hwnd) {
        const UINT command = UINT(pMsg->wParam);
        if ((command == ID_NEW_FBD || command == ID_NEW_LADDER) && m_pMainWnd)
            pMsg->hwnd = m_pMainWnd->m_hWnd;
        else if (command == ID_FILE_OPEN && pMsg->lParam == kOpenLadderTile)
            OpenLadderFileDialog();
        else if (command == ID_FILE_OPEN && pMsg->lParam == kOpenFbdTile)
            OpenFbdFileDialog();
    }
    return CWinApp::PreTranslateMessage(pMsg);
}
