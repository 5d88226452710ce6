#pragma once
// Native controls for the layer's controls: made at the layer's rectangle,
// kept showing the layer's state (check, items, selection, range, text),
// and reporting what the user did back to the layer object.
#include "backend/wx/WxWindowKind.h"

class wxWindow;
class wxFont;
class wxPoint;
class wxSize;

wxWindow* CreateNativeControl(WxWindowKind kind, wxWindow* parent, HWND hWnd, const wxPoint& pos,
                              const wxSize& size);
// Shows the layer's contents: check, items, selection, range, cells, picture.
void ApplyControlContent(WxWindowKind kind, wxWindow* control, HWND hWnd);
// Whether an edit's text or selection is being shown on its native control
// now: what the native control tells of them meanwhile is that showing.
BOOL IsShowingEditContent();
// Shows the layer's window text.
void ApplyControlText(WxWindowKind kind, wxWindow* control, HWND hWnd);
// Shows style changes that matter natively (read-only edits).
void ApplyControlStyle(WxWindowKind kind, wxWindow* control, HWND hWnd);
// The size a control takes for the layer's size: a combo box its own height
// (the layer's rectangle includes its drop-down list); check boxes, radio
// buttons and tabs at least their natural size, a button no wider than
// `roomBeside` (up to the next control on its right) unless its layer's
// width is.
wxSize NativeControlSize(WxWindowKind kind, wxWindow* control, const wxSize& layerSize, int roomBeside);
// The least size at which the control shows its whole text or longest item
// (a label wrapped onto the lines the layer's height holds; a group box's
// caption, as tall as its text); (0, 0) for controls without text to fit.
wxSize NativeFittingSize(WxWindowKind kind, wxWindow* control, const wxSize& layerSize);
// The width a one-line edit needs to show the widest text of its form
// whole, whatever text it shows now; (0, 0) for a multi-line edit.
wxSize EditFittingSize(wxWindow* edit, HWND hWnd);
// Whether controls of the kind have a text or choices to fit.
bool ShowsTextToFit(WxWindowKind kind);
// The font the layer gave the window, as wx takes it (invalid for none).
wxFont NativeFontOf(HWND hWnd);
