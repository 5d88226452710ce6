// The link's default way of speaking to the user: message boxes, and
// messages posted to the main window from any thread.
#include "link/CLinkPrompts.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/docview/CWinApp.h"
#include "ui/CWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Stands in for the program's main window. The message map routes the two posted link messages to
// the handlers, which run when the test pumps messages, so the plain members are touched by the
// pumping thread and need no lock.
class CMainWindow : public CWnd {
public:
    BOOL CreateTopLevel() { return Create("MAIN", "", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0); }

    LRESULT OnEndMonitoring(WPARAM, LPARAM)
    {
        ++m_nEndMonitoring;
        return 0;
    }
    LRESULT OnShowText(WPARAM wParam, LPARAM)
    {
        // The WPARAM carries a pointer to a heap CString that the receiver owns. The text is
        // copied before the delete; without the delete each posted text would leak.
        CString* text = reinterpret_cast<CString*>(wParam);
        m_Texts.push_back(text->str());
        delete text;
        return 0;
    }

    int m_nEndMonitoring = 0;
    std::vector<std::string> m_Texts;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMainWindow, CWnd)
    ON_MESSAGE(CLinkPrompts::WM_LINK_END_MONITORING, OnEndMonitoring)
    ON_MESSAGE(CLinkPrompts::WM_LINK_SHOW_TEXT, OnShowText)
END_MESSAGE_MAP()

} // namespace

TEST(LinkPrompts, MessagesAndQuestionsGoToMessageBoxes)
{
    CHeadlessBackend backend;
    // The answer depends on the box type, so a question gets IDYES while a plain message gets
    // IDOK.
    backend.SetMessageBoxAnswer([](const CString&, UINT type) { return type == MB_YESNO ? IDYES : IDOK; });
    CLinkPrompts prompts;

    prompts.ShowMessage("Brand ID error");
    EXPECT_TRUE(prompts.Confirm("Do you want to replace PC software ID with the Module ID?"));

    const auto& boxes = backend.GetMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Brand ID error");
    EXPECT_EQ(boxes[0].type, UINT(MB_OK));
    EXPECT_EQ(boxes[1].type, UINT(MB_YESNO));
    // The same question path must now give FALSE, which shows that Confirm follows the button
    // pressed.
    backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDNO; });
    EXPECT_FALSE(prompts.Confirm("?"));
}

TEST(LinkPrompts, TheWorkerThreadPostsToTheMainWindow)
{
    CHeadlessBackend backend;
    CWinApp app;
    CMainWindow mainWindow;
    ASSERT_TRUE(mainWindow.CreateTopLevel());
    app.m_pMainWnd = &mainWindow;
    CLinkPrompts prompts;

    std::thread worker([&prompts] {
        prompts.PostEndMonitoring();
        prompts.PostMessageText("Communication Error!!!");
    });
    // Joining first puts both posts in the queue before the pump starts, so the count of 2 does
    // not depend on thread timing.
    worker.join();
    EXPECT_EQ(backend.PumpMessages(), 2);

    EXPECT_EQ(mainWindow.m_nEndMonitoring, 1);
    EXPECT_EQ(mainWindow.m_Texts, std::vector<std::string> { "Communication Error!!!" });
    // The window pointer is cleared before the window is destroyed, so the two posts below meet no
    // main window instead of a dead one.
    app.m_pMainWnd = nullptr;
    mainWindow.DestroyWindow();

    // With no main window the text is not kept (nothing leaks).
    prompts.PostMessageText("Communication Error!!!");
    prompts.PostEndMonitoring();
}
