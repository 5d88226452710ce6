/*
 * Passes left clicks to the parent window, converted to the parent's client coordinates, without
 * calling the base list's handler.
 */
#include "dialogs/function/CTruthTableList.h"

BEGIN_MESSAGE_MAP(CTruthTableList, CEditableListCtrl)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CTruthTableList::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    ClientToScreen(&point);
    parent->ScreenToClient(&point);
    parent->SendMessage(WM_LBUTTONDOWN, WPARAM(nFlags), MAKELPARAM(point.x, point.y));
}
