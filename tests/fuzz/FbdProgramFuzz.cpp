// BlockStudio's program file, in the current layout and the old ones with
// their conversion (the header's version picks the layout): the bytes are
// read through the document's own serialisation, as opening a file does.
// The reader refuses the file with a message, or gives a program that
// saves, and that saved file loads again and saves to the same bytes. A
// program converted from an old layout keeps its screens' show flag as
// stored and skips the clock line fix-up, which the current layout's reader
// applies: its first save may change once on reopening, and from there on
// it holds.
#include "support/FbdProgram.h"

#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "core/CFile.h"
#include "core/CResourceLibrary.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The program's file, or nothing when the file refused it.
bool Load(fuzz::FbdProgram& program, const CString& path)
{
    CFile file;
    fuzz::Expect(file.Open(path, CFile::modeRead), "the scratch file opens");
    try {
        CArchive archive(&file, CArchive::load);
        program.doc->Serialize(archive);
    } catch (const CArchiveException& e) {
        fuzz::Expect(!e.GetErrorMessage().IsEmpty(), "a refusal says why");
        return false;
    }
    return true;
}

std::string Save(fuzz::FbdProgram& program, const char* name)
{
    const CString path = (fuzz::ScratchDir() + "/" + name).c_str();
    {
        CFile file;
        fuzz::Expect(file.Open(path, CFile::modeCreate | CFile::modeWrite), "the scratch file opens");
        CArchive archive(&file, CArchive::store);
        program.doc->Serialize(archive);
        archive.Close();
        file.Close();
    }
    return fuzz::ReadFileBytes(path);
}

// The program of the scratch file `from`, saved as `to`: its bytes.
std::string Reopened(const char* from, const char* to)
{
    fuzz::FbdProgram program;
    fuzz::Expect(Load(program, (fuzz::ScratchDir() + "/" + from).c_str()), "a saved program loads");
    return Save(program, to);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpFbdResourcesOnce();
    CHeadlessBackend backend;
    backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    const int blockLimit = g_nBlockLimit;
    {
        fuzz::FbdProgram opened;
        if (Load(opened, fuzz::WriteScratchFile("program.tbk", data, size))) {
            const std::string saved = Save(opened, "saved.tbk");
            // The writer's header text first, with its length byte: the input
            // was in the current layout when it starts the same.
            const size_t head = saved.empty() ? 0 : 1 + size_t(BYTE(saved[0]));
            const bool current = std::string(reinterpret_cast<const char*>(data), std::min(size, head))
                                 == saved.substr(0, head);
            const std::string again = Reopened("saved.tbk", "again.tbk");
            if (current)
                fuzz::Expect(again == saved, "a saved program loads to the same program");
            else
                fuzz::Expect(Reopened("again.tbk", "third.tbk") == again, "a saved program loads to the same program");
        }
    }
    g_nBlockLimit = blockLimit;
    return 0;
}
