#pragma once
// Objects of the ladder editor that live from before the application
// starts until the program ends.
#include "dialogs/CLadderConfirmDlg.h"
#include "dialogs/CLadderMessageDlg.h"
#include "ui/CEvent.h"

// The program's message and confirmation dialogs.
extern CLadderMessageDlg g_LadderMessageDlg;
extern CLadderConfirmDlg g_LadderConfirmDlg;
// Guards the input and output state tables that the monitor worker and the
// simulation write; an auto-reset event, free once the first view exists.
extern CEvent g_IoStateLock;
