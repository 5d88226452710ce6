#pragma once
// A BlockStudio program file written before the program starts, through the
// program's own document as Save writes it, with the diagram `fill` puts on
// its view.
#include "app/AppGlobals.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "core/CArchive.h"
#include "core/CFile.h"
#include "core/CResourceLibrary.h"

#include <functional>
#include <string>

// FALSE when the resource library could not be loaded or the file not
// written.
inline bool WriteBlockProgramFile(const std::string& path, const std::function<void(CTamblePCView&)>& fill)
{
    CResourceLibrary library;
    if (!library.Load(SUITE_BIN_DIR "/FBDsrc"))
        return false;
    CResourceLibrary::SetCurrent(&library);
    g_strProgramDir = SUITE_BIN_DIR;
    g_strResourceDll = kResourceLibraryFull;
    bool written = false;
    {
        CTamblePCDoc document;
        document.m_bAutoDelete = FALSE;
        auto* view = new CTamblePCView;
        document.AddView(view);
        fill(*view);
        CFile file;
        if (file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite)) {
            CArchive archive(&file, CArchive::store);
            document.Serialize(archive);
            archive.Close();
            file.Close();
            written = true;
        }
        document.RemoveView(view);
        delete view;
    }
    CResourceLibrary::SetCurrent(nullptr);
    return written;
}
