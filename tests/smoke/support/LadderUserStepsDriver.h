#pragma once
// A RungStudio walk made of a user's ticking steps (see CTickingUserSteps.h):
// the driver starts them and, once they are done, closes the link, leaves
// the program unsaved and closes the main window, which ends the run.
#include "CTickingUserSteps.h"
#include "SmokeStepDriver.h"

#include "app/CMainFrame.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "link/CLinkPort.h"

template <class User>
class CLadderUserStepsDriver : public CSmokeStepDriver {
public:
    using CSmokeStepDriver::CSmokeStepDriver;

protected:
    BOOL RunStep(int step) override
    {
        if (step == 0) {
            m_user.Start();
            return TRUE;
        }
        if (!m_user.IsDone())
            return TRUE;
        auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        g_LinkPort.Close();
        m_user.DestroyWindow();
        DestroyWindow();
        if (CQM5LADDERView* view = main->GetActiveLadderView())
            view->GetDocument()->SetModifiedFlag(FALSE);
        main->PostMessage(WM_CLOSE);
        return FALSE;
    }

private:
    User m_user;
};
