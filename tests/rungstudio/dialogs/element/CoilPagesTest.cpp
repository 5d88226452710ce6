// The Q, Y and N coil pages inside the element dialog: the coil function
// radios, the read-only state while the program runs, the symbol name, the
// N page's two number ranges and the two-key number entry.
#include "ElementDialogCaller.h"

#include "dialogs/element/CSymbolTableDlg.h"

#include "backend/headless/CHeadlessBackend.h"

namespace {

// The number pad sends its own key codes, so a digit from it differs from the '0' to '9' of the
// main row. Adding 5 gives the pad's 5.
const UINT kNumpad0 = 0x60;

TEST_F(ElementDialogTest, EachRadioSetsItsCoilFunctionAtOnce)
{
    struct Case { int radio; int mode; int functionChar; };
    // The mode is the page's own number for a function, and the function character is what the
    // caller gets back after OK. The list covers each of the four pairs.
    const Case cases[] = {{IDC_COIL_SET, 1, 0xE2}, {IDC_COIL_RESET, 2, 0xE3}, {IDC_COIL_TOGGLE, 3, 'P'},
                          {IDC_COIL_NORMAL, 0, 7}};
    for (const Case& c : cases) {
        // Each case opens on 0xE3, the reset function, so mode 2 is the start. The reset case thus
        // also shows that clicking the radio already set changes nothing.
        EXPECT_EQ(Edit({kKindExtOutput, 3, 0xE3}, [&c](CCoilParamDlg& dialog) {
            CYCoilPageDlg& page = dialog.m_pageY;
            EXPECT_EQ(page.m_nCoilMode, 2);
            EXPECT_EQ(static_cast<CButton*>(page.GetDlgItem(IDC_COIL_RESET))->GetCheck(), BST_CHECKED);
            CHeadlessBackend::ClickButton(&page, c.radio);
            EXPECT_EQ(page.m_nCoilMode, c.mode);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        }), IDOK);
        EXPECT_EQ(m_nFunctionChar, c.functionChar);
        // The element number has to come back unchanged, since only the function was touched.
        EXPECT_EQ(m_nNumber, 3);
    }
}

TEST_F(ElementDialogTest, WhileTheProgramRunsOnlyTheSymbolButtonWorks)
{
    m_view->m_bSimulating = TRUE;
    // The answer to the symbol dialog is set up beforehand, because that dialog runs modally
    // inside the button click further down and the test can't act until it returns.
    m_backend.OnDialog(CSymbolTableDlg::IDD, [](CDialog& symbols) {
        EXPECT_EQ(symbols.GetDlgItem(IDC_SYMBOL_NAME)->GetWindowText(), "");
        symbols.GetDlgItem(IDC_SYMBOL_NAME)->SetWindowText("Pump");
        CHeadlessBackend::ClickButton(&symbols, IDOK);
    });
    EXPECT_EQ(Edit({kKindMarker2, 4}, [](CCoilParamDlg& dialog) {
        CNCoilPageDlg& page = dialog.m_pageN;
        for (int id : {IDC_ELEMENT_NUMBER, IDC_COIL_NORMAL, IDC_COIL_SET, IDC_COIL_RESET, IDC_COIL_TOGGLE})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(page.GetDlgItem(IDC_ELEMENT_SYMBOL)->IsWindowEnabled());
        CHeadlessBackend::ClickButton(&page, IDC_ELEMENT_SYMBOL);
        EXPECT_EQ(page.m_strComment, "Pump");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    }), IDOK);
    // The page was opened on number 4 but names are looked up by an index from zero, so 3 is the
    // same marker.
    EXPECT_EQ(m_view->GetOperandComment(kKindMarker2, 3), "Pump");
}

TEST_F(ElementDialogTest, TheSymbolNameTakesTwelveCharactersAndShowsAsTheButtonsTip)
{
    // Names are keyed by the kind letter written twice and a two-digit number, so this is the name
    // of Q02.
    m_view->SetOperandComment("QQ02", "Lamp");
    int refusals = 0;
    m_backend.OnDialog(CSymbolTableDlg::IDD, [&refusals](CDialog& symbols) {
        // Counting the space, this text has 13 characters and the next has 12, one on each side of
        // the limit.
        symbols.GetDlgItem(IDC_SYMBOL_NAME)->SetWindowText("Thirteen char");
        CHeadlessBackend::ClickButton(&symbols, IDOK);
        // ContinueModal tells whether the dialog is still running after OK, so a refused name adds
        // 1 and an accepted one would add 0.
        refusals += static_cast<CSymbolTableDlg&>(symbols).ContinueModal();
        symbols.GetDlgItem(IDC_SYMBOL_NAME)->SetWindowText("Twelve chars");
        CHeadlessBackend::ClickButton(&symbols, IDOK);
    });
    Edit({kKindOutput, 2}, [](CCoilParamDlg& dialog) {
        CQCoilPageDlg& page = dialog.m_pageQ;
        EXPECT_EQ(page.m_strComment, "Lamp");
        CHeadlessBackend::ClickButton(&page, IDC_ELEMENT_SYMBOL);
        EXPECT_EQ(page.m_strComment, "Twelve chars");
        MSG move{page.GetDlgItem(IDC_ELEMENT_SYMBOL)->m_hWnd, WM_MOUSEMOVE, 0, 0};
        // The tip is checked after a mouse move has passed through the page's message filter, so
        // it has to carry the new name by then and not the one the page opened with.
        page.PreTranslateMessage(&move);
        // This one stops the test on failure, because the next line reads the first tool and needs
        // it to exist.
        ASSERT_EQ(page.m_ToolTip.GetTools().size(), 1u);
        EXPECT_EQ(page.m_ToolTip.GetTools()[0].text, "Twelve chars");
    });
    // Checked outside the handler, this shows that the handler ran and that the long name really
    // was refused.
    EXPECT_EQ(refusals, 1);
}

TEST_F(ElementDialogTest, TheMarkerPagesListFifteenOrSixtyThreeNumbers)
{
    struct Case { int kind; int compact; int entries; const char* range; const char* last; };
    const Case cases[] = {{kKindMarker2, 0, 63, "(01-3F)", "3F"}, {kKindMarker2, 1, 15, "(01-0F)", "0F"},
                          {kKindMarker, 0, 63, "(01-3F)", "3F"}, {kKindMarker, 1, 15, "(01-0F)", "0F"}};
    for (const Case& c : cases) {
        // The capacity is set before the dialog opens, as each case expects its list and range
        // text to be built for that capacity.
        m_view->m_nCapacityMode = c.compact;
        Edit({c.kind, 1}, [&c](CCoilParamDlg& dialog) {
            CElementPageDlg& page = *dialog.PageOfKind(c.kind);
            CComboBox& list = List(page);
            // The count has to hold before the last entry is read at entries - 1, so a mismatch
            // ends the case here.
            ASSERT_EQ(list.GetCount(), c.entries);
            CString last;
            list.GetLBText(c.entries - 1, last);
            EXPECT_EQ(last, c.last);
            EXPECT_EQ(page.GetDlgItem(IDC_ELEMENT_RANGE)->GetWindowText(), c.range);
        });
    }
    Edit({kKindOutput}, [](CCoilParamDlg& dialog) {
        EXPECT_EQ(List(dialog.m_pageQ).GetCount(), 8);
        // The same dialog holds both pages. Going to the second tab shows that the list length
        // belongs to the kind: 8 for Q and 12 for Y.
        dialog.m_tabCtrl.SelectTabByUser(1);
        EXPECT_EQ(List(dialog.m_pageY).GetCount(), 12);
    });
}

// Keys typed into the number list of a page; the number the page then shows.
struct TypeAheadCase {
    int kind;
    // Copied to the program's capacity mode before the dialog opens; 1 shortens the marker and
    // counter lists and so moves the point where two keys are too large.
    int compact;
    std::vector<UINT> keys;
    int index;        // the element shown afterwards, -1: the list unchanged
    bool open;        // the list stays dropped down
};

TEST_F(ElementDialogTest, TwoKeysInARowChooseANumber)
{
    // Two keys are first read as one hexadecimal number. If that is beyond the list, the second
    // key counts alone, and a second key of 0 gives the first entry. In the compact N case 2 and 3
    // make 0x23 = 35, above 15, so the 3 decides and index 2 is expected.
    const TypeAheadCase cases[] = {
        {kKindOutput, 0, {'1', '2'}, 1, false},            // 0x12 > 8: Q02
        {kKindExtOutput, 0, {'1', '2'}, 1, false},         // 0x12 > 12: Y02
        {kKindMarker2, 0, {'1', '2'}, 0x11, false},        // N12
        {kKindMarker2, 0, {'3', 'F'}, 0x3E, false},        // N3F
        {kKindMarker2, 0, {'4', '0'}, 0, false},           // 64 > 63, second key 0: N01
        {kKindMarker2, 1, {'2', '3'}, 2, false},           // compact: N03
        {kKindMarker, 0, {'1', 'F'}, 0x1E, false},         // M1F
        {kKindMarker, 0, {'4', '5'}, 4, false},            // 69 > 63: M05
        {kKindMarker, 1, {'2', kNumpad0}, 0, false},       // compact, 0x20 > 15, second key 0: M01
        {kKindOutput, 0, {'5'}, 4, true},                  // one key opens the list on Q05
        {kKindOutput, 0, {'F'}, 0, true},                  // beyond the list: its first entry
        {kKindOutput, 0, {kNumpad0}, 0, true},             // number pad 0: Q01, list open
        {kKindOutput, 0, {'0'}, -1, false},                // main-row 0: the list's own key
        {kKindOutput, 0, {'0', '3'}, 2, true},             // ... so the next key starts again
        {kKindOutput, 0, {'0', kNumpad0}, 0, true},
        {kKindMarker2, 0, {'1', kNumpad0 + 5}, 0x14, false},
        {kKindCounter, 0, {'1', 'F'}, 0x1E, false},       // C1F
        {kKindCounter, 0, {'2', '0'}, 0, false},          // 0x20 > 31, second key 0: C01
        {kKindCounter, 1, {'1', '2'}, 1, false},          // compact: C02
    };
    for (const TypeAheadCase& c : cases) {
        m_view->m_nCapacityMode = c.compact;
        // Every case opens on number 4, index 3, which is the value that stands for an unchanged
        // list below. No case may expect index 3 as a result, or it couldn't be told from no
        // change.
        Edit({c.kind, 4}, [&c](CCoilParamDlg& dialog) {
            CElementPageDlg& page = *dialog.PageOfKind(c.kind);
            CComboBox& list = List(page);
            // The keys act on the list only while it has the focus, so this has to come before the
            // first one.
            list.SetFocus();
            for (UINT key : c.keys)
                CHeadlessBackend::PressKey(&list, key);
            const int expected = c.index < 0 ? 3 : c.index;
            EXPECT_EQ(list.GetCurSel(), expected) << c.kind << " " << c.keys[0];
            // The list's selection and the page's index are compared separately, since a list that
            // moves without telling the page would leave the old element being edited.
            EXPECT_EQ(page.m_nIndex, expected) << c.kind << " " << c.keys[0];
            // One key leaves the list open for a possible second, and the second closes it.
            EXPECT_EQ(bool(list.GetDroppedState()), c.open) << c.kind << " " << c.keys[0];
        });
    }
}

// The M page: a radio sets the function, another number keeps it, OK
// writes the function character; while the program runs only the symbol
// button works.
TEST_F(ElementDialogTest, TheMCoilPageKeepsItsFunctionAcrossNumbers)
{
    struct Case { int radio; int functionChar; };
    const Case cases[] = {{IDC_COIL_SET, 0xE2}, {IDC_COIL_RESET, 0xE3}, {IDC_COIL_TOGGLE, 'P'}, {IDC_COIL_NORMAL, 7}};
    for (const Case& c : cases) {
        // The page opens on 'P', mode 3, so the toggle case clicks the radio that is already set
        // while the others change it.
        EXPECT_EQ(Edit({kKindMarker, 2, 'P'}, [&c](CCoilParamDlg& dialog) {
            CMCoilPageDlg& page = dialog.m_pageM;
            EXPECT_EQ(page.m_nCoilMode, 3);
            CHeadlessBackend::ClickButton(&page, c.radio);
            // Entry 0x10 counts from zero, so it is number 0x11, which is what OK returns. The
            // radio is clicked before the move so that the function has to survive it.
            ChooseNumber(page, 0x10);
            EXPECT_EQ(static_cast<CButton*>(page.GetDlgItem(c.radio))->GetCheck(), BST_CHECKED);
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        }), IDOK);
        EXPECT_EQ(m_nFunctionChar, c.functionChar);
        EXPECT_EQ(m_nNumber, 0x11);
    }
    // This flag differs from the simulation flag used for the N page, and it has to lock the page
    // in the same way.
    m_view->m_bMonitoring = TRUE;
    Edit({kKindMarker, 4}, [](CCoilParamDlg& dialog) {
        for (int id : {IDC_ELEMENT_NUMBER, IDC_COIL_NORMAL, IDC_COIL_SET, IDC_COIL_RESET, IDC_COIL_TOGGLE})
            EXPECT_FALSE(Enabled(dialog.m_pageM, id)) << id;
        EXPECT_TRUE(Enabled(dialog.m_pageM, IDC_ELEMENT_SYMBOL));
    });
}

TEST_F(ElementDialogTest, KeysReachTheListOnlyWhileItHasTheFocus)
{
    Edit({kKindMarker2, 4}, [](CCoilParamDlg& dialog) {
        CNCoilPageDlg& page = dialog.m_pageN;
        // With the focus on the button, a 2 that would otherwise choose index 1 and open the list
        // must leave both as they were.
        page.GetDlgItem(IDC_ELEMENT_SYMBOL)->SetFocus();
        CHeadlessBackend::PressKey(page.GetDlgItem(IDC_ELEMENT_SYMBOL), '2');
        EXPECT_EQ(page.m_nIndex, 3);
        EXPECT_FALSE(List(page).GetDroppedState());
    });
}

} // namespace
