#pragma once
// A program of BlockStudio's dialogs alone under the private X server: the
// dialogs find the resource library, the model files and the library's
// name as BlockStudio sets them at start-up. The program ends when its
// InitInstance has shown what it shows.
#include "diagram/Globals.h"

#include "core/CResourceLibrary.h"
#include "ui/docview/CWinApp.h"

class CBlockStudioDialogApp : public CWinApp {
public:
    using CWinApp::CWinApp;

    int ExitInstance() override
    {
        const int code = CWinApp::ExitInstance();
        AfxSetResourceHandle(nullptr);
        return code;
    }

protected:
    // FALSE when the resource library cannot be read.
    BOOL UseBlockStudioResources()
    {
        if (!m_library.Load(SUITE_BIN_DIR "/FBDsrc"))
            return FALSE;
        AfxSetResourceHandle(&m_library);
        g_strProgramDir = SUITE_BIN_DIR;
        g_strResourceDll = kResourceLibraryFull;
        return TRUE;
    }

    CResourceLibrary m_library;
};
