// The print options dialog, the Print and Print Preview commands and the
// program information dialog, driven by control id.
#include "PrintFixture.h"

#include "dialogs/print/CPrintOptionsDlg.h"
#include "dialogs/print/CProgramInfoDlg.h"

#include "rungstudio_edit_ids.h"
#include "rungstudio_print_ids.h"
#include "ui/CCmdUI.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include <cstring>
#include <functional>

namespace {

// Works each dialog through a handler registered under its dialog id, then sends the view a
// WM_COMMAND that opens it. SendMessage comes back only after the handler has closed the dialog,
// so a test can compare the view's fields and the backend's job count right away. RunPrint wraps
// these steps for the print options and hands back what the dialog showed before the test touched
// it. The line range is worked out from the program until a stored range sets m_bPrintRangeSet.
class PrintOptionsTest : public PrintFixture {
protected:
    struct Shown {
        CString first;
        CString last;
        // GetCurSel gives -1 for a list without a selection, so -2 can only mean that the dialog
        // did not open.
        int paper = -2;
        BOOL titleBlock = FALSE;
    };
    // Opens the print options with Print, lets `act` work the dialog, and
    // returns what it showed when it opened.
    Shown RunPrint(const std::function<void(CDialog&)>& act)
    {
        Shown shown;
        // The handler holds `shown` and `act` by reference. That works because the dialog runs
        // inside the SendMessage below, while both are still alive.
        m_backend.OnDialog(CPrintOptionsDlg::IDD, [&](CDialog& dialog) {
            shown.first = dialog.GetDlgItem(IDC_PRINT_FIRST_LINE)->GetWindowText();
            shown.last = dialog.GetDlgItem(IDC_PRINT_LAST_LINE)->GetWindowText();
            shown.paper = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_PRINT_PAPER))->GetCurSel();
            shown.titleBlock = dialog.IsDlgButtonChecked(IDC_PRINT_TITLE_BLOCK);
            // The fields are read before this call, so they hold the opening state whatever `act`
            // changes. `act` has to end with a click that closes the dialog.
            act(dialog);
        });
        m_view->SendMessage(WM_COMMAND, ID_LADDER_PRINT, 0);
        return shown;
    }
    static void Click(CDialog& dialog, int id) { CHeadlessBackend::ClickButton(&dialog, id); }
    static void Type(CDialog& dialog, int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }
};

TEST_F(PrintOptionsTest, TheFirstOpeningShowsTheLinesInUse)
{
    PutContact(36, 0, "I01");
    EXPECT_EQ(RunPrint([](CDialog& d) { Click(d, IDCANCEL); }).last, "37");
    // A row takes 16 characters, so this blanks rows 0 to 39 and with them the contact in row 36.
    std::memset(m_view->m_Text, ' ', 16 * 40);
    const Shown empty = RunPrint([](CDialog& d) { Click(d, IDCANCEL); });
    EXPECT_EQ(empty.first, "0");
    EXPECT_EQ(empty.last, "0");
}

TEST_F(PrintOptionsTest, PrintStoresTheChoicesAndPrintsTheRange)
{
    PutContact(30, 0, "I01");
    int jobs = 0;
    m_backend.SetPrintJobAnswer([&](CView*, CPrintInfo& info) {
        ++jobs;
        EXPECT_FALSE(info.m_bPreview);
        return TRUE;
    });
    RunPrint([](CDialog& d) {
        Type(d, IDC_PRINT_FIRST_LINE, "0");
        Type(d, IDC_PRINT_LAST_LINE, "20");
        d.CheckDlgButton(IDC_PRINT_HMI_SCREENS, 0);
        dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_PRINT_PAPER))->SetCurSel(1);
        Click(d, IDOK);
    });
    EXPECT_EQ(jobs, 1);
    // The 0 typed as first line is raised to 1, the lowest line number.
    EXPECT_EQ(m_view->m_nPrintFirstLine, 1);
    EXPECT_EQ(m_view->m_nPrintLastLine, 20);
    EXPECT_EQ(m_view->m_bPrintHmiScreens, 0);
    EXPECT_EQ(m_view->m_nPaperSize, DMPAPER_A4);
    EXPECT_EQ(m_view->m_bPrintRangeSet, 1);
    // The range stays when the program grows, until File New.
    PutContact(50, 0, "I02");
    // Without a stored range the contact in row 50 would make this 51.
    EXPECT_EQ(RunPrint([](CDialog& d) { Click(d, IDCANCEL); }).last, "20");
    m_view->ResetForNewDocument();
    EXPECT_EQ(m_view->m_bPrintRangeSet, 0);
    // The reset dropped both the range and the program, so the dialog derives its lines again and
    // finds none in use.
    EXPECT_EQ(RunPrint([](CDialog& d) { Click(d, IDCANCEL); }).last, "0");
}

