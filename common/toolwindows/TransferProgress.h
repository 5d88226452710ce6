#pragma once
// A view's transfer progress window as the writes and reads move it: placed
// low in the view at the start, then a text and a range per step and a
// position per frame. The window is made when it does not exist yet.
#include "toolwindows/CProgressDlg.h"

class CWnd;

// Focused when it is shown already; else placed a third of the way across
// the view and a fifth of its height above its bottom edge, keeping its
// size, and shown when show is TRUE.
void BeginTransferProgress(CWnd& view, CProgressDlg& progress, BOOL show);
void SetTransferProgressStep(CProgressDlg& progress, UINT textId, int range);
void SetTransferProgressPosition(CProgressDlg& progress, int position);
