// The application's commands, driven by id: About, Open, Close All, Print
// Setup and the interface choice.
#include "blockstudio/support/AppFixture.h"
#include "app/AppGlobals.h"
#include "document/CTamblePCDoc.h"

#include "fbd_app_ids.h"

#include "core/CRegistry.h"
#include "ui/CCmdUI.h"
#include "ui/docview/CDocument.h"
#include "ui/CFileDialog.h"
#include "ui/docview/CMDIChildWnd.h"
#include "ui/docview/CMultiDocTemplate.h"

namespace {

class CommandsTest : public AppFixture {
protected:
    // The base fixture has to be set up before Start runs. A failed assertion here keeps the test
    // body from running, so the tests can use Main() without checking it.
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }

    // SendMessage returns only after the command has been handled, so a test can check the outcome
    // on the next line; answers to dialogs must be in place before the call.
    void Command(UINT nID) { Main()->SendMessage(WM_COMMAND, nID); }

    // Open with the file dialog answered by `path`.
    void OpenChoosing(const CString& path)
    {
        // The path is captured by value because the answer is handed to the backend and must not
        // depend on the caller's string.
        m_backend.SetFileDialogAnswer([path](CFileDialog& dialog) {
            dialog.SetChosenPath(path);
            return TRUE;
        });
        Command(ID_FILE_OPEN);
    }
};

TEST_F(CommandsTest, AboutTwiceLeavesOneBoxCentredOnTheScreen)
{
    m_backend.SetScreenSize(1280, 1024);
    Command(ID_APP_ABOUT);
    const HWND first = g_AboutDlg.m_hWnd;
    Command(ID_APP_ABOUT);
    ASSERT_NE(g_AboutDlg.m_hWnd, nullptr);
    // Either outcome passes: the first box is gone, or the second command kept the same window.
    // Only two boxes alive at once fail.
    EXPECT_FALSE(IsWindow(first) && first != g_AboutDlg.m_hWnd);
    EXPECT_TRUE(g_AboutDlg.IsWindowVisible());
    CRect box;
    g_AboutDlg.GetWindowRect(&box);
    // Half of the 1280 by 1024 screen set above gives the centre 640, 512; the box starts half its
    // own size before it.
    EXPECT_EQ(box.left, 640 - box.Width() / 2);
    EXPECT_EQ(box.top, 512 - box.Height() / 2);
}

TEST_F(CommandsTest, OpenAcceptsOnlyProgramFilesAndNamesThemInTheStatusBar)
{
    struct Case {
        const char* name;
        bool accepted;
    };
    // The cases cover both extensions in mixed case, a name without an extension, and one where
    // the accepted extension is not the last.
    const Case cases[] = {{"a.tbk", true}, {"b.TBK", true}, {"c.obk", true}, {"d.Obk", true},
                          {"e.txt", false}, {"f", false}, {"g.tbk.bak", false}};
    int opened = 0;
    for (const Case& file : cases) {
        SCOPED_TRACE(file.name);
        m_messages.clear();
        m_captions.clear();
        // The pane is emptied so that a name left by the previous case cannot satisfy the check.
        Main()->m_wndStatusBar.SetPaneText(0, "");
        OpenChoosing(file.accepted ? MakeProgramFile(file.name) : WriteFile(file.name, ""));
        // Programs stay open from case to case, so the expected count is a running total: it
        // climbs to 4 over the accepted files and stays there for the three refused ones.
        opened += file.accepted;
        EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), opened);
        if (file.accepted) {
            EXPECT_TRUE(m_messages.empty());
            EXPECT_EQ(Main()->m_wndStatusBar.GetPaneText(0), file.name);
        } else {
            ASSERT_EQ(m_messages.size(), 1u);
            EXPECT_EQ(m_messages[0], "Can Not Open This Kind of File!");
            EXPECT_EQ(m_captions[0], "Message");
        }
    }
}

