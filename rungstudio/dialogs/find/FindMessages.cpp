/*
 * Builds both notices from string resources placed around the user's own text and shows them in
 * one modal dialog, so a caller continues only after the notice is closed.
 */
#include "dialogs/find/FindMessages.h"

#include "dialogs/CLadderMessageDlg.h"
#include "view/find/OperandTextCheck.h"

#include "rungstudio_find_ids.h"

namespace {

CString Loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// The notices show a name or a remark as the user typed it into the fields.
void ShowMessage(CWnd* parent, const CString& title, const CString& text)
{
    CLadderMessageDlg dialog(parent);
    dialog.m_strCaption = title;
    dialog.m_strText = text;
    dialog.m_bProgramText = TRUE;
    dialog.DoModal();
}

} // namespace

void ShowNameRefusal(CWnd* parent, const CString& typed, int answer)
{
    const CString title = Loaded(IDS_FIND_BAD_NAME) + Loaded(IDS_FIND_BAD_NAME_TITLE) + Loaded(IDS_FIND_BAD_NAME_END);
    CString text = Loaded(IDS_FIND_BAD_NAME) + typed + Loaded(IDS_FIND_BAD_NAME_END);
    // Only this answer adds a second line, which names the operand's first character; other
    // answers get the plain refusal. An empty text has no first character, so a blank takes its
    // place.
    if (answer == kOperandNotOnModel) {
        CString line;
        line.Format(Loaded(IDS_FIND_NOT_ON_MODEL).c_str(), typed.IsEmpty() ? ' ' : typed[0]);
        text += "\r\n" + line;
    }
    ShowMessage(parent, title, text);
}

void ShowNotFound(CWnd* parent, UINT leadIn, const CString& searched)
{
    ShowMessage(parent, Loaded(IDS_FIND_CAPTION), Loaded(leadIn) + searched + Loaded(IDS_FIND_NOT_FOUND_END));
}
