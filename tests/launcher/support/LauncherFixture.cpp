/*
 * Builds a throw-away world for each launcher test: a scratch directory with a program folder and
 * a private run folder, where the hand-over file is written. SetUp must come first, as it creates
 * the folders and installs the recording runner; Start then links the resource library and runs
 * InitInstance. While the launcher works, the runner and the file dialog answer note what they
 * see, and the tests read those records afterwards. TearDown undoes it in reverse and deletes the
 * directory.
 */
#include "LauncherFixture.h"

#include "support/PrivateSettings.h"

#include "ui/CFileDialog.h"
#include "ui/docview/CDocTemplate.h"
#include "ui/docview/CDocument.h"
#include "ui/detail/MessageQueue.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Initialised at namespace scope, so the call is made once for the whole test program and not for
// each test.
const bool g_privateSettings = UsePrivateSettingsDir("launcher-config");

// "(none)" keeps a missing file apart from an empty one, which gives an empty string. Binary mode
// keeps the "\r\n" endings exact.
std::string ReadBytes(const CString& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file)
        return "(none)";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
} // namespace

// The hand-over file is read at this moment because a later command may replace or remove it. The
// attempt is recorded even when m_bStarts makes it fail, so m_started and m_handOvers always have
// matching indexes.
BOOL CRecordingRunner::Start(const CString& programPath)
{
    m_started.push_back(programPath);
    const CString handOver = CString(getenv("XDG_RUNTIME_DIR")) + "/curfile.ini";
    m_handOvers.push_back(ReadBytes(handOver));
    return m_bStarts;
}

void CRecordingRunner::WaitForEnd()
{
    CWnd* main = AfxGetMainWnd();
    m_windowDuringWait.push_back(!main ? "none" : main->IsWindowVisible() ? "shown" : "hidden");
}

void LauncherFixture::SetUp()
{
    char pattern[] = "/tmp/launcher-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_strDir = pattern;
    m_strProgramDir = m_strDir + "/bin";
    m_strTempDir = m_strDir + "/run";
    ASSERT_EQ(mkdir(m_strTempDir, 0700), 0);
    ASSERT_EQ(mkdir(m_strProgramDir, 0700), 0);
    // The runner and HandOverPath look for the file in this same directory.
    setenv("XDG_RUNTIME_DIR", m_strTempDir, 1);
    CMessageQueue::Clear();
    AfxSetProgramRunner(&m_runner);
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
}

void LauncherFixture::TearDown()
{
    if (m_app.m_pMainWnd && m_app.m_pMainWnd->m_hWnd)
        m_app.m_pMainWnd->DestroyWindow();
    // m_bStarted is set before InitInstance runs, so ExitInstance is called even after a start-up
    // that failed.
    if (m_bStarted)
        m_app.ExitInstance();
    // The runner is a member of the fixture, so the global pointer must be dropped before the
    // fixture goes.
    AfxSetProgramRunner(nullptr);
    CMessageQueue::Clear();
    const std::string command = "rm -rf '" + std::string(m_strDir.c_str()) + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

BOOL LauncherFixture::Start(std::vector<const char*> arguments, bool withResources)
{
    if (withResources) {
        EXPECT_EQ(symlink(SUITE_BIN_DIR "/SuiteLauncher.res", m_strProgramDir + "/SuiteLauncher.res"), 0);
    }
    std::vector<char*> argv{const_cast<char*>("SuiteLauncher")};
    for (const char* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    m_app.SetCommandLine(int(argv.size()), argv.data());
    // The launcher's directory is the one of the program's path.
    m_strHelpPath = m_strProgramDir + "/SuiteLauncher.hlp";
    m_app.m_pszHelpFilePath = m_strHelpPath;
    m_bStarted = true;
    return m_app.InitInstance();
}

CQM5ClientView* LauncherFixture::View() const
{
    // Gives null when there is no main window or its active view is of another class.
    return Main() ? dynamic_cast<CQM5ClientView*>(Main()->GetActiveView()) : nullptr;
}

CString LauncherFixture::WriteFile(const char* name, const char* text) const
{
    const CString path = m_strDir + "/" + name;
    std::ofstream(path.c_str()) << text;
    return path;
}

std::string LauncherFixture::HandOverBytes() const
{
    return ReadBytes(HandOverPath());
}

std::vector<CString> LauncherFixture::MessageTexts() const
{
    std::vector<CString> texts;
    for (const auto& record : m_backend.GetMessageBoxes())
        texts.push_back(record.text);
    return texts;
}

void LauncherFixture::AnswerFileDialogsWith(const CString& path)
{
    m_backend.SetFileDialogAnswer([this, path](CFileDialog& dialog) {
        CString filters;
        for (const auto& [description, patterns] : dialog.GetFilters())
            filters += description + "|" + patterns + "|";
        // The filters are recorded before the path is looked at, so a cancelled dialog counts too.
        // One FBD filter gives "QEV FBD Files (*.tbk)|*.tbk|".
        m_offeredFilters.push_back(filters);
        if (path.IsEmpty())
            return FALSE;
        dialog.SetChosenPath(path);
        return TRUE;
    });
}
