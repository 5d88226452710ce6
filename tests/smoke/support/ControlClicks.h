#pragma once
// Real clicks on a dialog's controls through the X server, where a user
// aims: the middle of a button or an edit, just inside the left edge of a
// check box or a radio button (its box, not its text). Each waits until the
// control's window is shown with the focus and goes again when the program
// took none of it (see ShownWindowAction.h).
#include "ShownWindowAction.h"

#include "backend/wx/WxAutomation.h"
#include "ui/CWnd.h"

// The middle of the control, in its client area.
inline CPoint ControlMiddle(CWnd* control)
{
    CRect rect;
    control->GetClientRect(&rect);
    return rect.CenterPoint();
}

// FALSE when the click could not be simulated.
inline BOOL ClickControlMiddle(CWnd* control)
{
    return ActOnShownWindow(WindowTarget(*control, "the window of the control clicked"),
                            [control] { return WxClickAt(control, ControlMiddle(control)); });
}

// A click in a one-line field just inside its right edge, past the end of
// a text shorter than the field: the caret goes to the text's end.
inline BOOL ClickPastFieldEnd(CWnd* field)
{
    CRect rect;
    field->GetClientRect(&rect);
    return WxClickAt(field, CPoint(rect.right - 3, rect.CenterPoint().y));
}

// A click on the box of a check box or a radio button.
inline BOOL ClickControlBox(CWnd* control)
{
    return ActOnShownWindow(WindowTarget(*control, "the window of the box clicked"),
                            [control] { return WxClickAt(control, CPoint(6, ControlMiddle(control).y)); });
}

// The dialog's control `id` clicked in its middle; FALSE when the dialog
// has no such control or the click could not be simulated.
inline BOOL ClickDialogControl(CWnd& dialog, int id)
{
    CWnd* control = dialog.GetDlgItem(id);
    return control && ClickControlMiddle(control);
}

// Clicks into the edit, selects its text and types `text` over it.
inline BOOL TypeOverEdit(CWnd* edit, const char* text)
{
    const BOOL clicked = ClickControlMiddle(edit);
    const BOOL selected = WxPressKey('A', WX_KEY_CONTROL);
    return WxTypeText(text) && clicked && selected;
}
