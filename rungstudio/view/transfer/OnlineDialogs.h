#pragma once
// The message and question dialogs the online commands share; each use sets
// the text and runs the dialog modally.
#include "dialogs/CLadderConfirmDlg.h"
#include "dialogs/CLadderMessageDlg.h"

extern CLadderMessageDlg g_dlgOnlineMessage;
extern CLadderConfirmDlg g_dlgOnlineConfirm;

// The text of string id in g_dlgOnlineMessage.
void ShowOnlineMessage(UINT textId);
// The question of string id in g_dlgOnlineConfirm; TRUE for OK.
BOOL AskOnline(UINT textId);
