/*
 * Answers the modal dialog that has the focus and reports whether it ended. EndModalDialogBy does
 * the work: it fixes on one dialog, hands the finding, the answer and the test for the end to
 * ActOnShownWindow, and does the bookkeeping for message boxes. The key and button variants only
 * supply the answer.
 */
#include "ModalAnswers.h"

#include "CMessageBoxAnswer.h"
#include "ControlClicks.h"
#include "FocusedModalDialog.h"
#include "ScreenPictures.h"
#include "ShownWindowAction.h"

#include "dialogs/CMessageDlg.h"

#include "backend/wx/WxAutomation.h"

#include <memory>

namespace {

// Pictures the screen the first time only.
std::function<void()> FirstPicture(const char* picture, std::vector<std::string>& pictures)
{
    // Copies of the returned function share this flag, so a repeated answer takes no second
    // picture.
    auto taken = std::make_shared<bool>(false);
    return [picture, &pictures, taken] {
        if (picture && !*taken)
            SaveScreen(picture, pictures);
        *taken = true;
    };
}

} // namespace

BOOL EndModalDialogBy(const std::function<BOOL(CDialog&)>& answer, const char* picture,
                      std::vector<std::string>& pictures)
{
    CDialog* dialog = FocusedModalDialog();
    if (!dialog)
        return FALSE;
    // A modal dialog answered by keys must take them too.
    const auto find = [dialog] {
        // Gives nullptr once another modal dialog has the focus, so the answer is not meant for
        // that one.
        return FocusedModalDialog() == dialog && WxHasKeyboard(dialog) ? static_cast<CWnd*>(dialog) : nullptr;
    };
    // The program's own message, which must not come twice in a step.
    auto* message = dynamic_cast<CMessageDlg*>(dialog);
    // Copied before the answer, so noting it later does not read the ended dialog.
    const CString text = message ? message->m_strText : CString();
    if (message)
        LookForUnexpectedMessage();
    const auto pictureOnce = FirstPicture(picture, pictures);
    const BOOL ended = ActOnShownWindow(WindowTarget(find, "the modal dialog"),
                                        [&] {
                                            // The picture comes first, since the answer may close
                                            // the dialog.
                                            pictureOnce();
                                            return answer(*dialog);
                                        },
                                        [dialog] { return !dialog->ContinueModal(); });
    if (ended && message)
        NoteMessageDialogAnswered(text);
    return ended;
}

BOOL PressInModalDialog(UINT key)
{
    std::vector<std::string> noPictures;
    return FocusedModalDialog() && EndModalDialogBy([key](CDialog&) { return WxPressKey(key); }, nullptr, noPictures);
}

BOOL ClickModalDialogButton(UINT button, const char* picture, std::vector<std::string>& pictures)
{
    return EndModalDialogBy([button](CDialog& dialog) {
        // Without such a button the answer is FALSE and nothing is clicked.
        CWnd* control = dialog.GetDlgItem(button);
        return control && WxClickAt(control, ControlMiddle(control));
    }, picture, pictures);
}
