// The contact operand dialog: the kind and number it opens on, the tabs by
// the program's capacity, the cell it hands back, the Z option, the
// type-ahead of its number list, its notes and the symbol name it follows;
// and the grid's contact editor running it.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/element/CContactOperandDlg.h"
#include "view/CQM5LADDERView.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/controls/CComboBox.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

// Run opens the dialog on a four-character cell, lets the test play the user and copies the
// outcome into the members at the end, since the dialog itself is gone by the time a test checks
// it.
class ContactOperandDlgTest : public LadderDocFixture {
protected:
    using Act = std::function<void(CContactOperandDlg& dialog)>;

    // The base has to be set up first, and the document must exist before a test uses m_view,
    // which every test here passes to the dialog or changes.
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
    }

    // Runs the dialog on `cell`; `act` plays the user and may press OK.
    INT_PTR Run(const char (&cell)[5], const Act& act, int zOption = 0)
    {
        CContactOperandDlg dialog(m_view);
        // Only the four characters of the cell are copied. The fifth is a terminator that lets the
        // tables print a cell in failure messages.
        std::copy(cell, cell + 4, dialog.m_szCell);
        dialog.m_bZOption = zOption;
        // The handler holds `act` by reference, which works because DoModal returns before Run
        // does.
        m_backend.OnDialog(CContactOperandDlg::IDD, [&act](CDialog& shown) {
            act(static_cast<CContactOperandDlg&>(shown));
        });
        const INT_PTR result = dialog.DoModal();
        // The length is given because an empty cell ends in a zero character, which a plain
        // conversion would drop.
        m_cell = std::string(dialog.m_szCell, 4);
        m_zOption = dialog.m_bZOption;
        m_comment = dialog.m_strComment;
        return result;
    }

    static CComboBox& Numbers(CWnd& dialog) { return static_cast<CComboBox&>(*dialog.GetDlgItem(IDC_CONTACT_NUMBER)); }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    static bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }
    static bool Shown(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible(); }
    static bool Checked(CWnd& dialog, int id) { return dialog.IsDlgButtonChecked(id) == BST_CHECKED; }
    static void Ok(CWnd& dialog) { CHeadlessBackend::ClickButton(&dialog, IDOK); }
    // SetCurSel sends no notice by itself, so the dialog is told of the change by hand, as a
    // user's choice would do. `entry` counts from zero: entry 4 is number 05.
    static void ChooseNumber(CWnd& dialog, int entry)
    {
        CComboBox& list = Numbers(dialog);
        list.SetCurSel(entry);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONTACT_NUMBER, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(list.m_hWnd));
    }

    std::string m_cell;
    int m_zOption = 0;
    CString m_comment;
};

TEST_F(ContactOperandDlgTest, ANegatedMarkerOpensOnItsTabAndNumber)
{
    // A lower-case letter marks a negated contact. The digits are hexadecimal, so 1F is the 31st
    // number, at index 0x1E.
    Run({'m', '1', 'F', '-', 0}, [](CContactOperandDlg& dialog) {
        EXPECT_EQ(dialog.m_Tab.GetCurSel(), 5);
        EXPECT_EQ(dialog.m_Tab.GetItemCount(), 14);
        EXPECT_EQ(Numbers(dialog).GetCurSel(), 0x1E);
        EXPECT_EQ(Numbers(dialog).GetCount(), 0x3F);
        EXPECT_EQ(Text(dialog, IDC_CONTACT_LETTER), "M");
        EXPECT_EQ(Text(dialog, IDC_CONTACT_RANGE), "01~3F");
        EXPECT_TRUE(Checked(dialog, IDC_CONTACT_NEGATED));
        EXPECT_FALSE(Checked(dialog, IDC_CONTACT_NORMAL));
        EXPECT_TRUE(Enabled(dialog, IDC_CONTACT_NORMAL));
        EXPECT_FALSE(Shown(dialog, IDC_CONTACT_Z_OPTION));
        Ok(dialog);
    });
    // The letter is shown as a capital in the dialog, so negation has to be written back from the
    // radios as the lower-case m.
    EXPECT_EQ(m_cell, "m1F-");
}

