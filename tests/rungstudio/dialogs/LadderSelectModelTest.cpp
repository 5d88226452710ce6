// Select Model of the ladder editor, driven by control id.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/CLadderSelectModelDlg.h"

#include "gdi/CBitmap.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CStatic.h"
#include "rungstudio_ids.h"

// The dialog's controls are reached by id while it is open; its members are set before DoModal and
// read after it.
class LadderSelectModelTest : public LadderDocFixture {
protected:
    static CComboBox& Combo(CDialog& dialog, int id) { return static_cast<CComboBox&>(*dialog.GetDlgItem(id)); }
    static void Select(CDialog& dialog, int id, int position)
    {
        CComboBox& combo = Combo(dialog, id);
        combo.SetCurSel(position);
        // SetCurSel does not notify the parent, so without this message the dialog would not react
        // to the new selection.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
    }
};

TEST_F(LadderSelectModelTest, PreselectsTheModelAndShowsItsLinesAndPicture)
{
    // The model files have to be in place before the dialog opens; the next test leaves this call
    // out and finds an empty list.
    UseSuiteModelFiles();
    CLadderSelectModelDlg dialog;
    // The members set before DoModal choose what is preselected: entry 3 of the models and one
    // expansion module.
    dialog.m_nModelIndex = 3;
    dialog.m_nExpansionCount = 1;
    m_backend.OnDialog(CLadderSelectModelDlg::IDD, [](CDialog& shown) {
        EXPECT_EQ(Combo(shown, IDC_LSM_MODEL_LIST).GetCount(), 8);
        EXPECT_EQ(Combo(shown, IDC_LSM_MODEL_LIST).GetCurSel(), 3);
        EXPECT_EQ(shown.GetDlgItem(IDC_LSM_DESCRIPTION)->GetWindowText().Left(14), "Model: TR-08D\n");
        EXPECT_EQ(Combo(shown, IDC_LSM_EXPANSION).GetCurSel(), 1);
        auto& picture = static_cast<CStatic&>(*shown.GetDlgItem(IDC_LSM_PICTURE));
        EXPECT_NE(picture.GetBitmap(), nullptr);
        // Each module adds four inputs and four outputs, numbered in hexadecimal from 01: two end
        // at 08, three at 0C. Without modules both ranges read 00-00.
        const struct {
            int modules;
            const char* ranges;
        } cases[] = {{0, "X:00-00\r\nY:00-00"}, {2, "X:01-08\r\nY:01-08"}, {3, "X:01-0C\r\nY:01-0C"}};
        for (const auto& c : cases) {
            Select(shown, IDC_LSM_EXPANSION, c.modules);
            EXPECT_EQ(shown.GetDlgItem(IDC_LSM_RANGES)->GetWindowText(), c.ranges) << c.modules;
        }
        Select(shown, IDC_LSM_MODEL_LIST, 5);
        Select(shown, IDC_LSM_CAPACITY, 1);
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nModelIndex, 5);
    EXPECT_EQ(dialog.m_strModelName, "TR-12D");
    // The 3 is left from the last case of the loop, so choosing another model has kept the
    // expansion count.
    EXPECT_EQ(dialog.m_nExpansionCount, 3);
    EXPECT_EQ(dialog.m_nCapacityChoice, 1);
}

TEST_F(LadderSelectModelTest, MissingFilesLeaveNothingToChoose)
{
    CLadderSelectModelDlg dialog;
    m_backend.OnDialog(CLadderSelectModelDlg::IDD, [](CDialog& shown) {
        EXPECT_EQ(Combo(shown, IDC_LSM_MODEL_LIST).GetCount(), 0);
        // With no model in the list there is nothing to confirm, so OK is disabled and Cancel is
        // the way out.
        EXPECT_FALSE(shown.GetDlgItem(IDOK)->IsWindowEnabled());
        CHeadlessBackend::ClickButton(&shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The missing files are reported once, not once for each file.
    EXPECT_EQ(m_messages.size(), 1u);
}

TEST_F(LadderSelectModelTest, MonitoringAsksBeforeOkAndNoKeepsTheDialog)
{
    UseSuiteModelFiles();
    MakeDocument();
    // The question needs a created program whose view is monitoring, so both states are set before
    // the dialog opens.
    m_app.m_bProgramCreated = TRUE;
    m_view->m_bMonitoring = TRUE;
    std::vector<CString> questions;
    // Records each question and answers No.
    m_backend.SetMessageBoxAnswer([&questions](const CString& text, UINT) {
        questions.push_back(text);
        return IDNO;
    });
    CLadderSelectModelDlg dialog;
    dialog.m_bCapacityEnabled = FALSE;
    m_backend.OnDialog(CLadderSelectModelDlg::IDD, [](CDialog& shown) {
        EXPECT_FALSE(shown.GetDlgItem(IDC_LSM_CAPACITY)->IsWindowEnabled());
        CHeadlessBackend::ClickButton(&shown, IDOK);
        // After the No the window is still there, and Cancel has to end the dialog.
        EXPECT_TRUE(shown.m_hWnd != nullptr && shown.IsWindowVisible());
        CHeadlessBackend::ClickButton(&shown, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    CString expected;
    expected.LoadString(61630);
    // Exactly one question: OK asks, Cancel does not.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], expected);
    // Answering No also leaves monitoring switched on.
    EXPECT_TRUE(m_view->m_bMonitoring);
}
