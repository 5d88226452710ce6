// The ladder editor's message dialogs: the shared dialogs from the ladder
// editor's templates, sized to their text the same way.
#include "dialogs/CLadderConfirmDlg.h"
#include "dialogs/CLadderMessageDlg.h"
#include "dialogs/MessageText.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"

#include <gtest/gtest.h>

namespace {

// One long line and seven lines in all, so that the text needs both a width and a height of its
// own.
const char kWideTallText[] = "A line much wider than either template of the ladder editor, on its own.\n2\n3\n4\n5\n6\n7";

// Measures each dialog while it is open, since its window exists only then. The library has to be
// current before a dialog opens, because the templates come from it.
class LadderMessageDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/RungStudiodll"));
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override { CResourceLibrary::SetCurrent(nullptr); }

    // The window and the first button (client coordinates) as the dialog
    // opens with the text, and its title.
    template <class Dialog>
    void Open(Dialog& dialog, const CString& text, int button, CRect& window, CRect& buttonRect, CString& title)
    {
        // Set before DoModal, because the dialog is sized to its text as it opens.
        dialog.m_strText = text;
        m_backend.OnDialog(Dialog::IDD, [&](CDialog& shown) {
            shown.GetWindowRect(&window);
            shown.GetDlgItem(button)->GetWindowRect(&buttonRect);
            shown.ScreenToClient(&buttonRect);
            title = shown.GetWindowText();
        });
        dialog.DoModal();
    }

    CResourceLibrary m_library;
    CHeadlessBackend m_backend;
};

TEST_F(LadderMessageDialogTest, DialogsComeFromTheLadderTemplatesAndGrowToTheirText)
{
    // The expected sizes come from the same measurement of the text, so the test does not depend
    // on the font's dimensions.
    const CSize text = MeasureMessageText(nullptr, kWideTallText);
    CRect window, button, shortWindow, shortButton;
    CString title;

    CLadderMessageDlg message;
    Open(message, "OK.", IDCANCEL, shortWindow, shortButton, title);
    EXPECT_EQ(title, "RungStudio");
    Open(message, kWideTallText, IDCANCEL, window, button, title);
    // The message dialog leaves 20 at each side of the text, 40 in all; the text therefore starts
    // at x 20, and at y 10.
    EXPECT_EQ(window.Width(), text.cx + 40);
    EXPECT_EQ(CRect(message.m_rcText), CRect(20, 10, text.cx + 20, text.cy + 10));
    // The same object is opened again: a caption that has been set replaces the default title seen
    // first.
    message.m_strCaption = "Link";
    Open(message, "x", IDCANCEL, window, button, title);
    EXPECT_EQ(title, "Link");

    CLadderConfirmDlg confirm;
    Open(confirm, kWideTallText, IDOK, window, button, title);
    // The confirm dialog has the narrower margin of 10 at each side, 20 in all.
    EXPECT_EQ(window.Width(), text.cx + 20);
    EXPECT_EQ(CRect(confirm.m_rcText), CRect(10, 10, text.cx + 10, text.cy + 10));
}

}  // namespace
