#pragma once
// A RungStudio smoke run on a new program whose steps work the element
// dialog, opened on a new cell as the grid's element editor opens it (see
// NewLadderProgramDriver.h). The dialog opens from a timer of its own, as
// soon as the step that asks for it has returned, so the next steps run
// inside its loop.
#include "CLaterAction.h"
#include "DrivenRungStudio.h"
#include "NewLadderProgramDriver.h"

#include "dialogs/element/CCoilParamDlg.h"

class CElementDialogDriver : public CNewLadderProgramDriver {
public:
    using CNewLadderProgramDriver::CNewLadderProgramDriver;

protected:
    // The dialog on element `number` of `kind`; its result goes to
    // `result` when it closes, if given.
    void OpenElementDialog(int kind, int number, INT_PTR* result = nullptr)
    {
        m_open.Arm([this, kind, number, result] {
            const INT_PTR closedWith = RunElementDialogOnNewCell(kind, number, m_pDialog);
            if (result)
                *result = closedWith;
        }, 1);
        AwaitBeforeNextStep([this] { return m_pDialog && m_pDialog->IsWindowVisible(); });
    }
    void FinishSteps() override
    {
        if (m_open.GetSafeHwnd())
            m_open.DestroyWindow();
    }

    // The dialog while it runs, else nullptr.
    CCoilParamDlg* m_pDialog = nullptr;

private:
    CLaterAction m_open;
};
