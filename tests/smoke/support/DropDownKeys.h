#pragma once
// A drop-down list worked as a user does: a click on its arrow opens it
// (clicked again while the list is not shown, so that Return never goes to
// the dialog in its place), Down pressed some times and Return choose an
// entry.
#include "backend/wx/WxAutomation.h"
#include "ui/CWnd.h"

inline BOOL ClickArrow(CWnd* list)
{
    CRect rect;
    list->GetClientRect(&rect);
    return WxOpenDropDown(list, CPoint(rect.right - 8, 8));
}

inline BOOL PressDown(int times)
{
    BOOL pressed = TRUE;
    for (int i = 0; i < times; ++i)
        pressed = WxPressKey(VK_DOWN) && pressed;
    return WxPressKey(VK_RETURN) && pressed;
}
