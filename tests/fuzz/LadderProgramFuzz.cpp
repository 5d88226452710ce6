// RungStudio's program file, in the current format and the old one with its
// conversion, opened as the document opens a file: refused with a message,
// or read into a program that saves, and that saved file opens again and
// saves to the same bytes.
#include "support/LadderFuzzProgram.h"

#include "dialogs/CLadderMessageDlg.h"

#include "backend/headless/CHeadlessBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpLadderOnce();
    CHeadlessBackend backend;
    int messages = 0;
    backend.SetMessageBoxAnswer([&messages](const CString&, UINT) {
        ++messages;
        return IDOK;
    });
    backend.OnDialog(CLadderMessageDlg::IDD, [&messages](CDialog&) { ++messages; });
    {
        fuzz::LadderFuzzProgram opened;
        if (!opened.OnOpenDocument(fuzz::WriteScratchFile("program.rng", data, size))) {
            fuzz::Expect(messages > 0, "a refusal says why");
        } else {
            const std::string saved = opened.Save("saved.rng");
            fuzz::LadderFuzzProgram again;
            fuzz::Expect(again.OnOpenDocument((fuzz::ScratchDir() + "/saved.rng").c_str()), "a saved program opens");
            fuzz::Expect(again.Save("again.rng") == saved, "a saved program opens to the same program");
        }
    }
    return 0;
}