TEST_F(ContactOperandDlgTest, ShiftHeldAtOpeningStartsNegated)
{
    // The flag is set before the dialog opens on a capital I; OK then writes i without any radio
    // having been clicked.
    m_view->m_bShiftHeld = TRUE;
    Run({'I', '0', '3', '-', 0}, [](CContactOperandDlg& dialog) {
        EXPECT_TRUE(Checked(dialog, IDC_CONTACT_NEGATED));
        EXPECT_FALSE(Checked(dialog, IDC_CONTACT_NORMAL));
        Ok(dialog);
    });
    EXPECT_EQ(m_cell, "i03-");
}

TEST_F(ContactOperandDlgTest, ACompactProgramHasNoMarkerTabNAndFewerNumbers)
{
    // Without the N tab each tab from T on moves down by one, so T is at 6 here and G at 9. Code
    // that uses a tab's position has to take the capacity into account.
    m_view->m_nCapacityMode = 1;
    Run({'M', '0', '1', '-', 0}, [](CContactOperandDlg& dialog) {
        EXPECT_EQ(dialog.m_Tab.GetItemCount(), 13);
        EXPECT_EQ(dialog.m_Tab.GetItemText(6), "T");
        EXPECT_EQ(Numbers(dialog).GetCount(), 0x0F);
        EXPECT_EQ(Text(dialog, IDC_CONTACT_RANGE), "01~0F");
        dialog.m_Tab.SelectTabByUser(9);
        EXPECT_EQ(Text(dialog, IDC_CONTACT_LETTER), "G");
        EXPECT_EQ(Numbers(dialog).GetCurSel(), 0);
        Ok(dialog);
    });
    EXPECT_EQ(m_cell, "G01-");
}

// Kinds without a number: what the tab shows and the cell OK writes, in
// both capacities.
TEST_F(ContactOperandDlgTest, TheEdgeWireAndEmptyTabsWriteTheirOwnCells)
{
    struct Case {
        int capacity;
        int tab;
        bool negated;
        std::string cell;
        bool radios;
        const char* letter;
    };
    // The same tab number means different things by capacity: tab 11 is the edge in a full program
    // and the wire in a compact one, and 12 is the wire or the empty cell. The empty cell is built
    // with a length because its last character is zero.
    const Case cases[] = {
        {0, 11, true, "d---", true, "D"},
        {0, 11, false, "D---", true, "D"},
        {0, 12, false, "----", false, " "},
        {1, 11, false, "----", false, " "},
        {0, 13, false, std::string("   \0", 4), false, " "},
        {1, 12, false, std::string("   \0", 4), false, " "},
    };
    for (const Case& c : cases) {
        m_view->m_nCapacityMode = c.capacity;
        // Starting on Q02 shows that the tab's cell replaces the whole old one and no digit of 02
        // is left.
        Run({'Q', '0', '2', '-', 0}, [&c](CContactOperandDlg& dialog) {
            dialog.m_Tab.SelectTabByUser(c.tab);
            EXPECT_EQ(Text(dialog, IDC_CONTACT_LETTER), c.letter) << c.tab;
            EXPECT_FALSE(Enabled(dialog, IDC_CONTACT_NUMBER)) << c.tab;
            EXPECT_FALSE(Enabled(dialog, IDC_ELEMENT_SYMBOL)) << c.tab;
            EXPECT_EQ(Enabled(dialog, IDC_CONTACT_NORMAL), c.radios) << c.tab;
            EXPECT_EQ(Enabled(dialog, IDC_CONTACT_NEGATED), c.radios) << c.tab;
            // The radio is set after the tab is selected, so the choice is made on the kind that
            // OK will write.
            if (c.negated)
                dialog.CheckRadioButton(IDC_CONTACT_NORMAL, IDC_CONTACT_NEGATED, IDC_CONTACT_NEGATED);
            Ok(dialog);
        });
        EXPECT_EQ(m_cell, c.cell) << c.capacity << " " << c.tab;
    }
}

