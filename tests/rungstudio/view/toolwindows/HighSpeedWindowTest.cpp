// The high-speed input window on a simulated program: made with the view's
// two values, each applied only when both lie in 0 to 1000, by its Apply
// button and by Return; Escape leaves it open.
#include "rungstudio/view/LadderWindowFixture.h"

#include "dialogs/CLadderHSInputSetDlg.h"

#include "rungstudio_ids.h"

namespace {

// Works the window through its control ids and judges the result by the view's two fields and the
// number of message boxes shown. SetUp puts the program into simulation with 3 and 4 as the values
// and then sends the command that makes the window. The tests type into both edits, give a click
// or a key, and read the view back.
class HighSpeedWindow : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        OpenWindow(900, 600);
        // The model, the running simulation and both values have to stand before the command is
        // sent, since the window takes its first texts from the view.
        m_doc->m_nModelCode = 0x14;
        m_view->m_bSimulating = TRUE;
        m_view->m_nHighSpeedValue1 = 3;
        m_view->m_nHighSpeedValue2 = 4;
        // Answers the range message with OK, so a refused value does not wait for a user.
        m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
        m_view->SendMessage(WM_COMMAND, ID_LADDER_HIGH_SPEED_TOOL, 0);
        // A fatal failure in SetUp keeps the test body from running, so Window() is not used there
        // without a window.
        ASSERT_TRUE(Window().GetSafeHwnd());
    }
    CLadderHSInputSetDlg& Window() { return *m_view->m_pHsInputDlg; }
    CString Text(int id)
    {
        CString text;
        Window().GetDlgItemText(id, text);
        return text;
    }
    void TypeBoth(const char* first, const char* second)
    {
        Window().SetDlgItemText(IDC_HS_SETTING1, first);
        Window().SetDlgItemText(IDC_HS_SETTING2, second);
    }
    // Counts from the start of the test, so a caller compares with an earlier count.
    size_t Messages() const { return m_backend.GetMessageBoxes().size(); }
};

TEST_F(HighSpeedWindow, ShowsTheViewsValuesAndAppliesBothWhenBothAreInRange)
{
    EXPECT_EQ(Text(IDC_HS_SETTING1), CString("3"));
    EXPECT_EQ(Text(IDC_HS_SETTING2), CString("4"));
    struct Case {
        const char* first;
        const char* second;
        bool taken;
    };
    // A refused pair leaves both values as they were: after 0 and 1000 are taken, "5" with "-1"
    // keeps 0 and 1000, although 5 alone would be in range. Text that is no number and an empty
    // edit are refused in the same way.
    const Case cases[] = {{"0", "1000", true}, {"1001", "5", false}, {"5", "-1", false},
                          {"x", "5", false},   {"", "5", false},     {"17", "250", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        const int first = m_view->m_nHighSpeedValue1;
        const int second = m_view->m_nHighSpeedValue2;
        const size_t shown = Messages();
        TypeBoth(c.first, c.second);
        CHeadlessBackend::ClickButton(&Window(), IDC_LADDER_HS_APPLY);
        if (c.taken) {
            EXPECT_EQ(m_view->m_nHighSpeedValue1, std::atoi(c.first));
            EXPECT_EQ(m_view->m_nHighSpeedValue2, std::atoi(c.second));
            EXPECT_EQ(Messages(), shown);
        } else {
            EXPECT_EQ(m_view->m_nHighSpeedValue1, first);
            EXPECT_EQ(m_view->m_nHighSpeedValue2, second);
            EXPECT_EQ(Messages(), shown + 1);
        }
    }
    // The index counts from 1. The last pair in the table was taken, so 17 and 250 remain.
    EXPECT_EQ(m_view->HighSpeedValue(1), 17) << "the simulation counts with the values taken";
    EXPECT_EQ(m_view->HighSpeedValue(2), 250);
}

TEST_F(HighSpeedWindow, ReturnAppliesOrNamesTheRangeAndEscapeLeavesTheWindowOpen)
{
    CWnd* edit = Window().GetDlgItem(IDC_HS_SETTING2);
    TypeBoth("3", "1001");
    // The key goes to the edit that has the focus, as when a user has just typed there.
    edit->SetFocus();
    CHeadlessBackend::PressKey(edit, VK_RETURN);
    ASSERT_EQ(Messages(), 1u);
    EXPECT_NE(m_backend.GetMessageBoxes().back().text.Find("0 and 1000"), -1);
    // Still the 4 from SetUp, because 1001 lies one above the range.
    EXPECT_EQ(m_view->m_nHighSpeedValue2, 4);

    TypeBoth("3", "999");
    edit->SetFocus();
    CHeadlessBackend::PressKey(edit, VK_RETURN);
    EXPECT_EQ(m_view->m_nHighSpeedValue2, 999);
    EXPECT_EQ(CWnd::GetFocus(), edit) << "no control 1145 takes the focus";

    CHeadlessBackend::PressKey(edit, VK_ESCAPE);
    // Both checks are needed: a window that was merely hidden would still have its handle.
    EXPECT_TRUE(Window().GetSafeHwnd());
    EXPECT_TRUE(Window().IsWindowVisible());
}

} // namespace
