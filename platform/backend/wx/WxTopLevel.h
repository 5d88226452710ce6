#pragma once
// The events of a native top-level window that go to the layer: the close
// box (WM_CLOSE; the layer decides), moves and resizes by the user, menu
// items, menus opening, and key presses, which run through the layer's
// PreTranslateMessage chain (accelerators, dialog keys) before the window
// with the focus gets them.
class wxTopLevelWindow;

void BindTopLevelEvents(wxTopLevelWindow* window);
