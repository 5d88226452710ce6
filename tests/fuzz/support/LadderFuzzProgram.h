#pragma once
// A ladder document with its first view, on the headless backend with
// RungStudio's resource library and the model files of the build: what the
// targets of the ladder editor's readers run in. A dialog the reader opens
// is cancelled, a message box answered OK.
#include "support/FuzzSupport.h"

#include "document/CLadderAppState.h"
#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "document/LadderGlobals.h"
#include "view/CQM5LADDERView.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"
#include "ui/CWnd.h"
#include "ui/docview/CWinApp.h"

#include <cstddef>
#include <new>
#include <string>

namespace fuzz {

struct LadderFuzzApp : CWinApp, CLadderAppState {};
struct LadderFuzzFrame : CWnd, CLadderStatusPanes {
    void SetStatusText(int, CString) override {}
    void SetPaneTextDirect(int, const CString&) override {}
};

// Loads the resource library and names the program folder, once a run.
inline void SetUpLadderOnce()
{
    static CResourceLibrary library;
    static LadderFuzzApp app;
    static LadderFuzzFrame frame;
    if (library.IsLoaded())
        return;
    Expect(library.Load(SUITE_BIN_DIR "/RungStudiodll"), "the resource library loads");
    CResourceLibrary::SetCurrent(&library);
    g_strProgramDir = SUITE_BIN_DIR;
    app.m_pMainWnd = &frame;
}

// The backend of one input: every dialog cancelled, every message box OK.
class QuietBackend : public CHeadlessBackend {
public:
    QuietBackend()
    {
        SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
        OnAnyDialog([](CDialog& dialog) { ClickButton(&dialog, IDCANCEL); });
    }
};

// The view is large (its grid and panel are fixed tables): its memory is
// kept between inputs, so an input does not map and fault in fresh pages,
// which took most of a run's time. Deleting through the base (a window's
// end) still comes back here.
struct PooledLadderView : CQM5LADDERView {
    static void* operator new(std::size_t size)
    {
        if (size != sizeof(PooledLadderView) || freeCount == 0)
            return ::operator new(size);
        return freeBlocks[--freeCount];
    }
    static void operator delete(void* block, std::size_t size)
    {
        if (size == sizeof(PooledLadderView) && freeCount < kKeptBlocks)
            freeBlocks[freeCount++] = block;
        else
            ::operator delete(block);
    }

private:
    static constexpr std::size_t kKeptBlocks = 4;
    static inline void* freeBlocks[kKeptBlocks] = {};
    static inline std::size_t freeCount = 0;
};

// A document and its first view, which goes with it.
struct LadderFuzzProgram : CQM5LADDERDoc {
    LadderFuzzProgram()
    {
        m_bAutoDelete = FALSE;
        AddView(new PooledLadderView);
    }
    ~LadderFuzzProgram() override
    {
        POSITION position = GetFirstViewPosition();
        if (!position)
            return;
        auto* view = static_cast<CQM5LADDERView*>(GetNextView(position));
        // The row format is program-wide: each input starts from the 4-cell
        // layout.
        view->m_nRowFormat = 0;
        view->SetProgramFormat();
        // A view with a window goes with it.
        if (view->GetSafeHwnd())
            view->DestroyWindow();
        else
            delete view;
    }
    CQM5LADDERView& View()
    {
        POSITION position = GetFirstViewPosition();
        return *static_cast<CQM5LADDERView*>(GetNextView(position));
    }
    // The view in a window of its own, as the program shows it: what the
    // online commands place their windows by.
    CQM5LADDERView& ViewInWindow()
    {
        CQM5LADDERView& view = View();
        Expect(view.CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 600, 400), nullptr, 0),
               "the view's window is made");
        return view;
    }
    // The program's file as the document writes it, without the program
    // check that Save runs first.
    std::string Save(const char* name)
    {
        const CString path = (ScratchDir() + "/" + name).c_str();
        Expect(CDocument::OnSaveDocument(path), "a program read whole is written");
        return ReadFileBytes(path);
    }
};

}  // namespace fuzz
