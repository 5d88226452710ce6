// The application and the main frame, reached through the parts of them
// the model reads, so that the model never includes the application.
#include "document/CLadderAppState.h"
#include "document/CLadderStatusPanes.h"

#include "ui/Afx.h"
#include "ui/CWnd.h"
#include "ui/docview/CWinApp.h"

CLadderAppState* GetLadderAppState()
{
    return dynamic_cast<CLadderAppState*>(AfxGetApp());
}

CLadderStatusPanes* GetLadderStatusPanes()
{
    return dynamic_cast<CLadderStatusPanes*>(AfxGetMainWnd());
}
