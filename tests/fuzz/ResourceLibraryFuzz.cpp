// The resource library reader: the file is loaded whole or refused, and
// every template and string a program takes from a loaded one parses or is
// refused without reading past its bytes.
#include "support/FuzzSupport.h"

#include "core/CResourceLibrary.h"
#include "core/ResAcceleratorTable.h"
#include "core/ResDialogTemplate.h"
#include "core/ResMenuTemplate.h"
#include "core/ResToolbar.h"

namespace {

// The ids the corpus's libraries use, and what the fuzzer makes of them
// nearby: templates from 100 to 320, strings in the first blocks and one of
// the programs' own. A walk over every id only slows every run.
constexpr unsigned kFirstTemplateId = 100;
constexpr unsigned kLastTemplateId = 320;
constexpr unsigned kLastLowString = 48;
constexpr unsigned kProgramStrings[] = {62100, 62104, 62111};

void ParseAsItsType(WORD type, const std::vector<BYTE>& data)
{
    switch (type) {
    case RT_MENU: ResMenuTemplate().Parse(data); break;
    case RT_DIALOG: ResDialogTemplate().Parse(data); break;
    case RT_ACCELERATOR: ResAcceleratorTable().Parse(data); break;
    case RT_TOOLBAR: ResToolbar().Parse(data); break;
    default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CResourceLibrary library;
    if (!library.Load(fuzz::WriteScratchFile("library.res", data, size))) {
        fuzz::Expect(!library.IsLoaded() && !library.Find(RT_STRING, 1), "a refused library is empty");
        return 0;
    }
    for (WORD type : {RT_MENU, RT_DIALOG, RT_ACCELERATOR, RT_TOOLBAR}) {
        for (unsigned id = kFirstTemplateId; id <= kLastTemplateId; ++id) {
            if (const std::vector<BYTE>* resource = library.Find(type, WORD(id)))
                ParseAsItsType(type, *resource);
        }
    }
    CString text;
    for (UINT id = 0; id <= kLastLowString; ++id)
        library.LoadString(id, text);
    for (UINT id : kProgramStrings)
        library.LoadString(id, text);
    return 0;
}
