#pragma once
// A BlockStudio program file written before the program starts, through the
// program's own document as Save writes it, with the diagram `fill` puts on
// its view; and a program file a run saved, read again as the program
// opens it.
#include "app/AppGlobals.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "core/CArchive.h"
#include "core/CFile.h"
#include "core/CResourceLibrary.h"

#include <functional>
#include <string>

// Runs `use` on a document of the program's own with its view, the
// program's resource library current as in the program; what `use` gives,
// false when the resource library could not be loaded.
inline bool WithBlockDocument(const std::function<bool(CTamblePCDoc&, CTamblePCView&)>& use)
{
    CResourceLibrary library;
    if (!library.Load(SUITE_BIN_DIR "/FBDsrc"))
        return false;
    CResourceLibrary::SetCurrent(&library);
    g_strProgramDir = SUITE_BIN_DIR;
    g_strResourceDll = kResourceLibraryFull;
    bool done = false;
    {
        CTamblePCDoc document;
        document.m_bAutoDelete = FALSE;
        auto* view = new CTamblePCView;
        document.AddView(view);
        done = use(document, *view);
        document.RemoveView(view);
        delete view;
    }
    CResourceLibrary::SetCurrent(nullptr);
    return done;
}

// FALSE when the resource library could not be loaded or the file not
// written.
inline bool WriteBlockProgramFile(const std::string& path, const std::function<void(CTamblePCView&)>& fill)
{
    return WithBlockDocument([&](CTamblePCDoc& document, CTamblePCView& view) {
        fill(view);
        CFile file;
        if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite))
            return false;
        CArchive archive(&file, CArchive::store);
        document.Serialize(archive);
        archive.Close();
        file.Close();
        return true;
    });
}

// Opens the file as the program opens it and hands its view to `inspect`;
// FALSE when the resource library could not be loaded or the file not read.
inline bool ReadBlockProgramFile(const std::string& path, const std::function<void(CTamblePCView&)>& inspect)
{
    return WithBlockDocument([&](CTamblePCDoc& document, CTamblePCView& view) {
        if (!document.OnOpenDocument(path.c_str()))
            return false;
        inspect(view);
        return true;
    });
}
