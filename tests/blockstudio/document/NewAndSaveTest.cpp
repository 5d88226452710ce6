// New through Select Model, and Save, Save As and Close of a program.
#include "blockstudio/models/ModelDirFixture.h"

#include "dialogs/CConfirmDlg.h"
#include "dialogs/CQueryDlg.h"
#include "dialogs/CSelectModelDlg.h"

#include "ui/CFileDialog.h"

#include "fbd_document_ids.h"

// Handlers set on the backend stand in for the user. Each runs while its dialog is open, inside
// the call under test, so the expectations in a handler check the dialog in the middle of that
// call.
class NewAndSaveTest : public ModelDirFixture {
protected:
    void SetUp() override
    {
        ModelDirFixture::SetUp();
        // The model files must be in place before MakeDocument, which already reports it when they
        // are missing.
        UseSuiteModelFiles();
        MakeDocument();
    }
    // Answers the file dialog with the path (counting the questions).
    void AnswerFileDialog(const CString& path)
    {
        // The path is captured by value because the handler runs after this function has returned.
        // An empty path plays Cancel in the file dialog.
        m_backend.SetFileDialogAnswer([this, path](CFileDialog& dialog) {
            ++m_nFileQuestions;
            if (path.IsEmpty())
                return FALSE;
            dialog.SetChosenPath(path);
            return TRUE;
        });
    }
    void AnswerCloseQuestion(int answer)
    {
        const int button = answer == CQueryDlg::RESULT_YES ? IDOK
            : answer == CQueryDlg::RESULT_NO                ? int(CQueryDlg::IDC_NO)
                                                            : IDCANCEL;
        m_backend.OnDialog(CQueryDlg::IDD, [button](CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, button); });
    }
    int m_nFileQuestions = 0;
};

TEST_F(NewAndSaveTest, NewTakesTheModelChosenInSelectModel)
{
    m_backend.OnDialog(CSelectModelDlg::IDD, [](CDialog& dialog) {
        auto& list = static_cast<CComboBox&>(*dialog.GetDlgItem(IDC_MODEL_LIST));
        EXPECT_EQ(list.GetCount(), 8);
        EXPECT_EQ(list.GetCurSel(), 0);
        EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        auto& picture = static_cast<CStatic&>(*dialog.GetDlgItem(IDC_MODEL_PICTURE));
        auto* bitmap = static_cast<CBitmap*>(static_cast<CGdiObject*>(picture.GetBitmap()));
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->GetWidth(), 160);   // the picture for 96 dpi
        list.SetCurSel(3);
        // SetCurSel sends no notification, so the message a user's choice would cause is sent by
        // hand; the description is expected to follow it.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MODEL_LIST, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
        CString description = dialog.GetDlgItem(IDC_MODEL_DESCRIPTION)->GetWindowText();
        EXPECT_EQ(description.Left(14), "Model: TR-08D\n");
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    });
    ASSERT_TRUE(m_doc->OnNewDocument());
    EXPECT_EQ(m_doc->m_nModelIndex, 3);
    EXPECT_EQ(m_doc->m_nModuleCode, 0x48);
    EXPECT_EQ(m_doc->m_pModel->m_strName, "TR-08D");
    EXPECT_EQ(m_doc->m_pModel->m_nIndex, 3);
    // Counting straight on would name the eighth input I08; this model has I0A in that place.
    EXPECT_EQ(Family(CResourceTable::FAMILY_I).m_names[7], "I0A");
    EXPECT_EQ(g_nBlockLimit, 260);
}

TEST_F(NewAndSaveTest, ScreensAboveNinetySixDpiShowTheLargePicture)
{
    m_backend.SetScreenSize(1600, 1200, 120);
    // Stays 0 if the dialog never opens or has no picture, so the check at the end fails in those
    // cases too. The width expected at 120 dpi is 200, which is 160 * 120 / 96.
    int width = 0;
    m_backend.OnDialog(CSelectModelDlg::IDD, [&width](CDialog& dialog) {
        auto& picture = static_cast<CStatic&>(*dialog.GetDlgItem(IDC_MODEL_PICTURE));
        if (auto* bitmap = static_cast<CBitmap*>(static_cast<CGdiObject*>(picture.GetBitmap())))
            width = bitmap->GetWidth();
        CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    });
    m_doc->OnNewDocument();
    EXPECT_EQ(width, 200);
}

