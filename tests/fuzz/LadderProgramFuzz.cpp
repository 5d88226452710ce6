// RungStudio's program file, in the current format and the old one with its
// conversion, opened as the document opens a file: refused with a message,
// or read into a program that saves, and that saved file opens again and
// saves to the same bytes.
#include "support/FuzzSupport.h"

#include "dialogs/CLadderMessageDlg.h"
#include "document/CLadderAppState.h"
#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"
#include "ui/CWnd.h"
#include "ui/docview/CWinApp.h"

#include <memory>
#include <string>

namespace {

struct FuzzApp : CWinApp, CLadderAppState {};
struct FuzzFrame : CWnd, CLadderStatusPanes {
    void SetStatusText(int, CString) override {}
    void SetPaneTextDirect(int, const CString&) override {}
};

// A document and its first view, which goes with it.
struct Program : CQM5LADDERDoc {
    Program()
    {
        m_bAutoDelete = FALSE;
        AddView(new CQM5LADDERView);
    }
    ~Program() override
    {
        POSITION position = GetFirstViewPosition();
        if (position)
            delete GetNextView(position);
    }
};

// The program's file as the document writes it, without the program check
// that Save runs first (a program with errors is read, but not saved).
std::string Save(Program& program, const char* name)
{
    const CString path = (fuzz::ScratchDir() + "/" + name).c_str();
    fuzz::Expect(program.CDocument::OnSaveDocument(path), "a program read whole is written");
    return fuzz::ReadFileBytes(path);
}

void SetUpOnce()
{
    static CResourceLibrary library;
    static FuzzApp app;
    static FuzzFrame frame;
    if (library.IsLoaded())
        return;
    fuzz::Expect(library.Load(SUITE_BIN_DIR "/RungStudiodll"), "the resource library loads");
    CResourceLibrary::SetCurrent(&library);
    g_strProgramDir = SUITE_BIN_DIR;
    app.m_pMainWnd = &frame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    CHeadlessBackend backend;
    int messages = 0;
    backend.SetMessageBoxAnswer([&messages](const CString&, UINT) {
        ++messages;
        return IDOK;
    });
    backend.OnDialog(CLadderMessageDlg::IDD, [&messages](CDialog&) { ++messages; });
    {
        Program opened;
        if (!opened.OnOpenDocument(fuzz::WriteScratchFile("program.rng", data, size))) {
            fuzz::Expect(messages > 0, "a refusal says why");
        } else {
            const std::string saved = Save(opened, "saved.rng");
            Program again;
            fuzz::Expect(again.OnOpenDocument((fuzz::ScratchDir() + "/saved.rng").c_str()), "a saved program opens");
            fuzz::Expect(Save(again, "again.rng") == saved, "a saved program opens to the same program");
        }
    }
    // The row format is program-wide: each input starts from the 4-cell layout.
    static CQM5LADDERView formatKeeper;
    formatKeeper.SetProgramFormat();
    return 0;
}
