// The element dialog driven by control id through a stand-in for the view's
// element editor: its tabs, the checks of OK and what OK writes, the tab
// changes, Enter and Escape on a page.
#include "ElementDialogCaller.h"

#include "dialogs/element/ElementTabs.h"

#include "backend/headless/CHeadlessBackend.h"

#include <string>

namespace {

// Drives the dialog through Edit, whose answer lambda runs while the dialog is modal and acts as
// the user: it picks tabs, changes a page's block, name or mode, and presses a button. Checks
// inside the lambda see the live dialog. Checks after Edit see its result, the view's tables and
// the kind, number and function character copied back to the fixture. A lambda that leaves the
// dialog open, as after a refused OK, makes Edit return IDCANCEL. The document, view and backend
// last for a whole test, so coils, written records and message boxes carry over from one case to
// the next.
std::string TabLabels(CTabCtrl& tabs)
{
    std::string labels;
    for (int i = 0; i < tabs.GetItemCount(); ++i)
        labels += std::string(i ? " " : "") + tabs.GetItemText(i).c_str();
    return labels;
}

// Bit 0x04 of the model code adds P and bit 0x20 adds L, in both capacity modes. The compact mode
// drops N, MU and the tabs from AS to SHIFT, so there 0x20 brings L without MU. The blank coil's
// tab comes last in each row of the table.
TEST_F(ElementDialogTest, TheModelDecidesTheTabsAndTheBlankCoilOpensNoPage)
{
    struct Case { int compact; int modelCode; const char* labels; };
    const Case cases[] = {
        {1, 0x00, "Q Y M T C R G H ' '"},
        {1, 0x04, "Q Y M T C R G H P ' '"},
        {1, 0x20, "Q Y M T C R G H L ' '"},
        {1, 0x24, "Q Y M T C R G H P L ' '"},
        {0, 0x00, "Q Y M N T C R G H AS MD PI MX AR DR SHIFT ' '"},
        {0, 0x04, "Q Y M N T C R G H P AS MD PI MX AR DR SHIFT ' '"},
        {0, 0x20, "Q Y M N T C R G H L MU AS MD PI MX AR DR SHIFT ' '"},
        {0, 0x24, "Q Y M N T C R G H P L MU AS MD PI MX AR DR SHIFT ' '"},
    };
    for (const Case& c : cases) {
        m_view->m_nCapacityMode = c.compact;
        m_doc->m_nModelCode = c.modelCode;
        Edit({kKindBlankCoil}, [&c](CCoilParamDlg& dialog) {
            EXPECT_EQ(TabLabels(dialog.m_tabCtrl), c.labels);
            EXPECT_EQ(dialog.m_nTabCount, dialog.m_tabCtrl.GetItemCount());
            // The blank tab is the last one, so its index follows from the count: 9 in the first
            // case, where ten tabs are shown.
            EXPECT_EQ(dialog.m_tabCtrl.GetCurSel(), dialog.m_nTabCount - 1);
            EXPECT_FALSE(dialog.m_pageQ.IsWindowVisible());
            EXPECT_FALSE(dialog.m_pageN.IsWindowVisible());
        });
    }
}

TEST_F(ElementDialogTest, EveryTabChoosesItsKindAndEveryKindOpensOnItsTab)
{
    m_doc->m_nModelCode = 0x24;
    const std::vector<int> kinds = ElementTabKinds(false, 0x24);
    Edit({kKindOutput}, [&kinds](CCoilParamDlg& dialog) {
        for (size_t tab = 0; tab < kinds.size(); ++tab) {
            dialog.m_tabCtrl.SelectTabByUser(int(tab));
            EXPECT_EQ(dialog.m_nKind, kinds[tab]) << tab;
        }
        // The loop ends on the blank tab, so the Q page the dialog opened with has to be hidden by
        // now.
        EXPECT_FALSE(dialog.m_pageQ.IsWindowVisible());
    });
    struct Case { int compact; int kind; int tab; };
    // The tab numbers count from 0 and depend on the tabs before them. A timer is on tab 3 in
    // compact mode (Q Y M T) and on tab 4 otherwise, because N comes in between. Data link, Modbus
    // and the later kinds have these numbers only while the model offers P and L, which the code
    // 0x24 set above does.
    const Case cases[] = {{1, kKindTimer, 3}, {0, kKindTimer, 4}, {0, kKindCounter, 5}, {0, kKindDataLink, 10},
                          {0, kKindModbus, 11}, {0, kKindAddSub, 12}, {0, kKindShift, 18}};
    for (const Case& c : cases) {
        m_view->m_nCapacityMode = c.compact;
        Edit({c.kind}, [&c](CCoilParamDlg& dialog) { EXPECT_EQ(dialog.m_tabCtrl.GetCurSel(), c.tab) << c.kind; });
    }
}

// Each case differs from the edited cell in another way: a blank cell becomes T05, a T03 cell
// becomes AS03 (same number, new kind), and C01 becomes C02 (same kind, new number). All three
// count as a change, so the search for a coil in another row runs.
TEST_F(ElementDialogTest, ANumberUsedInAnotherRungIsRefusedAndTheDialogStaysOpen)
{
    PutCoil(3, 7, "T05");
    PutCoil(4, 'A', "S03");
    PutCoil(5, 7, "C02");
    struct Case { int kind; int number; int cellKind; int cellNumber; const char* message; };
    const Case cases[] = {
        {kKindTimer, 5, kKindBlankCoil, 0, "Duplicate coil:T05\n"},
        {kKindAddSub, 3, kKindTimer, 3, "Duplicate coil:AS03\n"},
        {kKindCounter, 2, kKindCounter, 1, "Duplicate coil:C02\n"},
    };
    for (const Case& c : cases) {
        const size_t before = m_backend.GetMessageBoxes().size();
        const INT_PTR result = Edit({c.kind, c.number, 7, c.cellKind, ' ', c.cellNumber, 0}, [&](CCoilParamDlg& dialog) {
            CElementPageDlg& page = StandIn(c.kind);
            // Byte 0 of a block is spare, so index 1 is the first byte of element 1. The 0x55 and
            // the name are marks that would turn up in the view if a refused OK wrote anything.
            page.m_Block[1] = 0x55;
            page.m_strComment = "refused";
            CHeadlessBackend::ClickButton(&dialog, IDOK);
            EXPECT_TRUE(dialog.ContinueModal()) << c.kind;
            // The refusal puts the focus on the number list, where the user can correct the number
            // at once.
            EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_ELEMENT_NUMBER)) << c.kind;
        }, {c.kind});
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_EQ(m_backend.GetMessageBoxes().size(), before + 1) << c.kind;
        const auto& box = m_backend.GetMessageBoxes().back();
        // Only the start of the text is compared. The message goes on after the line break, and
        // that part is left open here.
        EXPECT_EQ(box.text.Left(int(std::strlen(c.message))), c.message);
        EXPECT_EQ(box.caption, "Program Check");
        EXPECT_NE(box.type & MB_ICONINFORMATION, 0u);
        EXPECT_NE(m_view->ElementRecord(c.kind, 1)[0], 0x55) << "nothing written";
        EXPECT_EQ(m_view->GetOperandComment(c.kind, c.number - 1), "");
    }
}

