/*
 * Opens the resource library and the LCD font; both are handed to the caller.
 */
#include "startup/ProgramFiles.h"

#include "core/CFile.h"
#include "ui/Afx.h"

namespace {
const char kFontFileName[] = "/CHS16.FON";
} // namespace

std::unique_ptr<CResourceLibrary> LoadProgramResources(const CString& path)
{
    auto library = std::make_unique<CResourceLibrary>();
    if (!library->Load(path))
        return nullptr;
    // Only a plain pointer is registered, so the caller must keep the returned library alive as
    // long as resources are taken from it.
    AfxSetResourceHandle(library.get());
    return library;
}

CFile* OpenLcdFontFile(const CString& programDir)
{
    auto* file = new CFile;
    if (file->Open(programDir + kFontFileName, CFile::modeRead | CFile::shareDenyNone))
        return file;
    delete file;
    return nullptr;
}
