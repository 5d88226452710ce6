#pragma once
// A program that is only one dialog of the smoke tests' own resources: it
// ends when the dialog closes and keeps the dialog's result.
#include "core/CResourceLibrary.h"
#include "ui/Afx.h"
#include "ui/CDialog.h"
#include "ui/docview/CWinApp.h"

template <class Dialog>
class CFixtureDialogApp : public CWinApp {
public:
    CFixtureDialogApp(const char* appName, INT_PTR& dialogResult) : CWinApp(appName), m_dialogResult(dialogResult) {}

    BOOL InitInstance() override
    {
        if (!m_library.Load(SMOKE_FIXTURE_RES))
            return FALSE;
        AfxSetResourceHandle(&m_library);
        Dialog dialog;
        m_dialogResult = dialog.DoModal();
        return FALSE;
    }

    int ExitInstance() override
    {
        const int code = CWinApp::ExitInstance();
        AfxSetResourceHandle(nullptr);
        return code;
    }

private:
    CResourceLibrary m_library;
    INT_PTR& m_dialogResult;
};
