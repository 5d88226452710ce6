#pragma once
// A ladder program file for a smoke test to open, written as the editor
// writes it: the test fills a new document and its view (model, cells,
// element records), the usage tables are rebuilt and the file is saved.
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "core/CResourceLibrary.h"

#include <cstring>
#include <string>

// Four bytes of a cell of a program row.
inline void PutCell(CQM5LADDERView* view, int row, int cell, const char* bytes)
{
    const int width = view->m_nRowFormat == 0 ? 16 : 24;
    std::memcpy(view->m_Text + row * width + cell * 4, bytes, 4);
}

// A 4-cell rung: `contact` in the first cell, wires, `coil` in the last.
inline void PutRung(CQM5LADDERView* view, int row, const char* contact, const char* coil)
{
    PutCell(view, row, 0, contact);
    PutCell(view, row, 1, "----");
    PutCell(view, row, 2, "----");
    PutCell(view, row, 3, coil);
}

// FALSE when the resource library or the file could not be had.
template <class Fill>
bool WriteLadderProgramFile(const std::string& path, Fill fill)
{
    CResourceLibrary library;
    if (!library.Load(SUITE_BIN_DIR "/RungStudiodll"))
        return false;
    CResourceLibrary::SetCurrent(&library);
    g_strProgramDir = SUITE_BIN_DIR;
    bool written = false;
    {
        CQM5LADDERDoc doc;
        doc.m_bAutoDelete = FALSE;
        auto* view = new CQM5LADDERView;
        doc.AddView(view);
        fill(doc, view);
        view->RebuildAddressUsage();
        view->RebuildUsageTables();
        written = doc.WriteProgramFile(path.c_str());
        doc.RemoveView(view);
        delete view;
    }
    CResourceLibrary::SetCurrent(nullptr);
    return written;
}

// Opens the file as the editor opens it and hands the document and its
// view to `inspect`; FALSE when the resource library or the file could not
// be had.
template <class Inspect>
bool ReadLadderProgramFile(const std::string& path, Inspect inspect)
{
    CResourceLibrary library;
    if (!library.Load(SUITE_BIN_DIR "/RungStudiodll"))
        return false;
    CResourceLibrary::SetCurrent(&library);
    g_strProgramDir = SUITE_BIN_DIR;
    bool read = false;
    {
        CQM5LADDERDoc doc;
        doc.m_bAutoDelete = FALSE;
        auto* view = new CQM5LADDERView;
        doc.AddView(view);
        read = doc.OnOpenDocument(path.c_str());
        if (read)
            inspect(doc, view);
        doc.RemoveView(view);
        delete view;
    }
    CResourceLibrary::SetCurrent(nullptr);
    return read;
}
