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
// A field that takes the focus shows the selection the layer gives it: the
// toolkit selects nothing by itself (the layer's dialog selects a field's
// text as it opens on the field and as Tab reaches it).
void LeaveFieldSelectionsToTheLayer();
// The layer's handle of a native tree item.
HTREEITEM LayerTreeItem(const wxTreeCtrl* tree, const wxTreeItemId& item);
