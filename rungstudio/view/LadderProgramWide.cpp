/*
 * Defines the two shared dialogs and the state-table lock, constructed at static initialization.
 */
#include "view/LadderProgramWide.h"

CLadderMessageDlg g_LadderMessageDlg;
CLadderConfirmDlg g_LadderConfirmDlg;
CEvent g_IoStateLock;
