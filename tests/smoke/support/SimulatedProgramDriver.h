#pragma once
// A BlockStudio smoke run on a new program whose steps may start the
// simulation (see NewProgramDriver.h): a simulation still running is
// stopped before the program is left.
#include "NewProgramDriver.h"

class CSimulatedProgramDriver : public CNewProgramDriver {
public:
    using CNewProgramDriver::CNewProgramDriver;

protected:
    void FinishSteps(CTamblePCView* view) override
    {
        if (view && view->m_bSimulating)
            view->OnSimulator();
    }
};
