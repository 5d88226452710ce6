#pragma once
// Where a register picker that a kind list opened stands: on the screen,
// and beside the list (to its right, the tops level), on top of the dialog.
#include "ui/CWnd.h"

struct PickerPlace {
    BOOL shown = FALSE;
    BOOL besideList = FALSE;
};

template <class Picker>
PickerPlace PlaceOfPicker(Picker& picker, CWnd& list)
{
    PickerPlace place;
    place.shown = picker.m_hWnd && picker.m_bVisible && picker.IsWindowVisible();
    if (!place.shown)
        return place;
    CRect listRect, pickerRect;
    list.GetWindowRect(&listRect);
    picker.GetWindowRect(&pickerRect);
    place.besideList = pickerRect.left > listRect.left && pickerRect.top == listRect.top;
    return place;
}
