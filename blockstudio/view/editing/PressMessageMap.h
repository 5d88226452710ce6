#pragma once
// The view's message-map entries of the mouse on the diagram: the left
// press, the move and the release.
#define PRESS_MESSAGE_ENTRIES ON_WM_LBUTTONDOWN() ON_WM_MOUSEMOVE() ON_WM_LBUTTONUP()