TEST_F(NewAndSaveTest, CancelledSelectModelMakesNoProgram)
{
    m_backend.OnDialog(CSelectModelDlg::IDD, [](CDialog& dialog) {
        CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    });
    EXPECT_FALSE(m_doc->OnNewDocument());
}

// The block limit is a global that outlives the dialog, so a family that was only tried out must
// not leave its own limit behind for the open program.
TEST_F(NewAndSaveTest, ACompactFamilyChosenAndCancelledKeepsTheBlockLimit)
{
    m_backend.OnDialog(CSelectModelDlg::IDD, [](CDialog& dialog) {
        auto& family = static_cast<CComboBox&>(*dialog.GetDlgItem(IDC_MODEL_FAMILY));
        family.SetCurSel(1);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MODEL_FAMILY, CBN_SELCHANGE), reinterpret_cast<LPARAM>(family.m_hWnd));
        CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    });
    EXPECT_FALSE(m_doc->OnNewDocument());
    EXPECT_EQ(g_nBlockLimit, 260);
}

TEST_F(NewAndSaveTest, SaveOfAnUntitledProgramAsksOnce)
{
    const CString path = m_strDir + "/program.tbk";
    AnswerFileDialog(path);
    m_doc->SetModifiedFlag(TRUE);
    m_doc->OnFileSave();
    EXPECT_EQ(m_nFileQuestions, 1);
    EXPECT_FALSE(m_doc->m_bUntitled);
    EXPECT_EQ(m_doc->GetPathName(), path);
    EXPECT_FALSE(m_doc->IsModified());
    // Marked as modified again so that the cleared flag below shows a second save took place, this
    // time to the known path without a question.
    m_doc->SetModifiedFlag(TRUE);
    m_doc->OnFileSave();
    EXPECT_EQ(m_nFileQuestions, 1);
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(NewAndSaveTest, CloseWithASaveThatIsCancelledOrFailsKeepsTheProgram)
{
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    AnswerCloseQuestion(CQueryDlg::RESULT_YES);
    m_doc->SetModifiedFlag(TRUE);
    // In the first attempt the user says Yes to saving and then cancels the file dialog. The
    // second names a folder that does not exist, so the file cannot be created. Either way closing
    // must stop, or the changes would be lost.
    AnswerFileDialog("");
    BYTE cancelled = FALSE;
    m_doc->SaveModifiedAndClose(cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_NE(m_doc->GetFirstProgramView(), nullptr);

    AnswerFileDialog(m_strDir + "/no such folder/program.tbk");
    // Reset so that the result of the first attempt cannot pass for that of the second.
    cancelled = FALSE;
    m_doc->SaveModifiedAndClose(cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_NE(m_doc->GetFirstProgramView(), nullptr);
    EXPECT_FALSE(m_backend.GetMessageBoxes().empty());   // the failed save was reported
}

TEST_F(NewAndSaveTest, NoClosesWithoutSaving)
{
    AnswerCloseQuestion(CQueryDlg::RESULT_NO);
    m_doc->SetModifiedFlag(TRUE);
    BYTE cancelled = FALSE;
    m_doc->SaveModifiedAndClose(cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(m_nFileQuestions, 0);
    EXPECT_EQ(m_doc->GetFirstProgramView(), nullptr);   // closed: the view left the document
    // Closing only detached the view, so the test still has to delete it.
    delete m_view;
}

TEST_F(NewAndSaveTest, ClosingASimulatingProgramAsksAndCancelKeepsItRunning)
{
    m_view->m_bSimulating = TRUE;
    int questions = 0;
    m_backend.OnDialog(CConfirmDlg::IDD, [&questions](CDialog& dialog) {
        ++questions;
        CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    });
    m_doc->OnCloseDocument();
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(m_view->m_bSimulating);
    EXPECT_EQ(m_doc->GetFirstProgramView(), m_view);
    m_view->m_bSimulating = FALSE;
}

// A reader that finds a brand or model this edition does not know.
struct UnknownBrandDoc : ModelDirFixture::OwnedDoc {
    // Reads nothing from the archive and throws nothing: the flag alone tells the open that the
    // file is refused.
    void Serialize(CArchive&) override { m_bTypeOk = FALSE; }
};

TEST_F(NewAndSaveTest, AFileOfAnUnknownBrandIsRefusedAndTheNextOpenWorks)
{
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    const CString path = m_strDir + "/program.tbk";
    // The content does not matter, since the overridden Serialize reads none of it, but the file
    // must exist for the open to get that far.
    std::ofstream(path.c_str()) << "x";
    UnknownBrandDoc document;
    // The document lives on the stack, and a framework document with this flag set deletes itself
    // when it is closed.
    document.m_bAutoDelete = FALSE;
    EXPECT_FALSE(document.OnOpenDocument(path));
    ASSERT_EQ(m_backend.GetMessageBoxes().size(), 1u);
    EXPECT_EQ(m_backend.GetMessageBoxes()[0].text, "QM5 type error!");
    EXPECT_TRUE(document.m_bTypeOk);   // the next file is judged afresh
}

// Another program window monitors a relay while New asks for the model.
class NewWhileMonitoringTest : public NewAndSaveTest {
protected:
    void SetUp() override
    {
        NewAndSaveTest::SetUp();
        m_running = new CTamblePCView;
        ASSERT_TRUE(m_running->CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
        m_running->m_bMonitoring = TRUE;
        // All three start at 400 ms, so the 800 and 2000 expected after OK can only come from a
        // restart.
        for (UINT_PTR timer : kMonitorTimers)
            m_running->SetTimer(timer, 400);
        g_pView = m_running;
    }
    void TearDown() override
    {
        m_running->m_bMonitoring = FALSE;
        m_running->DestroyWindow();   // the view goes with its window
        NewAndSaveTest::TearDown();
    }
    void Answer(int button)
    {
        // A modal dialog keeps handling messages, so timers left on would go on firing behind it;
        // all three must be off by the time it opens.
        m_backend.OnDialog(CSelectModelDlg::IDD, [this, button](CDialog& dialog) {
            for (UINT_PTR timer : kMonitorTimers)
                EXPECT_FALSE(m_running->HasTimer(timer)) << timer;
            CHeadlessBackend::ClickButton(&dialog, button);
        });
    }
    static constexpr UINT_PTR kMonitorTimers[] = {CTamblePCView::TIMER_MONITOR_POLL,
                                                  CTamblePCView::TIMER_MONITOR_PAINT,
                                                  CTamblePCView::TIMER_MONITOR_SLOW};
    CTamblePCView* m_running = nullptr;
};

TEST_F(NewWhileMonitoringTest, OkRestartsEveryMonitorTimer)
{
    Answer(IDOK);
    ASSERT_TRUE(m_doc->OnNewDocument());
    // This is also the interval set at the start, but the handler has checked that the timer was
    // off, so finding it again means it was restarted.
    EXPECT_EQ(m_backend.GetTimerInterval(m_running, CTamblePCView::TIMER_MONITOR_POLL), 400u);
    EXPECT_EQ(m_backend.GetTimerInterval(m_running, CTamblePCView::TIMER_MONITOR_PAINT), 800u);
    EXPECT_EQ(m_backend.GetTimerInterval(m_running, CTamblePCView::TIMER_MONITOR_SLOW), 2000u);
}

TEST_F(NewWhileMonitoringTest, CancelRestartsOnlyThePoll)
{
    Answer(IDCANCEL);
    EXPECT_FALSE(m_doc->OnNewDocument());
    EXPECT_TRUE(m_running->HasTimer(CTamblePCView::TIMER_MONITOR_POLL));
    // Both were stopped before the dialog opened and must stay so after Cancel.
    EXPECT_FALSE(m_running->HasTimer(CTamblePCView::TIMER_MONITOR_PAINT));
    EXPECT_FALSE(m_running->HasTimer(CTamblePCView::TIMER_MONITOR_SLOW));
}