// AS03 stands in row 3 as well, yet OK accepts it because the cell already held AS03 when the
// dialog opened. The Q, Y and N cases do change the cell and meet an equal coil in another row,
// and they pass because these kinds may be repeated.
TEST_F(ElementDialogTest, UnchangedElementsAndPlainCoilsAreNotChecked)
{
    PutCoil(3, 'A', "S03");
    PutCoil(4, 7, "Q01");
    PutCoil(5, 7, "Y02");
    PutCoil(6, 7, "N03");
    struct Case { int kind; int number; int cellKind; int cellNumber; };
    const Case cases[] = {{kKindAddSub, 3, kKindAddSub, 3}, {kKindOutput, 1, kKindBlankCoil, 0},
                          {kKindExtOutput, 2, kKindOutput, 2}, {kKindMarker2, 3, kKindBlankCoil, 0}};
    for (const Case& c : cases) {
        const INT_PTR result = Edit({c.kind, c.number, 7, c.cellKind, ' ', c.cellNumber, 0},
                                    [](CCoilParamDlg& dialog) { CHeadlessBackend::ClickButton(&dialog, IDOK); },
                                    {kKindAddSub});
        EXPECT_EQ(result, IDOK) << c.kind;
        EXPECT_EQ(m_nNumber, c.number);
    }
    EXPECT_TRUE(Shown().empty());
}

