#include "blockstudio/support/AppFixture.h"

#include "app/AppGlobals.h"
#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"
#include "diagram/Globals.h"

#include "ui/docview/CDocument.h"
#include "ui/docview/CMultiDocTemplate.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Each test program keeps its settings in a directory of its own, removed
// when it ends: tests running at once write the same keys with their own
// values.
CString g_strConfigDir;

void RemoveConfigDir()
{
    const std::string command = "rm -rf '" + std::string(g_strConfigDir.c_str()) + "'";
    if (std::system(command.c_str()) != 0)
        std::perror("removing the test settings");
}

const bool g_privateSettings = [] {
    char pattern[] = "/tmp/blockstudio-app-config-XXXXXX";
    if (!mkdtemp(pattern))
        return false;
    g_strConfigDir = pattern;
    setenv("XDG_CONFIG_HOME", pattern, 1);
    std::atexit(RemoveConfigDir);
    return true;
}();

void Link(const CString& target, const CString& link)
{
    ASSERT_EQ(symlink(target, link), 0) << link.c_str();
}
} // namespace

void AppFixture::SetUp()
{
    char pattern[] = "/tmp/blockstudio-app-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_strDir = pattern;
    m_strProgramDir = m_strDir + "/bin";
    m_strTempDir = m_strDir + "/run";
    ASSERT_EQ(mkdir(m_strTempDir, 0700), 0);
    // Each test has a private temporary directory of its own.
    setenv("XDG_RUNTIME_DIR", m_strTempDir, 1);
    char* argv[] = {const_cast<char*>("BlockStudio")};
    m_app.SetCommandLine(1, argv);
    m_backend.OnDialog(CMessageDlg::IDD, [this](CDialog& dialog) {
        m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
        m_captions.push_back(dialog.GetWindowText());
    });
}

void AppFixture::TearDown()
{
    if (m_app.m_pMainWnd && m_app.m_pMainWnd->m_hWnd)
        m_app.m_pMainWnd->DestroyWindow();
    if (m_bStarted)
        m_app.ExitInstance();
    const std::string command = "rm -rf '" + std::string(m_strDir.c_str()) + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

void AppFixture::MakeProgramDir(bool withFontFile, bool withModelFiles)
{
    ASSERT_EQ(mkdir(m_strProgramDir, 0700), 0);
    Link(SUITE_BIN_DIR "/FBDsrc", m_strProgramDir + "/FBDsrc");
    if (withFontFile)
        Link(SUITE_BIN_DIR "/CHS16.FON", m_strProgramDir + "/CHS16.FON");
    if (withModelFiles) {
        // The suite's model files when the build made them, else stand-ins
        // that are merely present.
        for (const char* name : {"/TAMBLE.spe", "/TAMBLE.typ"}) {
            const CString shipped = CString(SUITE_BIN_DIR) + name;
            if (access(shipped, R_OK) == 0)
                Link(shipped, m_strProgramDir + name);
            else
                std::ofstream(m_strProgramDir + name) << "\n";
        }
    }
}

BOOL AppFixture::Start(bool withFontFile, bool withModelFiles)
{
    MakeProgramDir(withFontFile, withModelFiles);
    // The program directory is the one of the program's path.
    m_strHelpPath = m_strProgramDir + "/BlockStudio.hlp";
    m_app.m_pszHelpFilePath = m_strHelpPath;
    m_bStarted = true;
    return m_app.InitInstance();
}

CString AppFixture::WriteFile(const char* name, const char* text) const
{
    const CString path = m_strDir + "/" + name;
    std::ofstream(path.c_str()) << text;
    return path;
}

// A program on the first model, as after linking to a relay: no Select
// Model question.
CTamblePCView* AppFixture::NewProgram()
{
    g_bDirectNew = TRUE;
    CDocument* document = g_pDocTemplate->OpenDocumentFile(nullptr);
    g_bDirectNew = FALSE;
    if (!document)
        return nullptr;
    POSITION position = document->GetFirstViewPosition();
    return dynamic_cast<CTamblePCView*>(document->GetNextView(position));
}

CString AppFixture::MakeProgramFile(const char* name)
{
    const CString path = m_strDir + "/" + name;
    CTamblePCView* view = NewProgram();
    EXPECT_NE(view, nullptr);
    if (!view)
        return path;
    CDocument* document = view->GetDocument();
    // A document that writes no program file yet opens any file.
    if (!document->OnSaveDocument(path))
        std::ofstream(path.c_str()) << "";
    document->OnCloseDocument();
    return path;
}