TEST_F(ContactOperandDlgTest, CellsWithoutANumberOpenOnTheirTabs)
{
    struct Case {
        char cell[5];
        int tab;
        bool radios;
        bool range;
    };
    // The last cell has a letter without a tab; it opens on the empty tab though it carries a
    // number. The range field is off for the edge but on for the wire and empty tabs.
    const Case cases[] = {
        {{'d', '-', '-', '-', 0}, 11, true, false},
        {{'-', '-', '-', '-', 0}, 12, false, true},
        {{' ', ' ', ' ', 0, 0}, 13, false, true},
        {{'?', '0', '1', '-', 0}, 13, false, true},
    };
    for (const Case& c : cases)
        Run(c.cell, [&c](CContactOperandDlg& dialog) {
            EXPECT_EQ(dialog.m_Tab.GetCurSel(), c.tab) << c.cell;
            EXPECT_EQ(Enabled(dialog, IDC_CONTACT_NORMAL), c.radios) << c.cell;
            EXPECT_EQ(Enabled(dialog, IDC_CONTACT_RANGE), c.range) << c.cell;
            EXPECT_FALSE(Enabled(dialog, IDC_CONTACT_NUMBER)) << c.cell;
        });
}

TEST_F(ContactOperandDlgTest, AZContactShowsTheKeysOptionAndPassesItThrough)
{
    // The option takes the place of the range text for this kind. It goes in as 1 through Run's
    // last argument, is cleared by the user and comes back as 0.
    Run({'Z', '0', '2', '-', 0}, [](CContactOperandDlg& dialog) {
        EXPECT_TRUE(Shown(dialog, IDC_CONTACT_Z_OPTION));
        EXPECT_TRUE(Shown(dialog, IDC_CONTACT_Z_LABEL));
        EXPECT_FALSE(Shown(dialog, IDC_CONTACT_RANGE));
        EXPECT_EQ(Numbers(dialog).GetCount(), 4);
        EXPECT_TRUE(Checked(dialog, IDC_CONTACT_Z_OPTION));
        dialog.CheckDlgButton(IDC_CONTACT_Z_OPTION, BST_UNCHECKED);
        Ok(dialog);
    }, 1);
    EXPECT_EQ(m_cell, "Z02-");
    EXPECT_EQ(m_zOption, 0);

    Run({'I', '0', '1', '-', 0}, [](CContactOperandDlg& dialog) {
        dialog.m_Tab.SelectTabByUser(2);
        EXPECT_TRUE(Shown(dialog, IDC_CONTACT_Z_OPTION));
        dialog.m_Tab.SelectTabByUser(3);
        EXPECT_FALSE(Shown(dialog, IDC_CONTACT_Z_OPTION));
        EXPECT_TRUE(Shown(dialog, IDC_CONTACT_RANGE));
    });
}

TEST_F(ContactOperandDlgTest, TwoKeysChooseATimerByTheProgramsCapacity)
{
    // In a full program 1 and F give 0x1F = 31, which is T1F. A compact one has 15 timers, so 31
    // is too large and the F counts alone, giving T0F.
    for (int capacity : {0, 1}) {
        m_view->m_nCapacityMode = capacity;
        Run({'T', '0', '1', '-', 0}, [](CContactOperandDlg& dialog) {
            CComboBox& list = Numbers(dialog);
            EXPECT_EQ(CWnd::GetFocus(), &list) << "the list has the keys as the dialog opens";
            CHeadlessBackend::PressKey(&list, '1');
            CHeadlessBackend::PressKey(&list, 'F');
            EXPECT_FALSE(list.GetDroppedState());
            Ok(dialog);
        });
        EXPECT_EQ(m_cell, capacity == 0 ? "T1F-" : "T0F-") << capacity;
    }
}

TEST_F(ContactOperandDlgTest, TheSymbolNameFollowsTheNumberAndTheTab)
{
    m_view->SetOperandComment("II02", "Start");
    m_view->SetOperandComment("II05", "Stop");
    m_view->SetOperandComment("QQ01", "Lamp");
    Run({'I', '0', '2', '-', 0}, [](CContactOperandDlg& dialog) {
        EXPECT_EQ(dialog.m_strComment, "Start");
        // Entry 4 is I05, so the name has to change from Start to Stop with the number.
        ChooseNumber(dialog, 4);
        EXPECT_EQ(dialog.m_strComment, "Stop");
        // The dialog was on I05 and now shows the name of Q01, so a tab change starts at the first
        // number and doesn't carry the old one over.
        dialog.m_Tab.SelectTabByUser(3);
        EXPECT_EQ(dialog.m_strComment, "Lamp");
        // A wire has no number, so the name has to be emptied and not kept from Q01.
        dialog.m_Tab.SelectTabByUser(12);
        EXPECT_EQ(dialog.m_strComment, "");
        dialog.m_Tab.SelectTabByUser(0);
        // The number is chosen again because coming back to the tab doesn't bring back the earlier
        // I05.
        ChooseNumber(dialog, 4);
        Ok(dialog);
    });
    EXPECT_EQ(m_comment, "Stop");
}

