#pragma once
// A program directory of the test's own with model files (the suite's own
// or ones a test writes), RungStudio's resource library, the headless
// backend, an application state, a status bar that records its panes, and
// a ladder document with its first view.
#include "document/CLadderAppState.h"
#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"
#include "ui/CWnd.h"
#include "ui/docview/CWinApp.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// One model type record with every count 0 but the input count.
std::string LadderTypeRecord(const std::string& name, int inputs = 6);
// A description file of `total` models with eleven short lines each.
std::string LadderDescriptions(int total);

class LadderDocFixture : public ::testing::Test {
public:
    struct TestApp : CWinApp, CLadderAppState {};
    struct TestFrame : CWnd, CLadderStatusPanes {
        void SetStatusText(int pane, CString value) override { panes[pane] = value; }
        void SetPaneTextDirect(int pane, const CString& value) override { panes[pane] = value; }
        std::map<int, CString> panes;
    };
    // A document that deletes its view with it.
    struct OwnedDoc : CQM5LADDERDoc {
        ~OwnedDoc() override;
    };

protected:
    void SetUp() override;
    void TearDown() override;

    void WriteFile(const char* name, const std::string& bytes) const;
    std::string ReadFile(const CString& path) const;
    void UseSuiteModelFiles() const;
    // A document of the model files and its first view; the test owns both.
    void MakeDocument();
    // Writes the program and returns the file's bytes (empty when the save
    // failed).
    std::string Save();
    // Reads the bytes into a new document; FALSE when the open failed.
    BOOL Load(const std::string& bytes);

    CHeadlessBackend m_backend;
    CResourceLibrary m_library;
    CResourceLibrary* m_pPreviousLibrary = nullptr;
    TestApp m_app;
    TestFrame m_frame;
    CString m_strDir;
    std::vector<CString> m_messages;
    std::unique_ptr<OwnedDoc> m_doc;
    CQM5LADDERView* m_view = nullptr;
};