// A timer with function character 'P' occupies its own number and the next one. The check
// therefore has to look both ways: at a 'P' timer elsewhere that reaches up to the edited number,
// and at the second number a new 'P' timer would take. The other coil is in row 2, the edited cell
// in row 0.
TEST_F(ElementDialogTest, ATogglingTimerTakesTwoNumbers)
{
    // The field taken is the number the message must name. In this table the focus moves to the
    // number list for a plain timer (coil mode 0) and stays away from it for a 'P' timer (coil
    // mode 3).
    struct Case { char otherFunction; const char* other; int number; int coilMode; const char* taken; bool focused; };
    const Case cases[] = {
        {'P', "T05", 6, 0, "T06", true},     // a 'P' T05 holds T06 too
        {7, "T05", 4, 3, "T05", false},      // a new 'P' T04 would hold T05
        {'P', "T03", 4, 3, "T04", false},
        {7, "T05", 5, 0, "T05", true},       // even when the number is the cell's own
    };
    for (const Case& c : cases) {
        // Clears the coils of the previous case, whose timer in row 2 could otherwise collide with
        // this one.
        std::memset(m_view->m_Text, 0, sizeof m_view->m_Text);
        PutCoil(2, c.otherFunction, c.other);
        PutCoil(0, 7, "T05");
        const size_t before = m_backend.GetMessageBoxes().size();
        // The cell gets the same kind and number as the edit, so the element counts as unchanged.
        // That spared AS03 in the test above but does not spare a timer.
        Edit({kKindTimer, c.number, c.coilMode ? 'P' : 7, kKindTimer, 'T', c.number, 0}, [&](CCoilParamDlg& dialog) {
            CElementPageDlg& page = StandIn(kKindTimer);
            EXPECT_EQ(page.m_nCoilMode, c.coilMode);
            // Puts the focus on a known control outside the page first, so that focus on the
            // number list afterwards can only come from the refusal.
            dialog.GetDlgItem(IDCANCEL)->SetFocus();
            CHeadlessBackend::ClickButton(&dialog, IDOK);
            EXPECT_TRUE(dialog.ContinueModal());
            EXPECT_EQ(CWnd::GetFocus() == page.GetDlgItem(IDC_ELEMENT_NUMBER), c.focused) << c.taken;
        }, {kKindTimer});
        ASSERT_EQ(m_backend.GetMessageBoxes().size(), before + 1) << c.taken;
        // The 18 characters are the 15 of "Duplicate coil:" and the 3 of the timer's name.
        EXPECT_EQ(m_backend.GetMessageBoxes().back().text.Left(18), CString("Duplicate coil:") + c.taken);
    }
}

