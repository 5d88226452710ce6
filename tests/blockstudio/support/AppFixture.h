#pragma once
// BlockStudio's application started on the headless backend from a program
// directory of the test's own (the real resource library and font file
// linked in, model files on request), with a private temporary directory
// for the hand-over file.
#include "app/CMainFrame.h"
#include "app/CTamblePCApp.h"
#include "view/CTamblePCView.h"

#include "backend/headless/CHeadlessBackend.h"

#include <gtest/gtest.h>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the program directory; the font file only when asked.
    void MakeProgramDir(bool withFontFile, bool withModelFiles);
    // MakeProgramDir, then the application's start-up.
    BOOL Start(bool withFontFile = true, bool withModelFiles = true);
    // Writes a file of the given text into the test's directory.
    CString WriteFile(const char* name, const char* text) const;
    // A new empty program through the document template.
    CTamblePCView* NewProgram();
    // A program file of a new empty program in the test's directory.
    CString MakeProgramFile(const char* name);
    CMainFrame* Main() const { return GetMainFrame(); }
    // Texts of the message dialogs (template 776) shown so far.
    std::vector<CString> MessageTexts() const { return m_messages; }

    CHeadlessBackend m_backend;
    CTamblePCApp m_app;
    CString m_strDir;          // the test's scratch directory
    CString m_strProgramDir;   // the program directory inside it
    CString m_strTempDir;      // the user's private temporary directory
    CString m_strHelpPath;
    std::vector<CString> m_messages;
    std::vector<CString> m_captions;
    bool m_bStarted = false;
};
