// Start-up and exit of RungStudio.
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"
#include "view/link/LadderLinkSetup.h"

#include "core/CFile.h"
#include "core/CRegistry.h"
#include "rungstudio_ids.h"
#include "startup/HandOverFile.h"
#include "startup/ProgramFiles.h"
#include "ui/Afx.h"
#include "ui/docview/CCommandLineInfo.h"
#include "ui/docview/CMultiDocTemplate.h"

namespace {
const char kResourceLibrary[] = "/RungStudiodll";
const char kDefaultBrand[] = "T";
const int kRecentFiles = 8;
const char kClassesRoot[] = "HKEY_CLASSES_ROOT\\RungStudio.Document\\shell\\open\\";
const char kProgramName[] = "RungStudio";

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

// The file named on the command line; no shell sends open requests here,
// so the program opens it itself once it is up.
CString g_strCommandLineFile;
} // namespace

BEGIN_MESSAGE_MAP(CQM5LADDERApp, CWinApp)
    ON_COMMAND(ID_LADDER_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_LADDER_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_LADDER_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_LADDER_FILE_NEW_LINKED, OnFileNewLinked)
    ON_COMMAND(ID_LADDER_HELP_CONTENTS, OnHelpContents)
    ON_UPDATE_COMMAND_UI(ID_LADDER_MRU_FIRST, OnUpdateRecentFileMenu)
    ON_COMMAND_RANGE(ID_LADDER_MRU_FIRST, ID_LADDER_MRU_LAST, OnOpenRecentFile)
END_MESSAGE_MAP()

CQM5LADDERApp::CQM5LADDERApp() : CWinApp(kProgramName)
{
}

CQM5LADDERApp::~CQM5LADDERApp() = default;

BOOL CQM5LADDERApp::InitInstance()
{
    g_strProgramDir = ProgramDirectory(m_pszHelpFilePath);
    // Without the library there is no text to say so.
    if (!LoadResourceLibrary())
        return FALSE;
    const CString edition = LoadText(IDS_LADDER_EDITION);
    g_strBrandChar = LoadText(IDS_LADDER_BRAND);
    if (g_strBrandChar.IsEmpty())
        g_strBrandChar = kDefaultBrand;
    UseLadderLink();
    SetRegistryKey(edition);
    LoadStdProfileSettings(kRecentFiles);
    m_pRecentFiles = std::make_unique<CRecentFileList>(ID_LADDER_MRU_FIRST, "RungStudio File List",
                                                       "RungStudioFile%d", kRecentFiles);
    m_pRecentFiles->ReadList();

    m_pDocTemplate = new CMultiDocTemplate(IDR_LADDER_TYPE, RUNTIME_CLASS(CQM5LADDERDoc),
                                           RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CQM5LADDERView));
    AddDocTemplate(m_pDocTemplate);
    if (!CreateMainFrame())
        return FALSE;
    m_pMainWnd->DragAcceptFiles();
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);
    RegisterShellCommands();
    if (!ProcessCommandLine())
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    if (!OpenFontFile()) {
        ShowMessage(IDS_LADDER_FILE_MISSING);
        return FALSE;
    }
    if (!g_strCommandLineFile.IsEmpty())
        OpenDocumentFile(g_strCommandLineFile);
    TakeHandOver(GetHandOverFilePath());
    return TRUE;
}

BOOL CQM5LADDERApp::LoadResourceLibrary()
{
    m_hResourceDll = LoadProgramResources(g_strProgramDir + kResourceLibrary);
    return m_hResourceDll != nullptr;
}

BOOL CQM5LADDERApp::CreateMainFrame()
{
    // A frame whose window could not be made has deleted itself.
    CMainFrame* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_LADDER_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    m_pMainWnd = frame;
    return TRUE;
}

// The shell's open command for program files, rewritten at every start.
// The program and the file are both quoted, so a path with blanks or shell
// characters stays one argument.
void CQM5LADDERApp::RegisterShellCommands()
{
    CRegistry& registry = CRegistry::GetUser();
    const CString command = "\"" + g_strProgramDir + "/" + kProgramName + "\" \"%1\"";
    const CString commandKey = CString(kClassesRoot) + "command";
    const CString ddeKey = CString(kClassesRoot) + "ddeexec\\application";
    registry.SetString(commandKey, "", "");
    registry.SetString(commandKey, "", command);
    registry.SetString(ddeKey, "", "");
    registry.SetString(ddeKey, "", kProgramName);
}

BOOL CQM5LADDERApp::ProcessCommandLine()
{
    CCommandLineInfo commandLine;
    commandLine.m_nShellCommand = CCommandLineInfo::FileNothing;
    ParseCommandLine(commandLine);
    const CCommandLineInfo::ShellCommand command = commandLine.m_nShellCommand;
    const bool opensFile = command == CCommandLineInfo::FileNothing || command == CCommandLineInfo::FileOpen
        || command == CCommandLineInfo::FileDDE;
    if (opensFile && !commandLine.m_strFileName.IsEmpty()) {
        g_strCommandLineFile = commandLine.m_strFileName;
        commandLine.m_nShellCommand = CCommandLineInfo::FileNothing;
    }
    return ProcessShellCommand(commandLine);
}

BOOL CQM5LADDERApp::OpenFontFile()
{
    g_pFontFile = OpenLcdFontFile(g_strProgramDir);
    return g_pFontFile != nullptr;
}

void CQM5LADDERApp::ShowMessage(UINT nIDText)
{
    m_msgDlg.m_strText.LoadString(nIDText);
    m_msgDlg.DoModal();
}

// The launcher's request: the file is taken with the shared reader (the
// user's own regular file in the private directory, never through a link)
// and always removed.
void CQM5LADDERApp::TakeHandOver(const CString& path)
{
    HandOverRequest request;
    if (path.IsEmpty() || !TakeHandOverFile(path, request))
        return;
    if (request.strCommand == "1") {
        if (request.bHasPath)
            m_pCurrentDoc = dynamic_cast<CQM5LADDERDoc*>(m_pDocTemplate->OpenDocumentFile(request.strPath, TRUE));
    } else if (request.strCommand == "0") {
        OnFileNew();
    }
}

int CQM5LADDERApp::ExitInstance()
{
    if (m_hResourceDll) {
        AfxSetResourceHandle(nullptr);
        m_hResourceDll.reset();
    }
    if (m_pRecentFiles) {
        m_pRecentFiles->WriteList();
        m_pRecentFiles.reset();
    }
    if (g_pFontFile) {
        g_pFontFile->Close();
        delete g_pFontFile;
        g_pFontFile = nullptr;
    }
    return CWinApp::ExitInstance();
}

void CQM5LADDERApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_bNoRecentAdd)
        return;
    if (m_pRecentFiles)
        m_pRecentFiles->Add(lpszPathName);
    CWinApp::AddToRecentFileList(lpszPathName);
}