// The edited element is C01 in a C01 cell, so the duplicate check has nothing to object to and
// only the high-speed rules can refuse it. The low nibble of byte 1 is the channel: 0x73 collides
// with C02 on channel 3, while 0x84 is on the free channel 4 but has I4 as its contact.
TEST_F(ElementDialogTest, HighSpeedCountersKeepTheirChannelsApart)
{
    PutCoil(5, 7, "C02");
    m_view->m_CounterTable.Record(2)[1] = 0x73;      // C02: mode 7, channel 3
    struct Case { int mode; BYTE modeByte; BYTE contactLetter; BYTE contactNumber; const char* message; };
    const Case cases[] = {
        {7, 0x73, 'L', 'o', "High-speed counter channel 3 is already used"},
        {8, 0x84, 'I', 4, "A high-speed counter cannot use the input of its own channel"},
        {0, 0x73, 'I', 3, nullptr},                      // not a high-speed mode
    };
    for (const Case& c : cases) {
        const size_t before = m_backend.GetMessageBoxes().size();
        const INT_PTR result = Edit({kKindCounter, 1, 7, kKindCounter, 'C', 1, 0}, [&](CCoilParamDlg& dialog) {
            CStandInPage& page = StandIn(kKindCounter);
            page.m_nCounterMode = c.mode;
            // The first 1 skips the spare byte and the second number is the byte within C01's
            // record: 1 for mode and channel, 6 and 7 for the letter and number of the contact.
            page.m_Block[1 + 1] = c.modeByte;
            page.m_Block[1 + 6] = c.contactLetter;
            page.m_Block[1 + 7] = c.contactNumber;
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        }, {kKindCounter});
        if (!c.message) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(m_view->m_CounterTable.Record(1)[1], 0x73);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL);
        ASSERT_EQ(m_backend.GetMessageBoxes().size(), before + 1);
        EXPECT_EQ(m_backend.GetMessageBoxes().back().text.Left(int(std::strlen(c.message))), c.message);
        EXPECT_EQ(m_view->m_CounterTable.Record(1)[1], 0x10) << "nothing written";
    }
}

// Two pages are edited and OK is pressed on the second. The timer page's change must be lost,
// although it was made in the same run of the dialog.
TEST_F(ElementDialogTest, OkWritesOnlyTheShownPagesBlockAndName)
{
    // The copy covers all 31 timer records of 10 bytes, so a write to any timer would show, not
    // only one to T02.
    const std::vector<BYTE> timers(m_view->m_TimerTable.Bytes(), m_view->m_TimerTable.Bytes() + 310);
    const INT_PTR result = Edit({kKindTimer, 2}, [](CCoilParamDlg& dialog) {
        CElementPageDlg& timer = *dialog.PageOfKind(kKindTimer);
        // T02 is the second record: 1 spare byte, 10 bytes of T01, then byte 3.
        timer.m_Block[1 + 10 + 3] = 0x42;      // edited, then left for another tab
        dialog.m_tabCtrl.SelectTabByUser(12);   // AS
        CElementPageDlg& addSub = *dialog.PageOfKind(kKindAddSub);
        ChooseNumber(addSub, 2);
        // Add/sub records are 20 bytes long, so AS03 starts at 1 + 2 * 20 = 41 and its byte 5 is
        // at 46. Entry 2 of the number list is AS03, because the list starts at 1.
        addSub.m_Block[1 + 40 + 5] = 0x24;     // AS03 byte 5
        addSub.m_strComment = "Sum";
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    }, {kKindTimer, kKindAddSub});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_nKind, kKindAddSub);
    EXPECT_EQ(m_nNumber, 3);
    EXPECT_EQ(m_nFunctionChar, 7);
    EXPECT_EQ(m_view->m_AddSubTable.Record(3)[5], 0x24);
    EXPECT_EQ(std::vector<BYTE>(m_view->m_TimerTable.Bytes(), m_view->m_TimerTable.Bytes() + 310), timers);
    EXPECT_EQ(m_view->GetOperandComment(kKindAddSub, 2), "Sum");
    EXPECT_EQ(m_view->GetOperandComment(kKindTimer, 1), "");
}

