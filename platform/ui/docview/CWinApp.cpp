/*
 * Runs a program from start to exit around one global application object. AfxWinMain fills in the
 * names and arguments and calls InitInstance, then goes on to Run or, on failure, straight to the
 * exit steps. The profile methods build their registry key anew for each call, so a changed name
 * or key affects the calls after it. The public LPCTSTR fields set here point into the private
 * strings, so a change to a string needs its pointer set again.
 */
#include "ui/docview/CWinApp.h"
#include "ui/docview/CDocTemplate.h"
#include "ui/CWnd.h"
#include "ui/detail/UiBackend.h"

#include "core/CRegistry.h"
#include "core/CResourceLibrary.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE8, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {
CWinApp* g_app = nullptr;
const UINT kMaxRecentFiles = 8;

// The running program's own file, whatever the command line called it.
CString ProgramPath(const char* argv0)
{
    char resolved[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", resolved, sizeof(resolved) - 1);
    // readlink writes no terminating zero, so the length it returned bounds the string. On failure
    // realpath tries argv0, and if that fails too argv0 is taken unchanged.
    if (length > 0)
        return CString(resolved, int(length));
    return realpath(argv0, resolved) ? CString(resolved) : CString(argv0);
}
} // namespace

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

CResourceLibrary* AfxGetResourceHandle()
{
    return CResourceLibrary::GetCurrent();
}

void AfxSetResourceHandle(CResourceLibrary* library)
{
    CResourceLibrary::SetCurrent(library);
}

void AfxPostQuitMessage(int nExitCode)
{
    if (CUiBackend* backend = AfxGetBackend())
        backend->QuitEventLoop(nExitCode);
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName;
    }
    m_bAutoDelete = FALSE;
    g_app = this;
}

CWinApp::~CWinApp()
{
    for (CDocTemplate* docTemplate : m_templates.Items())
        delete docTemplate;
    // A newer application object may have taken the global pointer, and this one must not clear
    // it.
    if (g_app == this)
        g_app = nullptr;
}

void CWinApp::SetCommandLine(int argc, char** argv)
{
    const CString path = ProgramPath(argc > 0 && argv[0] ? argv[0] : "");
    const int slash = path.ReverseFind('/');
    // For /opt/demo/edit.bin the name is edit.bin and the help file /opt/demo/edit.hlp. Without a
    // slash ReverseFind gives -1, so Mid(0) takes the whole path.
    CString name = path.Mid(slash + 1);
    m_strExeName = name;
    m_pszExeName = m_strExeName;
    const int dot = name.ReverseFind('.');
    // The test dot > 0 keeps a name such as .edit whole instead of cutting it to nothing.
    m_strHelpFilePath = path.Left(slash + 1) + (dot > 0 ? name.Left(dot) : name) + ".hlp";
    m_pszHelpFilePath = m_strHelpFilePath;
    if (!m_pszAppName) {
        m_strAppName = m_strExeName;
        m_pszAppName = m_strAppName;
    }
    m_arguments.clear();
    m_strCmdLine.Empty();
    for (int i = 1; i < argc; ++i) {
        m_arguments.push_back(argv[i]);
        if (i > 1)
            m_strCmdLine += ' ';
        m_strCmdLine += argv[i];
    }
    // Set only now, as appending can move the string's buffer. The joined text loses the borders
    // between arguments: one argument with a space looks like two here, while m_arguments keeps it
    // as one.
    m_lpCmdLine = m_strCmdLine;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    CUiBackend* backend = AfxGetBackend();
    if (backend)
        backend->RunEventLoop();
    return ExitHoldingSettings();
}

// What the exit saves (the recent files among it) reaches the settings
// store in one write.
int CWinApp::ExitHoldingSettings()
{
    CRegistry& settings = CRegistry::GetUser();
    settings.HoldWrites();
    const int result = ExitInstance();
    settings.WriteHeld();
    return result;
}

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    return 0;
}

// --- profile ----------------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_pszRegistryKey = m_strRegistryKey;
    m_pszProfileName = m_pszAppName;
}

CString CWinApp::ProfileKey(LPCTSTR lpszSection) const
{
    // With the registry key Demo, the application name Edit and the section View this gives
    // Software\Demo\Edit\View.
    CString key = "Software\\";
    key += m_strRegistryKey.IsEmpty() ? CString("Local AppWizard-Generated Applications") : m_strRegistryKey;
    key += '\\';
    key += m_pszAppName ? m_pszAppName : "";
    key += '\\';
    key += lpszSection ? lpszSection : "";
    return key;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // The cap matches the eight menu ids in the message map: a request for 12 gives 8.
    const UINT size = nMaxMRU > kMaxRecentFiles ? kMaxRecentFiles : nMaxMRU;
    m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, "Recent File List", "File%d", int(size));
    m_pRecentFileList->ReadList();
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    DWORD value = 0;
    // Negative numbers survive as bits: -1 written by WriteProfileInt comes back as 4294967295,
    // which is -1 again once cast to int.
    if (CRegistry::GetUser().GetDWORD(ProfileKey(lpszSection), lpszEntry, value))
        return value;
    return UINT(nDefault);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    CString value;
    if (CRegistry::GetUser().GetString(ProfileKey(lpszSection), lpszEntry, value))
        return value;
    return lpszDefault ? CString(lpszDefault) : CString();
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return CRegistry::GetUser().SetDWORD(ProfileKey(lpszSection), lpszEntry, DWORD(nValue));
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    // An empty text removes the entry, so a later GetProfileString returns its caller's default,
    // not an empty string.
    if (!lpszValue || !*lpszValue) {
        CRegistry::GetUser().DeleteValue(ProfileKey(lpszSection), lpszEntry);
        return TRUE;
    }
    return CRegistry::GetUser().SetString(ProfileKey(lpszSection), lpszEntry, lpszValue);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnAppExit()
{
    // The exit command only asks the main window to close, so the window's own WM_CLOSE handling
    // decides what follows.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    app->SetCommandLine(argc, argv);
    // The start's settings (the shell keys rewritten, the lists read) wait
    // in memory: the first window does not wait for the store's writes.
    CRegistry::GetUser().HoldWrites();
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitHoldingSettings();
    }
    CRegistry::GetUser().ReleaseWrites();
    return app->Run();
}