// File > Print Setup... opens the toolkit's page setup, once a choice,
// with a program open or none.
TEST_F(CommandsTest, PrintSetupOpensThePageSetup)
{
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(m_backend.GetPrintSetupCount(), 1);
    ASSERT_NE(NewProgram(), nullptr);
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(m_backend.GetPrintSetupCount(), 2);
}

TEST_F(CommandsTest, OpeningAnOpenProgramAgainBringsItsWindowToTheFront)
{
    const CString first = MakeProgramFile("first.tbk");
    OpenChoosing(first);
    // The second program is opened in between so that the first is no longer in front; otherwise
    // the check of the active window would prove nothing.
    OpenChoosing(MakeProgramFile("second.tbk"));
    ASSERT_EQ(g_pDocTemplate->GetDocumentCount(), 2);
    OpenChoosing(first);
    EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), 2);
    CDocument* active = Main()->MDIGetActive()->GetActiveDocument();
    EXPECT_EQ(active->GetPathName(), first);
    EXPECT_EQ(Main()->m_wndStatusBar.GetPaneText(0), "first.tbk");
}

TEST_F(CommandsTest, CloseAllAsksForEachModifiedProgramAndKeepsTheCancelledOne)
{
    for (int i = 0; i < 3; ++i)
        NewProgram()->GetDocument()->SetModifiedFlag(TRUE);
    // One answer per program, used in the order the questions come. The cancel sits in the middle
    // to show that it spares its own program without ending the command: three questions are
    // asked, two programs close and one stays.
    std::vector<int> answers = {CQueryDlg::IDC_NO, IDCANCEL, CQueryDlg::IDC_NO};
    size_t asked = 0;
    m_backend.OnDialog(CQueryDlg::IDD, [&](CDialog& dialog) {
        EXPECT_EQ(static_cast<CQueryDlg&>(dialog).m_strText, "The file Modified!\nDo you want to save it?");
        CHeadlessBackend::ClickButton(&dialog, answers[asked++]);
    });
    Command(ID_FILE_CLOSE_ALL);
    EXPECT_EQ(asked, 3u);
    EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), 1);
}

TEST_F(CommandsTest, LanguageChoiceIsStoredOnlyWhereTheSuiteIsInstalled)
{
    const char* key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Varnex\\QM5 Client.exe";
    CRegistry& registry = CRegistry::GetUser();
    // A value left by an earlier run would make the checks below meaningless, so it is removed
    // first.
    registry.DeleteValue(key, "LanguageName");
    m_backend.OnDialog(CConfirmDlg::IDD, [](CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDOK); });
    CString stored;
    // The existence of the key stands for an installed suite. Where it is absent, the choice must
    // store nothing, and the key is then created for the rest of the test; where it already
    // exists, this part is skipped.
    if (!registry.KeyExists(key)) {
        Command(ID_LANGUAGE_SIMPLIFIED);
        EXPECT_FALSE(registry.GetString(key, "LanguageName", stored));
        ASSERT_TRUE(registry.CreateKey(key));
    }
    Command(ID_LANGUAGE_SIMPLIFIED);
    ASSERT_TRUE(registry.GetString(key, "LanguageName", stored));
    EXPECT_EQ(stored, "FBDsrc_Simplified");
    // From here the confirmation is cancelled, so choosing the other language must leave the
    // stored name as it was.
    m_backend.OnDialog(CConfirmDlg::IDD, [](CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDCANCEL); });
    Command(ID_LANGUAGE_FULL);
    ASSERT_TRUE(registry.GetString(key, "LanguageName", stored));
    EXPECT_EQ(stored, "FBDsrc_Simplified");

    // The check mark stays on the full interface although the simplified one is stored: the menu
    // does not follow the stored choice within the same run.
    CCmdUI full(ID_LANGUAGE_FULL), simplified(ID_LANGUAGE_SIMPLIFIED);
    full.DoUpdate(Main(), FALSE);
    simplified.DoUpdate(Main(), FALSE);
    EXPECT_EQ(full.m_nCheck, 1);
    EXPECT_EQ(simplified.m_nCheck, 0);
}

}  // namespace
