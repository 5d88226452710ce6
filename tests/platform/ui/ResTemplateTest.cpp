// The compiled resource formats of dialogs, menus, accelerators and toolbars.
#include "UiTestFixture.h"
#include "fixture_ids.h"

#include "core/ResAcceleratorTable.h"
#include "core/ResDialogTemplate.h"
#include "core/ResMenuTemplate.h"
#include "core/ResToolbar.h"
#include "ui/WinDefs.h"

using ResTemplateTest = UiTest;

TEST_F(ResTemplateTest, ExtendedDialogGivesEveryControlByIdClassAndPlace)
{
    ResDialogTemplate dialog;
    // Load has to succeed before anything is compared; ASSERT ends the test here, where EXPECT
    // would go on with an empty template.
    ASSERT_TRUE(dialog.Load(IDD_SETTINGS));
    EXPECT_TRUE(dialog.m_bExtended);
    EXPECT_EQ(dialog.m_strCaption, "Settings");
    EXPECT_EQ(dialog.m_strFaceName, "MS Sans Serif");
    EXPECT_EQ(dialog.m_wPointSize, 8);
    // CRect holds edges while a dialog template stores a position and a size: a dialog at 10, 20
    // that is 200 wide and 120 high ends at 210, 140.
    EXPECT_EQ(dialog.m_rect, CRect(10, 20, 210, 140));
    ASSERT_EQ(dialog.m_items.size(), 11u);

    // One control as it should come out of the template; the sample below covers five of the
    // eleven, picked by id and so independent of their order.
    struct Expected {
        UINT id;
        const char* className;
        const char* text;
        CRect rect;
    };
    const Expected expected[] = {
        {IDC_NAME, "EDIT", "", CRect(10, 10, 110, 24)},
        {IDC_ENABLED, "BUTTON", "Enabled", CRect(10, 50, 70, 60)},
        {IDC_PORT, "COMBOBOX", "", CRect(10, 80, 90, 140)},
        {IDC_LEVEL, "MSCTLS_TRACKBAR32", "", CRect(10, 100, 110, 115)},
        {IDOK, "BUTTON", "OK", CRect(140, 10, 190, 24)},
    };
    for (const Expected& want : expected) {
        const ResDialogItem* item = dialog.FindItem(want.id);
        // FindItem's result is dereferenced below, so a missing control has to end the test here.
        // The id streamed after each check tells which row of the table failed.
        ASSERT_NE(item, nullptr) << want.id;
        EXPECT_EQ(item->className, want.className) << want.id;
        EXPECT_EQ(item->text, want.text) << want.id;
        EXPECT_EQ(item->rect, want.rect) << want.id;
        // Tested as a single bit, because the style also carries other window and button bits.
        EXPECT_TRUE(item->style & WS_CHILD) << want.id;
    }
    // The button kind is a number in the low bits, not a flag of its own, so it is masked out and
    // compared whole.
    EXPECT_EQ(dialog.FindItem(IDC_ENABLED)->style & BS_TYPEMASK, DWORD(BS_AUTOCHECKBOX));
    EXPECT_TRUE(dialog.FindItem(IDC_SPEED_SLOW)->style & WS_GROUP);
    EXPECT_EQ(dialog.FindItem(IDOK)->style & BS_TYPEMASK, DWORD(BS_DEFPUSHBUTTON));
}

TEST_F(ResTemplateTest, ClassicDialogIsReadToo)
{
    ResDialogTemplate dialog;
    ASSERT_TRUE(dialog.Load(IDD_CLASSIC));
    EXPECT_FALSE(dialog.m_bExtended);
    EXPECT_EQ(dialog.m_strCaption, "Classic");
    // The checks below index the items directly, so the count must hold first; here the order in
    // the template matters too.
    ASSERT_EQ(dialog.m_items.size(), 2u);
    EXPECT_EQ(dialog.m_items[0].className, "STATIC");
    EXPECT_EQ(dialog.m_items[0].text, "Label");
    EXPECT_EQ(dialog.m_items[1].id, UINT(IDOK));
    // Again edges: 65 + 50 gives 115 and 20 + 14 gives 34.
    EXPECT_EQ(dialog.m_items[1].rect, CRect(65, 20, 115, 34));
}

TEST_F(ResTemplateTest, MenuKeepsPopupsSeparatorsAndStates)
{
    ResMenuTemplate menu;
    ASSERT_TRUE(menu.Load(IDR_MAIN));
    ASSERT_EQ(menu.m_items.size(), 2u);
    const ResMenuItem& file = menu.m_items[0];
    EXPECT_TRUE(file.IsPopup());
    EXPECT_EQ(file.text, "&File");
    // Guards the indexing up to children[4]. Separators count as children, which is why the entry
    // after "&New" is found at index 2.
    ASSERT_EQ(file.children.size(), 5u);
    EXPECT_EQ(file.children[0].id, UINT(ID_FILE_NEW));
    EXPECT_EQ(file.children[0].text, "&New\tCtrl+N");
    EXPECT_TRUE(file.children[1].IsSeparator());
    // States are bits in flags and are tested with a mask, so other bits in the same entry do not
    // disturb the check.
    EXPECT_TRUE(file.children[2].flags & MF_GRAYED);
    EXPECT_EQ(file.children[4].id, UINT(ID_APP_EXIT));
    const ResMenuItem& view = menu.m_items[1];
    EXPECT_TRUE(view.children[0].flags & MF_CHECKED);
    EXPECT_TRUE(view.children[1].flags & MF_GRAYED);
}

