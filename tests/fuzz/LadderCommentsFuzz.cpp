// RungStudio's operand comment store, as the program file carries it: read
// whole or refused with the archive's exception while the store keeps what
// it held; a store read whole saves and reads back to the same bytes.
#include "support/FuzzSupport.h"

#include "comments/CElemNote.h"

#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "core/CFile.h"

#include <string>

namespace {

std::string Save(const CElemNote& notes, const char* name)
{
    const CString path = (fuzz::ScratchDir() + "/" + name).c_str();
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive archive(&file, CArchive::store);
        notes.SaveToArchive(archive);
        archive.Close();
        file.Close();
    }
    return fuzz::ReadFileBytes(path);
}

bool Load(CElemNote& notes, const CString& path)
{
    try {
        CFile file(path, CFile::modeRead);
        CArchive archive(&file, CArchive::load);
        notes.LoadFromArchive(archive);
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CElemNote notes;
    notes.AddList(4)->SetText(2, "Pump");
    if (!Load(notes, fuzz::WriteScratchFile("notes.bin", data, size))) {
        fuzz::Expect(notes.m_lists.size() == 1 && notes.GetComment("Q03") == "Pump",
                     "a refused store keeps what it held");
        return 0;
    }
    const std::string saved = Save(notes, "saved.bin");
    CElemNote again;
    fuzz::Expect(Load(again, (fuzz::ScratchDir() + "/saved.bin").c_str()), "a saved store reads");
    fuzz::Expect(Save(again, "again.bin") == saved, "a saved store reads back the same");
    return 0;
}
