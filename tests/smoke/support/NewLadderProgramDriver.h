#pragma once
// A RungStudio smoke run on a new program: step 0 chooses File New, step 1
// waits for the Select Model dialog and takes the model it offers (see
// ModalAnswers.h), the driver's own steps
// follow on the program, and the run ends with the program left unsaved and
// the main window closed.
#include "FocusedModalDialog.h"
#include "ModalAnswers.h"
#include "SmokeStepDriver.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/wx/WxAutomation.h"
#include "rungstudio_ids.h"

class CNewLadderProgramDriver : public CSmokeStepDriver {
public:
    using CSmokeStepDriver::CSmokeStepDriver;

protected:
    // Step `step` (from 1) on the program's view, never nullptr: the steps
    // run only while a program is open. FALSE when there is no such step.
    virtual BOOL RunProgramStep(int step, CMainFrame& main, CQM5LADDERView* view) = 0;
    // Answers the Select Model dialog, which has the focus; its first model
    // unless a driver chooses another.
    virtual void ChooseModel() { PressInModalDialog(VK_RETURN); }
    // Ends what the driver's steps left open (a window of its own) before
    // the program is left.
    virtual void FinishSteps() {}

private:
    BOOL RunStep(int step) final
    {
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        if (step == 0) {
            main->PostMessage(WM_COMMAND, ID_LADDER_FILE_NEW);
            return TRUE;
        }
        if (step == 1) {
            if (!FocusedModalDialog())
                return StayOnStep();
            ChooseModel();
            return TRUE;
        }
        CQM5LADDERView* view = main->GetActiveLadderView();
        // The program comes once the model is chosen, late on a loaded machine.
        if (!view && step == 2)
            return StayOnStep();
        if (view && RunProgramStep(step - 1, *main, view))
            return TRUE;
        FinishSteps();
        DestroyWindow();
        if (view)
            view->GetDocument()->SetModifiedFlag(FALSE);
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }
};