// The key is four characters: a one-letter kind is doubled (QQ, TT), a two-letter kind stays as it
// is (SH, PI), and the number follows as two hex digits, so Y number 12 gives YY0C. Coil modes 0
// to 3 hand back 7, 0xE2, 0xE3 and 'P'. A timer in mode 1 hands back 7, not 0xE2.
TEST_F(ElementDialogTest, OkStoresTheNameUnderTheKindsKeyAndHandsBackTheFunction)
{
    struct Case { int kind; int number; int coilMode; int functionChar; const char* key; };
    const Case cases[] = {
        {kKindOutput, 1, 1, 0xE2, "QQ01"}, {kKindMarker2, 0x3F, 2, 0xE3, "NN3F"},
        {kKindExtOutput, 12, 3, 'P', "YY0C"}, {kKindTimer, 5, 3, 'P', "TT05"},
        {kKindTimer, 6, 1, 7, "TT06"}, {kKindShift, 1, 0, 7, "SH01"}, {kKindPid, 15, 0, 7, "PI0F"},
    };
    for (const Case& c : cases) {
        const INT_PTR result = Edit({c.kind, c.number}, [&c](CCoilParamDlg& dialog) {
            CElementPageDlg& page = *dialog.PageOfKind(c.kind);
            page.m_nCoilMode = c.coilMode;
            page.m_strComment = c.key;
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        }, {kKindTimer, kKindShift, kKindPid});
        EXPECT_EQ(result, IDOK) << c.key;
        EXPECT_EQ(m_nFunctionChar, c.functionChar) << c.key;
        EXPECT_EQ(m_nNumber, c.number) << c.key;
        // Reading goes by kind and an index from 0, not by the key, so number 12 is looked up at
        // index 11. This ties the key OK built to the place the rest of the program reads.
        EXPECT_EQ(m_view->GetOperandComment(c.kind, c.number - 1), c.key);
    }
}

// The old name is stored beforehand, so an untouched name can be told from one that was erased as
// well as from one that was overwritten.
TEST_F(ElementDialogTest, TheBlankTabAndCancelStoreNothing)
{
    m_view->SetOperandComment("QQ01", "old");
    EXPECT_EQ(Edit({kKindOutput}, [](CCoilParamDlg& dialog) {
        dialog.m_pageQ.m_strComment = "new";
        dialog.m_tabCtrl.SelectTabByUser(dialog.m_nTabCount - 1);
        EXPECT_FALSE(dialog.m_pageQ.IsWindowVisible());
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    }), IDOK);
    EXPECT_EQ(m_nKind, kKindBlankCoil);
    EXPECT_EQ(m_view->GetOperandComment(kKindOutput, 0), "old");
    EXPECT_EQ(Edit({kKindOutput}, [](CCoilParamDlg& dialog) {
        dialog.m_pageQ.m_strComment = "new";
        CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    }), IDCANCEL);
    EXPECT_EQ(m_view->GetOperandComment(kKindOutput, 0), "old");
    // OK on another tab stores that tab's element; the Q page's name stays.
    EXPECT_EQ(Edit({kKindOutput}, [](CCoilParamDlg& dialog) {
        dialog.m_pageQ.m_strComment = "new";
        dialog.m_tabCtrl.SelectTabByUser(2);    // M
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    }), IDOK);
    EXPECT_EQ(m_nKind, kKindMarker);
    EXPECT_EQ(m_view->GetOperandComment(kKindOutput, 0), "old");
}

// T05 in row 3 collides with the edited timer, because Edit's default cell is not a timer. Enter
// must therefore give one message and leave the dialog open, and Escape then ends it from the same
// list. With Q02 nothing collides, and Enter closes the dialog with IDOK.
TEST_F(ElementDialogTest, EnterInAPageRunsOkWithItsChecksAndEscapeCancels)
{
    PutCoil(3, 7, "T05");
    EXPECT_EQ(Edit({kKindTimer, 5}, [this](CCoilParamDlg& dialog) {
        CWnd& list = List(*dialog.PageOfKind(kKindTimer));
        CHeadlessBackend::PressKey(&list, VK_RETURN);
        m_backend.PumpMessages();
        EXPECT_TRUE(dialog.ContinueModal());
        EXPECT_EQ(Shown().size(), 1u);
        CHeadlessBackend::PressKey(&list, VK_ESCAPE);
        m_backend.PumpMessages();
        EXPECT_FALSE(dialog.ContinueModal());
    }, {kKindTimer}), IDCANCEL);
    EXPECT_EQ(Edit({kKindOutput, 2}, [this](CCoilParamDlg& dialog) {
        CHeadlessBackend::PressKey(&List(dialog.m_pageQ), VK_RETURN);
        m_backend.PumpMessages();
    }), IDOK);
    EXPECT_EQ(m_nNumber, 2);
}

