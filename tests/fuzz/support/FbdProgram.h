#pragma once
// What BlockStudio's fuzz targets share (only targets that link BlockStudio
// include it): a document and its one view, and the resource library the
// program's blocks read, loaded once per process.
#include "support/FuzzSupport.h"

#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "core/CResourceLibrary.h"

#include <memory>

namespace fuzz {

// A document and its one view, as the framework makes them.
struct FbdProgram {
    FbdProgram() : doc(new CTamblePCDoc), view(new CTamblePCView)
    {
        doc->m_bAutoDelete = FALSE;
        doc->AddView(view);
    }
    ~FbdProgram() { delete view; }
    FbdProgram(const FbdProgram&) = delete;
    FbdProgram& operator=(const FbdProgram&) = delete;

    std::unique_ptr<CTamblePCDoc> doc;
    CTamblePCView* view;
};

inline void SetUpFbdResourcesOnce()
{
    static CResourceLibrary library;
    if (library.IsLoaded())
        return;
    Expect(library.Load(SUITE_BIN_DIR "/FBDsrc"), "the resource library loads");
    CResourceLibrary::SetCurrent(&library);
    g_strProgramDir = SUITE_BIN_DIR;
    g_strResourceDll = kResourceLibraryFull;
}

}  // namespace fuzz