TEST_F(PrintOptionsTest, ThePaperListShowsTheChosenSize)
{
    const struct {
        int code;
        int index;
    } cases[] = {{DMPAPER_LETTER, 0}, {DMPAPER_A4, 1}, {DMPAPER_A3, 2}};
    for (const auto& c : cases) {
        m_view->m_nPaperSize = c.code;
        // Closing with Cancel keeps the dialog from writing a paper size back, so each turn tests
        // just the code set above.
        EXPECT_EQ(RunPrint([](CDialog& d) { Click(d, IDCANCEL); }).paper, c.index) << c.code;
    }
}

TEST_F(PrintOptionsTest, CancelStoresNothing)
{
    RunPrint([](CDialog& d) {
        d.CheckDlgButton(IDC_PRINT_TITLE_BLOCK, 0);
        Type(d, IDC_PRINT_LAST_LINE, "99");
        Click(d, IDCANCEL);
    });
    // The view starts with the title block on, so 1 here means that the cleared box was dropped.
    EXPECT_EQ(m_view->m_bPrintTitleBlock, 1);
    EXPECT_EQ(m_view->m_bPrintRangeSet, 0);
    EXPECT_EQ(m_backend.GetPrintJobCount(), 0);
}

TEST_F(PrintOptionsTest, PreviewStoresTheChoicesThenStartsThePreview)
{
    // Both variables start with values the checks at the end reject, so a preview that did not run
    // cannot pass.
    BOOL titleBlockDuringPreview = TRUE;
    int paperDuringPreview = 0;
    m_backend.SetPrintJobAnswer([&](CView*, CPrintInfo& info) {
        EXPECT_TRUE(info.m_bPreview);
        // Read while the job runs, because the choice has to be in the view before the preview
        // starts, not just at the end.
        titleBlockDuringPreview = m_view->m_bPrintTitleBlock;
        paperDuringPreview = info.m_nPaperSize;
        return TRUE;
    });
    RunPrint([](CDialog& d) {
        d.CheckDlgButton(IDC_PRINT_TITLE_BLOCK, 0);
        dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_PRINT_PAPER))->SetCurSel(2);
        Click(d, IDC_PRINT_PREVIEW);
    });
    EXPECT_EQ(m_backend.GetPrintJobCount(), 0);  // the posted command starts it
    m_backend.PumpMessages(5);
    EXPECT_EQ(m_backend.GetPrintJobCount(), 1);
    EXPECT_FALSE(titleBlockDuringPreview);
    EXPECT_EQ(paperDuringPreview, DMPAPER_A3);
}

TEST_F(PrintOptionsTest, PreviewWithoutAPrinterSaysSo)
{
    m_backend.SetPrinterState(PrinterState::None);
    m_view->SendMessage(WM_COMMAND, ID_LADDER_PRINT_PREVIEW, 0);
    ASSERT_FALSE(m_messages.empty());
    // PrinterState::None and PrinterState::NoDevice lead to different texts: this one, and the
    // failed preview in the next test.
    EXPECT_EQ(m_messages.back(), Text(IDS_PRINT_NO_PRINTER));
    EXPECT_EQ(m_backend.GetPrintJobCount(), 0);
}

