#pragma once
// What the user does with a native control, reported to the layer: clicks
// as BM_CLICK, keys and characters of edits as WM_KEYDOWN/WM_CHAR (the
// layer decides what the text becomes), choices through the control's
// setters followed by the notification its parent expects.
#include "backend/wx/WxWindowKind.h"

class wxWindow;
class wxTreeCtrl;
class wxTreeItemId;

void BindControlEvents(WxWindowKind kind, wxWindow* control);
// The layer's handle of a native tree item.
HTREEITEM LayerTreeItem(const wxTreeCtrl* tree, const wxTreeItemId& item);
// The selection and caret a native field of the window shows, given to the
// window's state (see CUiBackend::TakeShownSelection).
void TakeNativeSelection(HWND hWnd, wxWindow* control);
