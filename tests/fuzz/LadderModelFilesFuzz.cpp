// RungStudio's model files: the first byte says which of the two files the
// rest of the input is (even: the type file, odd: the description file);
// the other one is the suite's own. The names read are as many as the
// description file gives, each one short enough for the files, or the
// files are refused.
#include "support/FuzzSupport.h"

#include "document/LadderGlobals.h"
#include "document/LadderModelFiles.h"
#include "models/ModelFileReader.h"

#include "core/CResourceLibrary.h"

#include <fstream>
#include <vector>

namespace {

void UseSuiteFileUnlessGiven(const char* name, const CString& given)
{
    if (!given.IsEmpty())
        return;
    std::ifstream source(std::string(SUITE_BIN_DIR "/") + name, std::ios::binary);
    std::ofstream(fuzz::ScratchDir() + "/" + name, std::ios::binary | std::ios::trunc) << source.rdbuf();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CResourceLibrary library;
    static const BOOL loaded = library.Load(SUITE_BIN_DIR "/RungStudiodll");
    (void)loaded;
    CResourceLibrary::SetCurrent(&library);
    g_strProgramDir = fuzz::ScratchDir().c_str();
    if (size == 0)
        return 0;
    const bool description = data[0] % 2 != 0;
    const CString given = fuzz::WriteScratchFile(description ? "TAMBLE.spe" : "TAMBLE.typ", data + 1, size - 1);
    UseSuiteFileUnlessGiven("TAMBLE.spe", description ? given : CString());
    UseSuiteFileUnlessGiven("TAMBLE.typ", description ? CString() : given);

    std::vector<CString> names;
    if (!ReadLadderModelNames(LadderModelTypePath(0), names))
        return 0;
    fuzz::Expect(!names.empty() && names.size() <= size_t(kMaxModels), "as many names as models");
    for (const CString& name : names)
        fuzz::Expect(!name.IsEmpty() && name.GetLength() <= kMaxModelNameLength, "names the files allow");
    return 0;
}
