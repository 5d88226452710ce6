#pragma once
// A smoke run on a new program: step 0 opens it, the driver's own steps
// follow, and the run ends with the program left unsaved and the main
// window closed.
#include "ProgramSteps.h"
#include "SmokeStepDriver.h"

class CNewProgramDriver : public CSmokeStepDriver {
public:
    using CSmokeStepDriver::CSmokeStepDriver;

protected:
    // Step `step` (from 1) on the program's view, nullptr while none is
    // open; FALSE when there is no such step.
    virtual BOOL RunProgramStep(int step, CMainFrame& main, CTamblePCView* view) = 0;
    // Ends what the driver's steps left running or open (a simulation, a
    // window of its own) before the program is left.
    virtual void FinishSteps(CTamblePCView* /*view*/) {}

private:
    BOOL RunStep(int step) final
    {
        CMainFrame* main = GetMainFrame();
        CTamblePCView* view = main ? main->GetActiveProgramView() : nullptr;
        if (step == 0) {
            OpenNewProgram();
            return TRUE;
        }
        if (RunProgramStep(step, *main, view))
            return TRUE;
        DestroyWindow();
        FinishSteps(view);
        CloseUnsavedProgram(*main, view);
        return FALSE;
    }
};
