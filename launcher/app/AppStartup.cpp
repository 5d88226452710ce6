// Start-up of SuiteLauncher.
#include "app/CMainFrame.h"
#include "app/CQM5ClientApp.h"
#include "document/CQM5ClientDoc.h"
#include "view/CQM5ClientView.h"

#include "launcher_ids.h"

#include "core/AfxMessageBox.h"
#include "core/CRegistry.h"
#include "core/CResourceLibrary.h"
#include "core/FullPath.h"
#include "ui/docview/CCommandLineInfo.h"
#include "ui/docview/CSingleDocTemplate.h"

#include <unistd.h>

namespace {
const char kRegistryKey[] = "Brelund";
const char kAppPathsValue[] = "Path";
const char kResourceLibraryName[] = "/SuiteLauncher.res";
const int kRecentFiles = 8;
} // namespace

const char CQM5ClientApp::kAppPathsKey[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Brelund\\SuiteLauncher.exe";

BOOL CQM5ClientApp::InitInstance()
{
    Enable3dControls();
    SetRegistryKey(kRegistryKey);
    MakeArgumentsAbsolute();
    EnterAppPathsDirectory();
    // The class library derives the help path from the program's own path.
    const CString programPath(m_pszHelpFilePath ? m_pszHelpFilePath : "");
    m_strDir = programPath.Left(programPath.ReverseFind('/'));
    if (!LoadResourceLibrary()) {
        AfxMessageBox("Can not open source DLL file!", MB_OK);
        return FALSE;
    }
    LoadStdProfileSettings(kRecentFiles);
    AddDocTemplate(new CSingleDocTemplate(IDR_LAUNCHER_FRAME, RUNTIME_CLASS(CQM5ClientDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CQM5ClientView)));
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine) || !m_pMainWnd)
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

BOOL CQM5ClientApp::LoadResourceLibrary()
{
    auto library = std::make_unique<CResourceLibrary>();
    if (!library->Load(m_strDir + kResourceLibraryName))
        return FALSE;
    m_pResources = std::move(library);
    AfxSetResourceHandle(m_pResources.get());
    return TRUE;
}

// A relative path on the command line names a file of the directory the
// launcher was started in, which is no longer current once the App Paths
// directory is entered.
void CQM5ClientApp::MakeArgumentsAbsolute()
{
    for (CString& argument : m_arguments) {
        if (argument.IsEmpty() || argument[0] != '-')
            argument = AfxFullPath(argument);
    }
}

// Without the value (or its directory) the current directory stays as it was.
BOOL CQM5ClientApp::EnterAppPathsDirectory()
{
    CString directory;
    return CRegistry::GetUser().GetString(kAppPathsKey, kAppPathsValue, directory) && !directory.IsEmpty()
        && chdir(directory) == 0;
}
