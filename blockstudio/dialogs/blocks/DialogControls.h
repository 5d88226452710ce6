#pragma once
// Small steps on a dialog's controls by id that the block dialogs repeat.
class CWnd;

void EnableControl(CWnd* pDialog, int nID, bool bEnable);
void ShowControl(CWnd* pDialog, int nID, bool bShow);