TEST_F(PrintOptionsTest, APreviewThatCannotStartSaysSo)
{
    m_backend.SetPrinterState(PrinterState::NoDevice);
    std::vector<CString> boxes;
    m_backend.SetMessageBoxAnswer([&](const CString& text, UINT) {
        boxes.push_back(text);
        return IDOK;
    });
    m_view->SendMessage(WM_COMMAND, ID_LADDER_PRINT_PREVIEW, 0);
    // Comparing the whole list also checks that exactly one box appeared.
    EXPECT_EQ(boxes, std::vector<CString>{Text(IDS_PRINT_PREVIEW_FAILED)});
}

TEST_F(PrintOptionsTest, ProgramInformationKeepsEachTextWithinItsLimit)
{
    std::strcpy(m_view->m_ProgramInfo[1], "Ann");
    // The ids skip 1181, so a text's index in m_ProgramInfo is its position here and not its id
    // less 1176: 1184 is entry 7, though the difference is 8. The limits below pair up by the same
    // position.
    const int edits[] = {1176, 1177, 1178, 1179, 1180, 1182, 1183, 1184};
    const UINT limits[] = {26, 20, 24, 10, 10, 50, 50, 50};
    CString dateField;
    CString shownAuthor;
    m_backend.OnDialog(CProgramInfoDlg::IDD, [&](CDialog& dialog) {
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(dynamic_cast<CEdit*>(dialog.GetDlgItem(edits[i]))->GetLimitText(), limits[i]) << edits[i];
        dateField = dialog.GetDlgItem(IDC_INFO_DATE)->GetWindowText();
        shownAuthor = dialog.GetDlgItem(1177)->GetWindowText();
        dialog.GetDlgItem(1176)->SetWindowText("Mixer");
        dialog.GetDlgItem(1184)->SetWindowText("Last remark");
        Click(dialog, IDOK);
    });
    m_view->SendMessage(WM_COMMAND, ID_LADDER_PROGRAM_INFO, 0);
    // The test stores no date, and the field then opens with two blanks and a slash.
    EXPECT_EQ(dateField, "  /");
    EXPECT_EQ(shownAuthor, "Ann");
    EXPECT_STREQ(m_view->m_ProgramInfo[0], "Mixer");
    EXPECT_STREQ(m_view->m_ProgramInfo[7], "Last remark");
    // Cancel changes nothing.
    m_backend.OnDialog(CProgramInfoDlg::IDD, [&](CDialog& dialog) {
        dialog.GetDlgItem(1176)->SetWindowText("Other");
        Click(dialog, IDCANCEL);
    });
    m_view->SendMessage(WM_COMMAND, ID_LADDER_PROGRAM_INFO, 0);
    EXPECT_STREQ(m_view->m_ProgramInfo[0], "Mixer");
}

TEST_F(PrintOptionsTest, PrintingAndProgramInformationAreGreyWhileTheProgramRuns)
{
    for (BOOL CQM5LADDERView::*running : {&CQM5LADDERView::m_bSimulating, &CQM5LADDERView::m_bMonitoring}) {
        m_view->*running = TRUE;
        for (UINT id : {UINT(ID_LADDER_PRINT), UINT(ID_LADDER_PRINT_PREVIEW), UINT(ID_LADDER_PROGRAM_INFO)}) {
            CCmdUI state(id);
            // TRUE asks for an item without a handler to be disabled as well, so a grey item alone
            // does not prove that the run flag was looked at.
            state.DoUpdate(m_view, TRUE);
            EXPECT_FALSE(state.m_bEnabled) << id;
        }
        // Cleared before the next turn, so that each flag has to grey the commands by itself.
        m_view->*running = FALSE;
    }
    // With both flags off the same command is enabled, which shows that it has a handler and that
    // the flags greyed it.
    CCmdUI state(ID_LADDER_PROGRAM_INFO);
    state.DoUpdate(m_view, TRUE);
    EXPECT_TRUE(state.m_bEnabled);
}

} // namespace
