#pragma once
// The mouse as the layer keeps it: which window holds the mouse (every mouse
// message goes to it, also with the pointer outside it), the rectangle the
// pointer is confined to, and the shape of the pointer. Everything runs on
// the user-interface thread.
#include "core/CRect.h"
#include "ui/WinDefs.h"

class CWnd;

// Ends the capture, whichever window holds it; FALSE when none did.
BOOL ReleaseCapture();

// Confines the pointer to the screen rectangle (right and bottom edges
// excluded); nullptr frees it. Mouse messages never report a point outside.
BOOL ClipCursor(const RECT* lpRect);
// The rectangle the pointer is confined to; FALSE when it is free.
BOOL GetClipCursor(RECT* lpRect);
// Moves the pointer to the screen point, as if the user had; FALSE when
// there is no screen to move it on.
BOOL SetCursorPos(int x, int y);
// The screen point nearest to `point` that the confinement allows.
POINT ConfinedScreenPoint(POINT point);

// A pointer shape: one of the stock shapes or a cursor picture from the
// resource library, with its hot spot.
struct CursorShape;
typedef const CursorShape* HCURSOR;

#define MAKEINTRESOURCE(id) reinterpret_cast<LPCTSTR>(static_cast<uintptr_t>(id))

// Stock shapes for LoadCursor(nullptr, ...).
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)

// A stock shape (hInstance nullptr and an IDC_ value), or the cursor of
// that id in the current resource library (any other hInstance); nullptr
// when there is none. Shapes live until the program ends.
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);
// Shows the shape while the pointer is over the window that last had mouse
// input, until the next call; nullptr shows the window's own pointer. The
// previous shape.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
