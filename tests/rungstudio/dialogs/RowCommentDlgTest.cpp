// The row comment dialog: each line stops at 51 characters, by typing or
// by a paste, and Cancel leaves the comment line as it was.
#include "rungstudio/view/LadderWindowFixture.h"

#include "dialogs/CRowCommentDlg.h"
#include "view/editing/CellDialogs.h"

#include <string>

namespace {

// Drives the row comment dialog through a headless backend, first on its own and then through the
// call that the grid's editor uses. A handler is registered with OnDialog before the modal call,
// because that call returns only after the handler has clicked a button. The checks outside the
// handler then read what the caller got back.
const int kLines[] = {IDC_ROW_COMMENT_LINE1, IDC_ROW_COMMENT_LINE2, IDC_ROW_COMMENT_LINE3, IDC_ROW_COMMENT_LINE4};

class RowComment : public LadderWindowFixture {};

TEST_F(RowComment, EveryLineStopsAt51CharactersTypedOrPasted)
{
    const std::string full(51, 'a');
    CRowCommentDlg dialog;
    m_backend.OnDialog(CRowCommentDlg::IDD, [&](CDialog& shown) {
        for (int id : kLines) {
            shown.SetDlgItemText(id, "short");
            shown.SetDlgItemText(id, full.c_str());
            shown.SetDlgItemText(id, (full + "b").c_str());   // the 52nd character
            EXPECT_EQ(shown.GetDlgItem(id)->GetWindowText(), full.c_str()) << id;
            shown.SetDlgItemText(id, "short");
            // Sixty characters are refused as a whole, not cut to 51, so the earlier text must
            // still stand.
            shown.SetDlgItemText(id, std::string(60, 'p').c_str());   // a paste
            EXPECT_EQ(shown.GetDlgItem(id)->GetWindowText(), "short") << id;
        }
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // After OK the member holds the last text the edit accepted, not the refused paste.
    EXPECT_EQ(dialog.m_strLine4, "short");
}

TEST_F(RowComment, TheGridsEditorTakesTheLinesOnlyOnOk)
{
    CLadderCellDialogs dialogs;
    RowCommentTexts texts;
    texts.lines[0] = "first text";
    m_backend.OnDialog(CRowCommentDlg::IDD, [](CDialog& shown) {
        EXPECT_EQ(shown.GetDlgItem(IDC_ROW_COMMENT_LINE1)->GetWindowText(), "first text");
        shown.SetDlgItemText(IDC_ROW_COMMENT_LINE1, "changed");
        CHeadlessBackend::ClickButton(&shown, IDCANCEL);
    });
    EXPECT_FALSE(dialogs.EditRowComment(nullptr, texts));
    EXPECT_EQ(texts.lines[0], "first text");

    m_backend.OnDialog(CRowCommentDlg::IDD, [](CDialog& shown) {
        shown.SetDlgItemText(IDC_ROW_COMMENT_LINE2, "new second");
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    EXPECT_TRUE(dialogs.EditRowComment(nullptr, texts));
    EXPECT_EQ(texts.lines[0], "first text");
    EXPECT_EQ(texts.lines[1], "new second");
}

} // namespace
