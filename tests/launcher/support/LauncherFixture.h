#pragma once
// SuiteLauncher started on the headless backend from a program directory of
// the test's own (the real resource library linked in), with a private
// temporary directory for the hand-over file, private settings, and a
// stand-in for starting programs that records what would run.
#include "app/CMainFrame.h"
#include "app/CQM5ClientApp.h"
#include "view/CQM5ClientView.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/CProgramRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records the programs started and what the launcher looked like while it
// waited for them; starts fail on request.
class CRecordingRunner : public CProgramRunner {
public:
    BOOL Start(const CString& programPath) override;
    void WaitForEnd() override;

    BOOL m_bStarts = TRUE;
    std::vector<CString> m_started;
    // The hand-over file's bytes when each program was started.
    std::vector<std::string> m_handOvers;
    // Whether the main window was shown during each wait ("none" without one).
    std::vector<std::string> m_windowDuringWait;
};

class LauncherFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The start-up with the given arguments (after the program's name).
    BOOL Start(std::vector<const char*> arguments = {}, bool withResources = true);
    CMainFrame* Main() const { return static_cast<CMainFrame*>(m_app.m_pMainWnd); }
    CQM5ClientView* View() const;
    // A file of the given text in the test's directory.
    CString WriteFile(const char* name, const char* text = "") const;
    CString HandOverPath() const { return m_strTempDir + "/curfile.ini"; }
    // The hand-over file's bytes, or "(none)".
    std::string HandOverBytes() const;
    std::vector<CString> MessageTexts() const;
    // Answers the next file dialogs with this path (cancelled when empty),
    // keeping the filters each one offered.
    void AnswerFileDialogsWith(const CString& path);

    CHeadlessBackend m_backend;
    CRecordingRunner m_runner;
    CQM5ClientApp m_app;
    CString m_strDir;          // the test's scratch directory
    CString m_strProgramDir;   // the launcher's directory inside it
    CString m_strTempDir;      // the user's private temporary directory
    CString m_strHelpPath;
    std::vector<CString> m_offeredFilters;
    bool m_bStarted = false;
};