TEST_F(ContactOperandDlgTest, TheNoteNamesTheKindButForTheEditionWithItsOwn)
{
    Run({'G', '0', '1', '-', 0}, [](CContactOperandDlg& dialog) {
        CString note;
        note.LoadString(IDS_CONTACT_NOTE_G);
        EXPECT_EQ(Text(dialog, IDC_CONTACT_NOTE), note);
    });

    // The same library with the edition word spelt for the edition whose
    // template text stays.
    std::ifstream in(SUITE_BIN_DIR "/RungStudiodll", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The library's text has two bytes per letter, the second zero here. The explicit length of 12
    // keeps the zeros from ending the string after its first letter.
    const std::string from("T\0a\0m\0b\0l\0e\0", 12);
    // The replacement has the same length, so nothing in the file moves and the library's offsets
    // still hold.
    const std::string to("H\0u\0l\0t\0o\0r\0", 12);
    // The search can resume at the same place because the new bytes no longer match there; each
    // round therefore finds a later match or ends.
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at))
        bytes.replace(at, to.size(), to);
    const std::string path = std::string(m_strDir.c_str()) + "/edition.res";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the library is loaded from the path.
    std::ofstream(path, std::ios::binary) << bytes;
    CResourceLibrary edition;
    // A failed load ends the test here, before the current library has been changed, so there is
    // nothing to put back.
    ASSERT_TRUE(edition.Load(path.c_str()));
    CResourceLibrary::SetCurrent(&edition);
    Run({'G', '0', '1', '-', 0}, [](CContactOperandDlg& dialog) {
        EXPECT_EQ(Text(dialog, IDC_CONTACT_NOTE), "");
    });
    // `edition` is local, so the fixture's library has to be current again before the function
    // ends, or later lookups would use a destroyed object.
    CResourceLibrary::SetCurrent(&m_library);
}

TEST_F(ContactOperandDlgTest, CancelLeavesTheCellAsItWas)
{
    EXPECT_EQ(Run({'X', '0', '4', '-', 0}, [](CContactOperandDlg& dialog) {
                  // A change is made first, so the test shows that Cancel drops it and not merely
                  // that an untouched cell stays.
                  dialog.m_Tab.SelectTabByUser(12);
                  CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(m_cell, "X04-");
}

// The grid's contact editor runs the dialog on the cell and writes what it
// hands back, with the symbol name.
TEST_F(ContactOperandDlgTest, TheGridsContactEditorWritesTheCellBack)
{
    const char cell[] = {'I', '0', '1', '-'};
    // The grid's text starts with cell 0, four characters per cell without a terminator, so the
    // copy and the check below both use a length.
    std::copy(cell, cell + 4, m_view->m_Text);
    m_backend.OnDialog(CContactOperandDlg::IDD, [](CDialog& shown) {
        auto& dialog = static_cast<CContactOperandDlg&>(shown);
        dialog.m_Tab.SelectTabByUser(5);
        // Entry 0x0B counts from zero and is number 0C, while the name below is looked up by the
        // index 0x0B itself.
        ChooseNumber(dialog, 0x0B);
        dialog.CheckRadioButton(IDC_CONTACT_NORMAL, IDC_CONTACT_NEGATED, IDC_CONTACT_NEGATED);
        // The name is set straight in the dialog after the number, because choosing a number loads
        // that number's own name and would overwrite it.
        dialog.m_strComment = "Ready";
        Ok(dialog);
    });
    m_view->EditContact(0);
    EXPECT_EQ(std::string(m_view->m_Text, 4), "m0C-");
    EXPECT_EQ(m_view->GetOperandComment(6, 0x0B), "Ready");
}

} // namespace