TEST_F(ResTemplateTest, ExtendedMenuIsReadToo)
{
    ResMenuTemplate menu;
    ASSERT_TRUE(menu.Load(IDR_MAIN_EX));
    ASSERT_EQ(menu.m_items.size(), 1u);
    ASSERT_EQ(menu.m_items[0].children.size(), 2u);
    // The extended format has to end up in the same item structure, with the same id, flag and
    // separator tests as the classic menu.
    EXPECT_EQ(menu.m_items[0].children[0].id, UINT(ID_TOOL_RUN));
    EXPECT_TRUE(menu.m_items[0].children[0].flags & MF_CHECKED);
    EXPECT_TRUE(menu.m_items[0].children[1].IsSeparator());
}

TEST_F(ResTemplateTest, AcceleratorsMatchKeyAndModifiersExactly)
{
    ResAcceleratorTable table;
    ASSERT_TRUE(table.Load(IDR_MAIN));
    ASSERT_EQ(table.m_entries.size(), 3u);
    // The modifiers must be equal, not merely contained: Ctrl+N finds the command, while N alone
    // and Ctrl+Shift+N both give 0, the result for no match.
    EXPECT_EQ(table.FindVirtualKey('N', FCONTROL), ID_FILE_NEW);
    EXPECT_EQ(table.FindVirtualKey('N', 0), 0);
    EXPECT_EQ(table.FindVirtualKey('N', FCONTROL | FSHIFT), 0);
    EXPECT_EQ(table.FindVirtualKey(VK_F1, 0), ID_HELP);
    // Character entries are looked up apart from virtual keys and depend on case, so 'g' matches
    // and 'G' does not.
    EXPECT_EQ(table.FindCharacter('g'), ID_VIEW_GRID);
    EXPECT_EQ(table.FindCharacter('G'), 0);
}

TEST_F(ResTemplateTest, ToolbarGivesButtonsAndSeparators)
{
    ResToolbar toolbar;
    ASSERT_TRUE(toolbar.Load(IDR_MAIN));
    EXPECT_EQ(toolbar.m_nButtonWidth, 16);
    EXPECT_EQ(toolbar.m_nButtonHeight, 15);
    // A 0 in the button list stands for a separator and keeps its place among the command ids.
    EXPECT_EQ(toolbar.m_buttons, (std::vector<UINT>{ID_FILE_NEW, 0, ID_VIEW_GRID, ID_TOOL_RUN}));

    // The 16-bit layout with its version word is read as well.
    const std::vector<BYTE> compact = {1, 0, 16, 0, 15, 0, 2, 0, 0x00, 0xE1, 0, 0};
    ASSERT_TRUE(toolbar.Parse(compact));
    // Parse replaces what the earlier Load left in the same object: two entries remain, not the
    // four from before with two added.
    EXPECT_EQ(toolbar.m_buttons, (std::vector<UINT>{ID_FILE_NEW, 0}));
}

TEST_F(ResTemplateTest, TruncatedResourcesAreRefused)
{
    // Find gives pointers to the library's own bytes; all four are checked before any is
    // dereferenced.
    const std::vector<BYTE>* dialogBytes = m_library.Find(RT_DIALOG, IDD_SETTINGS);
    const std::vector<BYTE>* menuBytes = m_library.Find(RT_MENU, IDR_MAIN);
    const std::vector<BYTE>* accelBytes = m_library.Find(RT_ACCELERATOR, IDR_MAIN);
    const std::vector<BYTE>* toolbarBytes = m_library.Find(RT_TOOLBAR, IDR_MAIN);
    ASSERT_TRUE(dialogBytes && menuBytes && accelBytes && toolbarBytes);
    // Works on a copy, so the library's resource stays whole. The input must hold at least three
    // bytes, or the end iterator would fall before the beginning.
    auto cut = [](const std::vector<BYTE>& bytes) { return std::vector<BYTE>(bytes.begin(), bytes.end() - 3); };
    EXPECT_FALSE(ResDialogTemplate().Parse(cut(*dialogBytes)));
    EXPECT_FALSE(ResMenuTemplate().Parse(cut(*menuBytes)));
    EXPECT_FALSE(ResAcceleratorTable().Parse(cut(*accelBytes)));
    EXPECT_FALSE(ResToolbar().Parse(cut(*toolbarBytes)));
    // No bytes at all must be refused as well, not read as an empty dialog.
    EXPECT_FALSE(ResDialogTemplate().Parse({}));
}
