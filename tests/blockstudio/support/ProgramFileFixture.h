#pragma once
// A program directory with two small model tables, the real resource
// library, and documents with their first view made and saved or loaded
// through the document's own serialisation, as the framework does it.
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "FileBytes.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A document and its one view.
struct Program {
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::unique_ptr<CTamblePCDoc> doc;
    CTamblePCView* view;
};

class ProgramFileFixture : public ::testing::Test {
public:
    // The head of a file up to the diagram sections (rows 1 to 12), with the
    // settings of a new view, model 0 and station 1.
    static FileBytes NewFileHead(const std::string& header);
    // Rows 17 to 22 of a new view's settings, no table records.
    static void AppendNewTitleAndTableRows(FileBytes& file);
    // Rows 23 to 28 of a new view's settings with model family 0.
    static void AppendNewTail(FileBytes& file);

protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the program's file and returns its bytes.
    std::string Save(Program& program);
    // Reads the bytes as a program file into the program; FALSE when the
    // archive refused the file (the message is kept in m_strError).
    BOOL Load(Program& program, const std::string& bytes);
    void WriteBytes(const CString& path, const std::string& bytes) const;
    std::string ReadBytes(const CString& path) const;
    void RemoveModelFile(const char* name) const;

    CHeadlessBackend m_backend;
    CResourceLibrary m_library;
    CResourceLibrary* m_pPreviousLibrary = nullptr;
    CString m_strDir;
    CString m_strError;
    int m_nSavedBlockLimit = 0;
};