// Leaving a tab throws away the page's edits, its number and its coil mode. T04 opens at index 3,
// but after a trip to C the timer page shows T01 with the block as first loaded, so the 0x99 is
// gone.
TEST_F(ElementDialogTest, ATabChangeStartsAtTheFirstElementAsLoaded)
{
    Edit({kKindTimer, 4}, [](CCoilParamDlg& dialog) {
        CElementPageDlg& timer = *dialog.PageOfKind(kKindTimer);
        EXPECT_EQ(timer.m_nIndex, 3);
        const std::vector<BYTE> loaded = timer.m_Block;
        timer.m_Block[1 + 2] = 0x99;
        dialog.m_tabCtrl.SelectTabByUser(5);    // C
        EXPECT_FALSE(timer.IsWindowVisible());
        dialog.m_tabCtrl.SelectTabByUser(4);    // T
        EXPECT_TRUE(timer.IsWindowVisible());
        EXPECT_EQ(timer.m_nIndex, 0);
        EXPECT_EQ(timer.m_Block, loaded);
        EXPECT_EQ(List(timer).GetCurSel(), 0);
        // MODBUS too starts at its first element, not at the timer's number.
        dialog.m_tabCtrl.SelectTabByUser(11);
        EXPECT_EQ(dialog.m_nKind, kKindModbus);
        EXPECT_EQ(dialog.PageOfKind(kKindModbus)->m_nIndex, 0);
    }, {kKindTimer, kKindCounter, kKindModbus});
    // Function character 0xE2 opens the Q page in coil mode 1. Neither that mode nor number 5 goes
    // over to Y, and neither comes back on returning to Q.
    Edit({kKindOutput, 5, 0xE2}, [](CCoilParamDlg& dialog) {
        EXPECT_EQ(dialog.m_pageQ.m_nCoilMode, 1);
        dialog.m_tabCtrl.SelectTabByUser(1);
        EXPECT_EQ(dialog.m_pageY.m_nIndex, 0);
        EXPECT_EQ(dialog.m_pageY.m_nCoilMode, 0);
        dialog.m_tabCtrl.SelectTabByUser(0);
        EXPECT_EQ(dialog.m_pageQ.m_nIndex, 0);
        EXPECT_EQ(dialog.m_pageQ.m_nCoilMode, 0);
    });
}

// The page starts 25 pixels below the top of the tab control's client area, which leaves room for
// the tab row, and keeps 4 pixels from the other three edges.
TEST_F(ElementDialogTest, APageLiesInTheTabAreaBelowTheTabs)
{
    Edit({kKindOutput}, [](CCoilParamDlg& dialog) {
        CRect tabs, page;
        dialog.m_tabCtrl.GetWindowRect(&tabs);
        dialog.m_pageQ.GetWindowRect(&page);
        CRect client;
        dialog.m_tabCtrl.GetClientRect(&client);
        // GetWindowRect gives the page in screen coordinates, so the client rectangle has to be
        // converted before the two can be compared.
        dialog.m_tabCtrl.ClientToScreen(&client);
        EXPECT_EQ(page.top, client.top + 25);
        EXPECT_EQ(page.left, client.left + 4);
        EXPECT_EQ(page.right, client.right - 4);
        EXPECT_EQ(page.bottom, client.bottom - 4);
    });
}

} // namespace
