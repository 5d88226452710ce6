// The HMI page in the element dialog: the screens a program offers, the
// display mode in the high nibble, the HMI text editor reached from the
// page and the read-only state while the program runs.
#include "ElementDialogCaller.h"

#include "dialogs/element/pages/CHmiPageDlg.h"
#include "dialogs/hmi/CLadderHmiTextDlg.h"

#include <vector>

namespace {


// Runs the HMI page inside the real element dialog and, where a test needs it, the text editor
// that the page opens as a second modal dialog. A screen's mode lives in up to four places: the
// page's block, its saved copy, the dialog's parameter area and the view's table. The tests follow
// a mode through these as the editor is accepted or cancelled, the tab changes or OK is pressed.
// The editor holds the mode as an option: 1 for mode 1 (0x10) and 0 for mode 2 (0x20). OnEditor
// has to be called before the click that opens the editor.
class HmiPageTest : public ElementDialogTest {
protected:
    // Answers the HMI text editor the page opens.
    void OnEditor(const std::function<INT_PTR(CLadderHmiTextDlg& editor)>& answer)
    {
        // The answer is captured by value because the handler runs later, when the page opens the
        // editor, and by then the parameter of OnEditor is gone.
        m_backend.OnDialog(CLadderHmiTextDlg::IDD, [answer](CDialog& shown) {
            auto& editor = static_cast<CLadderHmiTextDlg&>(shown);
            const INT_PTR result = answer(editor);
            if (result == IDOK)
                CHeadlessBackend::ClickButton(&editor, IDOK);
            else
                editor.EndDialog(int(result));
        });
    }
    // Without ok the element dialog is left open after the act, so Edit returns IDCANCEL and the
    // page's block is not written to the view.
    INT_PTR OnHmi(int number, const std::function<void(CHmiPageDlg& page)>& act, bool ok = false)
    {
        return Edit({kKindHmi, number}, [&](CCoilParamDlg& dialog) {
            act(dialog.m_pageH);
            if (ok)
                CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
    }
    // The same as 1 + 10 * (number - 1), the spare byte and then 10 bytes a screen: H01 starts at
    // 1 and H03 at 21.
    static BYTE* Record(CHmiPageDlg& page, int number) { return &page.m_Block[size_t(10 * number - 9)]; }
};

// The range text is in hex, so 15 screens read 0F and 31 read 1F.
TEST_F(HmiPageTest, AProgramOffersItsScreens)
{
    for (int capacity : {0, 1}) {
        m_view->m_nCapacityMode = capacity;
        OnHmi(1, [&](CHmiPageDlg& page) {
            EXPECT_EQ(List(page).GetCount(), capacity ? 15 : 31);
            EXPECT_EQ(Text(page, IDC_ELEMENT_RANGE), capacity ? "(01-0F)" : "(01-1F)");
            EXPECT_EQ(Text(page, IDC_HMI_MODE_RANGE), "(1~2)");
            EXPECT_EQ(Text(page, IDC_PAGE_MODE), "2") << "a new screen shows in mode 2";
        });
    }
}

// Entry 0 of the mode list is mode 1, so 0x27 becomes 0x17: the high nibble changes and the 7
// stays, on the page and, after OK, in the view's table.
TEST_F(HmiPageTest, TheModeIsTheHighNibbleAndTheLowOneStays)
{
    m_view->m_HmiTable.Record(3)[1] = 0x27;
    EXPECT_EQ(OnHmi(3, [&](CHmiPageDlg& page) {
        const CString modeTwo = Text(page, IDC_PAGE_MODE_TEXT);
        Choose(page, IDC_PAGE_MODE, 0);
        EXPECT_EQ(Record(page, 3)[1], 0x17);
        EXPECT_EQ(page.m_nDisplayMode, 1);
        EXPECT_NE(Text(page, IDC_PAGE_MODE_TEXT), modeTwo);
        EXPECT_FALSE(Text(page, IDC_PAGE_MODE_TEXT).IsEmpty());
    }, true), IDOK);
    EXPECT_EQ(m_view->m_HmiTable.Record(3)[1], 0x17);
}

// The editor must start from the view's table overlaid with the page's unsaved modes. H02 was set
// only in the table, H04 only on the page, and H05 in neither, so its option is still 0 at the
// start.
TEST_F(HmiPageTest, TheEditorStartsWithThePagesModesAndItsModesSurviveOk)
{
    m_view->m_HmiTable.Record(2)[1] = 0x10;
    std::vector<std::vector<int>> starts;
    // The editor's option of H05 set, and OK.
    OnEditor([&](CLadderHmiTextDlg& editor) {
        starts.emplace_back(editor.m_anScreenOption, editor.m_anScreenOption + CLadderHmiTextDlg::kScreens);
        editor.m_anScreenOption[4] = 1;
        return INT_PTR(IDOK);
    });
    EXPECT_EQ(OnHmi(4, [&](CHmiPageDlg& page) {
        Choose(page, IDC_PAGE_MODE, 0);    // H04 in mode 1, on the page only
        CHeadlessBackend::ClickButton(&page, IDC_HMI_EDIT_SCREENS);
        EXPECT_EQ(Record(page, 5)[1], 0x10) << "the page took the editor's modes";
        // After the editor's OK the page's state counts as saved, including the H04 change made
        // before the editor was opened.
        EXPECT_EQ(page.m_BlockSaved, page.m_Block);
    }, true), IDOK);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0][1], 1) << "H02 from the view's table";
    EXPECT_EQ(starts[0][3], 1) << "H04 from the page";
    EXPECT_EQ(starts[0][4], 0);
    // The dialog's OK writes the whole HMI block. If the page had kept its old copy, this write
    // would put H05 back to mode 2.
    EXPECT_EQ(m_view->m_HmiTable.Record(5)[1], 0x10) << "OK keeps the mode the editor stored";
}

// Screens count from 0 in the editor, so H05 is screen 4 and tab 4.
TEST_F(HmiPageTest, TheEditorOpensOnThePagesScreenWithItsOption)
{
    m_view->m_HmiTable.Record(5)[1] = 0x10;
    struct Opened {
        int screen = -1;
        int tab = -1;
        int option = -1;
    } opened;
    OnEditor([&opened](CLadderHmiTextDlg& editor) {
        opened = {editor.m_nScreen, editor.m_ScreenTabs.GetCurSel(), editor.m_bScreenOption};
        return INT_PTR(IDCANCEL);
    });
    OnHmi(5, [&](CHmiPageDlg& page) { CHeadlessBackend::ClickButton(&page, IDC_HMI_EDIT_SCREENS); });
    EXPECT_EQ(opened.screen, 4) << "H05";
    EXPECT_EQ(opened.tab, 4);
    EXPECT_EQ(opened.option, 1) << "H05's own option, in mode 1";
}

// Coming back to a tab reloads the page from the dialog's parameter area and drops what only the
// page held. The editor's modes must therefore have reached that area too, or H05 would show mode
// 2 again and OK would store it.
TEST_F(HmiPageTest, TheEditorsModesSurviveATripToAnotherTab)
{
    OnEditor([](CLadderHmiTextDlg& editor) {
        editor.m_anScreenOption[4] = 1;
        return INT_PTR(IDOK);
    });
    EXPECT_EQ(OnHmi(1, [&](CHmiPageDlg& page) {
        CHeadlessBackend::ClickButton(&page, IDC_HMI_EDIT_SCREENS);
        auto& dialog = static_cast<CCoilParamDlg&>(*page.GetParent());
        dialog.m_tabCtrl.SelectTabByUser(4);    // T
        dialog.m_tabCtrl.SelectTabByUser(8);    // H again, from the dialog's copy
        ASSERT_EQ(dialog.m_nKind, kKindHmi);
        // The tab change put the page back on H01, so H05 has to be chosen again before its mode
        // can be read.
        ChooseNumber(page, 4);
        EXPECT_EQ(Text(page, IDC_PAGE_MODE), "1");
    }, true), IDOK);
    EXPECT_EQ(m_view->m_HmiTable.Record(5)[1], 0x10);
}

// The page has H01 in mode 1 and the editor sets its option to 0, which is mode 2. A cancelled
// editor that still handed over its modes would turn the 0x10 into 0x20.
TEST_F(HmiPageTest, ACancelledEditorLeavesThePageAsItWas)
{
    OnEditor([](CLadderHmiTextDlg& editor) {
        editor.m_anScreenOption[0] = 0;
        return INT_PTR(IDCANCEL);
    });
    OnHmi(1, [&](CHmiPageDlg& page) {
        Choose(page, IDC_PAGE_MODE, 0);
        CHeadlessBackend::ClickButton(&page, IDC_HMI_EDIT_SCREENS);
        EXPECT_EQ(Record(page, 1)[1], 0x10);
        // Index 2 is byte 1 of H01 behind the spare byte. The saved copy still has mode 2, so the
        // page's own change remains an unsaved one.
        EXPECT_EQ(page.m_BlockSaved[2], 0x20) << "the saved copy is the one handed over";
    });
}

// While the program runs the number and mode cannot be changed, but the editor can still be
// opened. The counter proves that the click reached it, which the enabled state alone would not.
TEST_F(HmiPageTest, WhileTheProgramRunsTheListsAreDisabledAndTheButtonsWork)
{
    m_view->m_bSimulating = TRUE;
    int runs = 0;
    OnEditor([&runs](CLadderHmiTextDlg&) {
        ++runs;
        return INT_PTR(IDCANCEL);
    });
    OnHmi(1, [&](CHmiPageDlg& page) {
        EXPECT_FALSE(Enabled(page, IDC_ELEMENT_NUMBER));
        EXPECT_FALSE(Enabled(page, IDC_PAGE_MODE));
        EXPECT_TRUE(Enabled(page, IDC_ELEMENT_SYMBOL));
        EXPECT_TRUE(Enabled(page, IDC_HMI_EDIT_SCREENS));
        CHeadlessBackend::ClickButton(&page, IDC_HMI_EDIT_SCREENS);
    });
    EXPECT_EQ(runs, 1);
}

} // namespace
