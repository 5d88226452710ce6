// The commands that open a dialog over the whole program (Parameters List,
// Set Analog, Table Editor) reach the view from the menu and open it; the
// table editor's changed rules are a change of the program.
#include "PropertiesFixture.h"

#include "dialogs/analog/CSetAnalogDlg.h"
#include "dialogs/paramlist/CParamListDlg.h"
#include "dialogs/tables/CTableTabDlg.h"
#include "fbd_analog_dialog_ids.h"
#include "fbd_app_ids.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

class ProgramTableCommandsTest : public PropertiesFixture {
protected:
    // Sent to the frame and not to the view, so the command takes the route of a menu pick.
    // SendMessage returns after the command is handled, so the dialog has been answered by the
    // time the caller checks.
    void SendCommand(UINT id) { m_view->GetParentFrame()->SendMessage(WM_COMMAND, id); }
};

TEST_F(ProgramTableCommandsTest, EachCommandOpensItsDialog)
{
    AddBlock(BlockType::And, "B001", {0}, {1, 2});
    const struct {
        UINT command;
        UINT dialog;
    } cases[] = {
        {ID_PARAMETERS_LIST, CParamListDlg::IDD},
        {ID_SET_ANALOG, CSetAnalogDlg::IDD},
        {ID_TABLE_EDITOR, CTableTabDlg::IDD},
    };
    for (const auto& c : cases) {
        // Collects every template opened by the command, so a second dialog fails the comparison
        // as much as a wrong one does.
        std::vector<UINT> opened;
        m_backend.OnAnyDialog([&](CDialog& shown) {
            opened.push_back(shown.GetTemplateID());
            shown.EndDialog(IDCANCEL);
        });
        SendCommand(c.command);
        EXPECT_EQ(opened, std::vector<UINT>{c.dialog}) << "command " << c.command;
    }
    EXPECT_FALSE(Doc().IsModified()) << "Cancel changes nothing";
}

TEST_F(ProgramTableCommandsTest, ParametersListListsEveryBlock)
{
    for (const char* name : {"B001", "B002", "B003"})
        AddBlock(BlockType::And, name, {0}, {1, 2});
    // Selects just the middle block. The list must still hold all three, so it may not be limited
    // to the selection.
    m_view->m_SelItems = {1};
    std::deque<int> listed;
    m_backend.OnDialog(CParamListDlg::IDD, [&](CDialog& shown) {
        listed = static_cast<CParamListDlg&>(shown).m_RowItems;
        shown.EndDialog(IDCANCEL);
    });
    SendCommand(ID_PARAMETERS_LIST);
    // Sorted because the test is about which blocks are listed, not about the order of the rows.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::deque<int>{0, 1, 2}));
}

TEST_F(ProgramTableCommandsTest, ARuleAddedInTheTableEditorMarksTheProgramModified)
{
    // Compared with the count before the edit, so the test does not depend on how many rules a new
    // program starts with.
    const size_t rules = m_view->m_TableRecords.size();
    m_backend.OnDialog(CTableTabDlg::IDD, [](CDialog& shown) {
        // Works through the real buttons: Add creates the rule inside the dialog, and OK hands it
        // over to the view's records, which are checked afterwards.
        CHeadlessBackend::ClickButton(&shown, IDC_TABLE_ADD);
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    SendCommand(ID_TABLE_EDITOR);
    EXPECT_EQ(m_view->m_TableRecords.size(), rules + 1);
    EXPECT_TRUE(Doc().IsModified());
}

} // namespace
