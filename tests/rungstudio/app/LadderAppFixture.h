/*
 * Runs the application on a headless backend in a fresh directory under /tmp and records what it
 * shows. SetUp only prepares directories, environment and dialog answers; a test must call Start,
 * which fills the program directory and runs InitInstance, before it uses Command or Main. Message
 * dialogs collect in m_messages and message boxes in m_boxes, where m_nBoxAnswer is the reply.
 * TearDown then removes the window, the application and the directory, in that order.
 */
#pragma once
// RungStudio's application started on the headless backend from a program
// directory of the test's own (the real resource library, font file and
// model files linked in, on request), with a private temporary directory
// for the hand-over file and a settings directory of the test program's
// own.
#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "dialogs/CLadderSelectModelDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/headless/CHeadlessBackend.h"
#include "dialogs/CLadderMessageDlg.h"
#include "ui/controls/CComboBox.h"
#include "ui/docview/CMDIChildWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

class LadderAppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp puts the real name in place of the X's.
        char pattern[] = "/tmp/rungstudio-app-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_strDir = pattern;
        // Only named here; MakeProgramDir creates it when Start is called.
        m_strProgramDir = m_strDir + "/bin";
        m_strTempDir = m_strDir + "/run";
        ASSERT_EQ(mkdir(m_strTempDir, 0700), 0);
        ASSERT_EQ(mkdir(m_strDir + "/config", 0700), 0);
        // Set before InitInstance can run, so the application finds the test's directories and not
        // the user's.
        setenv("XDG_RUNTIME_DIR", m_strTempDir, 1);
        setenv("XDG_CONFIG_HOME", m_strDir + "/config", 1);
        char* argv[] = {const_cast<char*>("RungStudio")};
        m_app.SetCommandLine(1, argv);
        m_backend.OnDialog(CLadderMessageDlg::IDD, [this](CDialog& dialog) {
            m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
        });
        m_backend.SetMessageBoxAnswer([this](const CString& text, UINT) {
            m_boxes.push_back(text);
            return m_nBoxAnswer;
        });
    }
    void TearDown() override
    {
        // A test that has closed the main window itself clears m_pMainWnd, and this step is
        // skipped.
        if (m_app.m_pMainWnd && m_app.m_pMainWnd->m_hWnd)
            m_app.m_pMainWnd->DestroyWindow();
        // Also runs after a failed start, since Start sets the flag before it calls InitInstance.
        if (m_bStarted)
            m_app.ExitInstance();
        const std::string command = "rm -rf '" + std::string(m_strDir.c_str()) + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    void MakeProgramDir(bool withLibrary, bool withFont)
    {
        ASSERT_EQ(mkdir(m_strProgramDir, 0700), 0);
        if (withLibrary)
            Link("RungStudiodll");
        if (withFont)
            Link("CHS16.FON");
        // The model files are copied, not linked, so a test cannot change the originals through
        // them.
        for (const char* name : {"TAMBLE.spe", "TAMBLE.typ", "TAMBLE2.typ"}) {
            std::ifstream source(std::string(SUITE_SOURCE_DIR "/resources/models/") + name, std::ios::binary);
            std::ofstream(std::string(m_strProgramDir.c_str()) + "/" + name, std::ios::binary) << source.rdbuf();
        }
    }
    void Link(const char* name) const
    {
        ASSERT_EQ(symlink(CString(SUITE_BIN_DIR "/") + name, m_strProgramDir + "/" + name), 0) << name;
    }
    // May be called once a test, as creating the program directory a second time fails. Passing
    // false leaves out the library or the font, to test a start without it.
    BOOL Start(bool withLibrary = true, bool withFont = true)
    {
        MakeProgramDir(withLibrary, withFont);
        // Kept in a member because the application is given a pointer to the characters and uses
        // it after Start has returned.
        m_strHelpPath = m_strProgramDir + "/RungStudio.hlp";
        m_app.m_pszHelpFilePath = m_strHelpPath;
        m_bStarted = true;
        return m_app.InitInstance();
    }
    CString WriteFile(const char* name, const std::string& bytes) const
    {
        const CString path = m_strDir + "/" + name;
        std::ofstream(path.c_str(), std::ios::binary) << bytes;
        return path;
    }
    // Answers Select Model with the model, capacity and expansion count.
    void AnswerSelectModel(int model, int capacity = 0, int expansions = 0)
    {
        // The numbers are captured by value, as the dialog comes up after this method has
        // returned.
        m_backend.OnDialog(CLadderSelectModelDlg::IDD, [=](CDialog& dialog) {
            ++m_nSelectModels;
            static_cast<CComboBox&>(*dialog.GetDlgItem(1001)).SetCurSel(model);
            static_cast<CComboBox&>(*dialog.GetDlgItem(1310)).SetCurSel(capacity);
            static_cast<CComboBox&>(*dialog.GetDlgItem(1209)).SetCurSel(expansions);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
    }
    void Command(UINT id) { m_app.m_pMainWnd->SendMessage(WM_COMMAND, id, 0); }
    // File New through the command, answering Select Model.
    CQM5LADDERView* NewProgram(int capacity = 0)
    {
        // The handler must be in place before the command, which brings up Select Model while it
        // runs.
        AnswerSelectModel(2, capacity);
        Command(57600);
        return Main()->GetActiveLadderView();
    }
    // A saved program file of a new program.
    CString MakeProgramFile(const char* name)
    {
        // Saves the open program if there is one, and otherwise makes one first. Either way a
        // program is left open afterwards.
        CQM5LADDERView* view = Main()->GetActiveLadderView();
        if (!view)
            view = NewProgram();
        const CString path = m_strDir + "/" + name;
        EXPECT_TRUE(view->GetDocument()->WriteProgramFile(path));
        return path;
    }
    // Null when there is no main window, so a test can also use it to see that the frame is gone.
    CMainFrame* Main() const { return dynamic_cast<CMainFrame*>(m_app.m_pMainWnd); }
    CString Pane(int pane) const { return Main()->m_wndStatusBar.GetPaneText(pane); }

    // Declared before m_app so that it is built first and destroyed last.
    CHeadlessBackend m_backend;
    CQM5LADDERApp m_app;
    CString m_strDir;
    CString m_strProgramDir;
    CString m_strTempDir;
    CString m_strHelpPath;
    std::vector<CString> m_messages;
    std::vector<CString> m_boxes;
    // Read each time a box comes up, so a test can change the answer between two commands.
    int m_nBoxAnswer = IDOK;
    int m_nSelectModels = 0;
    bool m_bStarted = false;
};
