#pragma once
// A program directory of the test's own with model files (the suite's own
// or small ones a test writes), BlockStudio's resource library, the
// headless backend, and a document with its first view.
#include "app/AppGlobals.h"
#include "dialogs/CMessageDlg.h"
#include "app/CTamblePCApp.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "diagram/Globals.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One model type record with every count 0 except the ones given.
inline std::string TypeRecord(const char* name, const std::map<std::string, int>& counts)
{
    static const char* const keys[] = {"Input", "Analog input", "Output", "Marker", "N Marker", "X", "Y",
                                       "L", "H", "PWM", "Shift", "RTC", "Timer", "Counter",
                                       "Comparator Analog", "1KHz Input", "AS", "MD", "PID", "MX", "AR", "Z",
                                       "AT", "AQ", "DR"};
    std::string text = std::string("Mode=") + name + "\n";
    for (const char* key : keys) {
        const auto found = counts.find(key);
        text += std::string(key) + "=" + std::to_string(found == counts.end() ? 0 : found->second) + "\n";
    }
    return text;
}

// A description file of `total` models with eleven short lines each.
inline std::string Descriptions(int total)
{
    std::string text = "Total=" + std::to_string(total) + "\n";
    for (int model = 0; model < total; ++model)
        for (int line = 0; line < 11; ++line)
            text += "model " + std::to_string(model) + " line " + std::to_string(line) + "\n";
    return text;
}

class ModelDirFixture : public ::testing::Test {
public:
    // A document that deletes its view with it.
    struct OwnedDoc : CTamblePCDoc {
        ~OwnedDoc() override
        {
            POSITION position = GetFirstViewPosition();
            if (position)
                delete GetNextView(position);
        }
    };

protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc"));
        m_pPreviousLibrary = CResourceLibrary::GetCurrent();
        CResourceLibrary::SetCurrent(&m_library);
        char dir[] = "/tmp/modeldirXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_strDir = dir;
        g_strProgramDir = m_strDir;
        g_strResourceDll = kResourceLibraryFull;
        m_nSavedBlockLimit = g_nBlockLimit;
        m_backend.OnDialog(CMessageDlg::IDD, [this](CDialog& dialog) {
            m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
        });
    }
    void TearDown() override
    {
        m_view = nullptr;
        m_doc.reset();
        g_nBlockLimit = m_nSavedBlockLimit;
        g_pView = nullptr;
        CResourceLibrary::SetCurrent(m_pPreviousLibrary);
        const std::string command = "rm -rf '" + std::string(m_strDir.c_str()) + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    void WriteModelFile(const char* name, const std::string& text) const
    {
        std::ofstream(std::string(m_strDir.c_str()) + "/" + name, std::ios::binary) << text;
    }
    // The suite's own model files, as the build puts them beside the programs.
    void UseSuiteModelFiles() const
    {
        for (const char* name : {"TAMBLE.spe", "TAMBLE.typ", "TAMBLE2.typ"}) {
            std::ifstream source(std::string(SUITE_BIN_DIR "/") + name, std::ios::binary);
            ASSERT_TRUE(source.good()) << name;
            std::ofstream(std::string(m_strDir.c_str()) + "/" + name, std::ios::binary) << source.rdbuf();
        }
    }
    // A document of the model files and its first view; the test owns both.
    void MakeDocument()
    {
        m_doc = std::make_unique<OwnedDoc>();
        m_doc->m_bAutoDelete = FALSE;
        m_view = new CTamblePCView;
        m_doc->AddView(m_view);
    }
    // The document takes the table's model `index` as a new program does.
    void TakeModel(int index)
    {
        m_doc->m_nModelIndex = index;
        m_doc->TakeModelFromTable();
    }
    // Appends a block to the view's diagram; the view owns it.
    template <typename Block>
    Block* AddBlock(int type, const char* name)
    {
        Block* block = new Block;
        block->m_nType = type;
        block->m_strName = name;
        m_view->m_Items.m_items.push_back(block);
        m_view->m_Items.m_nCount++;
        return block;
    }
    const COperandFamily& Family(int family) const { return m_doc->m_pResourceTable->GetFamily(family); }

    CHeadlessBackend m_backend;
    CResourceLibrary m_library;
    CResourceLibrary* m_pPreviousLibrary = nullptr;
    CString m_strDir;
    int m_nSavedBlockLimit = 0;
    std::vector<CString> m_messages;
    std::unique_ptr<OwnedDoc> m_doc;
    CTamblePCView* m_view = nullptr;
};
