/*
 * Finds a control's group by walking its parent's child list outwards in both directions until
 * WS_GROUP marks a border, and answers the style questions that moving within a group needs.
 */
#include "ui/detail/DialogGroup.h"
#include "ui/CWnd.h"

#include <algorithm>

std::vector<CWnd*> ControlsOfGroup(CWnd& control)
{
    CWnd* parent = control.GetParent();
    if (!parent)
        return {&control};
    const std::vector<CWnd*> siblings = parent->GetChildren();
    const auto self = std::find(siblings.begin(), siblings.end(), &control);
    if (self == siblings.end())
        return {&control};
    auto first = self;
    while (first != siblings.begin() && !((*first)->GetStyle() & WS_GROUP))
        --first;
    // Starts one past first, whose own WS_GROUP would end the walk at once. For A(group), B,
    // C(group) and control B this gives A, B.
    auto end = first + 1;
    while (end != siblings.end() && !((*end)->GetStyle() & WS_GROUP))
        ++end;
    return std::vector<CWnd*>(first, end);
}

BOOL IsShownAndEnabled(const CWnd& control)
{
    return (control.GetStyle() & WS_VISIBLE) && control.IsWindowEnabled();
}

BOOL IsRadioButton(const CWnd& control)
{
    const DWORD type = control.GetStyle() & BS_TYPEMASK;
    return control.m_hWnd->className == "BUTTON" && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}
