#pragma once
// RungStudio's own application on the real backend, driven step by step by
// a smoke test's driver (see DrivenProgram.h), and the element dialog opened
// on a new cell as the grid's element editor opens it.
#include "DrivenProgram.h"

#include "app/CMainFrame.h"
#include "app/CQM5LADDERApp.h"
#include "dialogs/element/CCoilParamDlg.h"
#include "grid/ElementParamArea.h"
#include "view/CQM5LADDERView.h"

template <class Driver>
void ExpectCleanDrivenRungStudioRun(const char* runtimeName)
{
    ExpectCleanProgramRun<CQM5LADDERApp, Driver>("RungStudio", runtimeName);
}

// The element dialog on element `number` of `kind`, for a new coil cell;
// `current` points at the dialog while it runs. Its result.
inline INT_PTR RunElementDialogOnNewCell(int kind, int number, CCoilParamDlg*& current)
{
    auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    CQM5LADDERView* view = main->GetActiveLadderView();
    CCoilParamDlg dialog(view);
    dialog.m_nKind = kind;
    dialog.m_nNumber = number;
    dialog.m_nFunctionChar = 7;
    dialog.m_nCellKind = 25;
    PackElementParamArea(*view, dialog.m_abParamArea);
    current = &dialog;
    const INT_PTR result = dialog.DoModal();
    current = nullptr;
    return result;
}

// The run on the program file `programFile`, opened as its path on the
// command line opens it.
template <class Driver>
void ExpectCleanDrivenRungStudioRunOn(const char* runtimeName, const std::string& programFile)
{
    ExpectCleanProgramRun<CQM5LADDERApp, Driver>("RungStudio", runtimeName, {programFile});
}
