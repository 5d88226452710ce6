// Start-up and exit of BlockStudio.
#include "app/AppGlobals.h"
#include "dialogs/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CTamblePCApp.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "diagram/Globals.h"
#include "startup/HandOverFile.h"
#include "startup/ProgramFiles.h"

#include "link/CDialogLinkPrompts.h"
#include "link/CLinkPort.h"
#include "protocol/CRelayProtocol.h"
#include "fbd_app_ids.h"
#include "fbd_resource_ids.h"

#include "core/CFile.h"
#include "core/CRegistry.h"
#include "ui/docview/CCommandLineInfo.h"
#include "ui/docview/CMultiDocTemplate.h"

#include <cstring>

namespace {
const int kRecentFiles = 8;
const char kClassesRoot[] = "HKEY_CLASSES_ROOT\\";

// The directory of the running program, from the path the class library
// derives from it.
CString ProgramDirectory(LPCTSTR helpFilePath)
{
    const CString path(helpFilePath ? helpFilePath : "");
    return path.Left(path.ReverseFind('/'));
}

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}
} // namespace

BOOL CTamblePCApp::InitInstance()
{
    Enable3dControls();
    g_strProgramDir = ProgramDirectory(m_pszHelpFilePath);
    LoadResourceLibrary();
    // The settings key is the edition word of the resource library.
    SetRegistryKey(LoadText(IDS_EDITION_WORD));
    LoadStdProfileSettings(kRecentFiles);

    g_pDocTemplate = new CMultiDocTemplate(IDR_FBDTYPE, RUNTIME_CLASS(CTamblePCDoc), RUNTIME_CLASS(CChildFrame),
                                           RUNTIME_CLASS(CTamblePCView));
    AddDocTemplate(g_pDocTemplate);
    if (!CreateMainFrame())
        return FALSE;
    CRelayProtocol::LoadBrandCode();
    static CDialogLinkPrompts linkPrompts;
    g_LinkPort.SetPrompts(&linkPrompts);

    m_pMainWnd->DragAcceptFiles();
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);
    RegisterShellCommands();
    if (!ProcessCommandLine())
        return FALSE;

    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    std::memset(g_CopyBuffer, 0, sizeof(g_CopyBuffer));
    if (!OpenFontFile()) {
        ShowMessage(IDS_MISSING_FILES);
        return FALSE;
    }
    TakeHandOver(GetHandOverFilePath());
    return TRUE;
}

// Without the library the main frame cannot be made, which ends start-up.
BOOL CTamblePCApp::LoadResourceLibrary()
{
    g_strResourceDll = kResourceLibraryFull;
    m_hResourceDll = LoadProgramResources(g_strProgramDir + "/" + g_strResourceDll);
    return m_hResourceDll != nullptr;
}

BOOL CTamblePCApp::CreateMainFrame()
{
    // A frame whose window could not be made has deleted itself.
    CMainFrame* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    m_pMainWnd = frame;
    return TRUE;
}

// The shell's open command for program files, rewritten at every start. Both
// the program and the file are quoted, so a path with blanks or shell
// characters stays one argument. A plain file argument opens nothing, so the
// command names the file as a shell open request (/dde), which does.
void CTamblePCApp::RegisterShellCommands()
{
    CRegistry& registry = CRegistry::GetUser();
    const CString command = "\"" + g_strProgramDir + LoadText(IDS_SHELL_OPEN_PROGRAM) + "\" /dde \"%1\"";
    registry.SetString(kClassesRoot + LoadText(IDS_SHELL_OPEN_KEY), "", command);
    registry.SetString(kClassesRoot + LoadText(IDS_SHELL_DDE_KEY), "", LoadText(IDS_HELP_BOOK));
}

// A start without a shell request opens nothing; a shell request that names
// a file opens it.
BOOL CTamblePCApp::ProcessCommandLine()
{
    CCommandLineInfo commandLine;
    commandLine.m_nShellCommand = CCommandLineInfo::FileNothing;
    ParseCommandLine(commandLine);
    if (commandLine.m_nShellCommand == CCommandLineInfo::FileDDE && !commandLine.m_strFileName.IsEmpty())
        commandLine.m_nShellCommand = CCommandLineInfo::FileOpen;
    return ProcessShellCommand(commandLine);
}

BOOL CTamblePCApp::OpenFontFile()
{
    g_pFontFile = OpenLcdFontFile(g_strProgramDir);
    return g_pFontFile != nullptr;
}

void CTamblePCApp::TakeHandOver(const CString& path)
{
    HandOverRequest request;
    if (path.IsEmpty() || !TakeHandOverFile(path, request))
        return;
    if (request.strCommand == "1") {
        if (request.bHasPath)
            g_pDocTemplate->OpenDocumentFile(request.strPath);
    } else if (request.strCommand == "0") {
        OnFileNewFbd();
    }
}

int CTamblePCApp::ExitInstance()
{
    if (m_hResourceDll) {
        AfxSetResourceHandle(nullptr);
        m_hResourceDll.reset();
    }
    if (g_AboutDlg.m_hWnd)
        g_AboutDlg.DestroyWindow();
    if (g_pFontFile) {
        g_pFontFile->Close();
        delete g_pFontFile;
        g_pFontFile = nullptr;
    }
    return CWinApp::ExitInstance();
}
