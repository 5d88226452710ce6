// The main frame and the program windows: bars, status texts, help, the
// monitoring worker's messages and closing while a run mode is on.
#include "blockstudio/support/AppFixture.h"
#include "app/AppGlobals.h"
#include "app/CChildFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "models/CModelType.h"
#include "document/CTamblePCDoc.h"

#include "fbd_app_ids.h"
#include "fbd_clipboard_ids.h"
#include "support/CommandStrings.h"

#include "gdi/CBitmap.h"
#include "ui/docview/CMultiDocTemplate.h"

#include <cairo.h>

#include <algorithm>
#include <map>
#include <vector>

// Every command the user can reach on a menu or a toolbar says what it
// does in the status bar and names itself in a tip.
TEST(CommandStrings, EveryMenuAndToolbarCommandHasAPromptAndATip)
{
    // This test stands outside FramesTest: it needs the resource library alone, not the started
    // program.
    CResourceLibrary library;
    ASSERT_TRUE(library.Load(SUITE_BIN_DIR "/FBDsrc"));
    // The helper returns the commands at fault, so comparing with an empty list makes a failure
    // print which ones they are.
    EXPECT_EQ(CommandsWithoutPromptAndTip(library, {IDR_MAINFRAME, IDR_FBDTYPE, IDR_SHEET_MENU, IDR_SELECTION_MENU},
                                          {IDR_TOOLBAR_START, IDR_TOOLBAR_EDIT, IDR_TOOLBAR_FILE, IDR_TOOLBAR_PALETTES,
                                           IDR_TOOLBAR_CONSTANTS, IDR_TOOLBAR_LOGIC, IDR_TOOLBAR_FUNCTION}),
              std::vector<std::string>{});
}

namespace {

// Each test begins with the program already started. A fatal failure in SetUp makes gtest skip the
// test body, so a test need not check again that starting worked.
class FramesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }

    // A block of the type placed in the view and selected.
    void SelectNewBlock(CTamblePCView* view, int type)
    {
        CItemBase* block = view->CreateItem(type);
        ASSERT_NE(block, nullptr) << type;
        // The block is added by hand, so the count kept beside the vector has to be brought into
        // line with it. The selection holds indexes, not pointers: with three blocks in the view
        // the new one is selected as 2. Using assign drops any earlier selection, so exactly one
        // block is selected afterwards.
        view->m_Items.m_items.push_back(block);
        view->m_Items.m_nCount = int(view->m_Items.m_items.size());
        view->m_SelItems.assign(1, view->m_Items.m_nCount - 1);
        view->m_nSelItemCount = 1;
    }

    // Sets the button that answers the next confirmation. It has to be called before the message
    // that brings up the dialog, because the question is asked and answered inside that
    // SendMessage. The tests call it a second time to change the answer from Cancel to OK.
    void AnswerConfirm(int button)
    {
        m_backend.OnDialog(CConfirmDlg::IDD, [this, button](CDialog& dialog) {
            // The text is noted before the click, while the dialog is still open. The cast holds
            // because the handler is registered under the id of CConfirmDlg.
            m_confirmTexts.push_back(static_cast<CConfirmDlg&>(dialog).m_strText);
            CHeadlessBackend::ClickButton(&dialog, button);
        });
    }

    // Texts in the order they were shown. gtest builds a new fixture for each test, so the list
    // starts empty, and comparing it with a single text also proves that the question was asked
    // just once.
    std::vector<CString> m_confirmTexts;
};

const char kLeaveSimulation[] = "The program is being simulated.\nStop the simulation and go on?";
const char kLeaveMonitoring[] = "The relay is being monitored.\nStop monitoring and go on?";

// A button's picture, cut from its bar's strip.
std::vector<uint32_t> ButtonPicture(const CBitmap& strip, int image, CSize size)
{
    // The caller must make sure that the strip is wide enough for the image, as nothing is checked
    // here. The surface still belongs to the bitmap and is not destroyed.
    cairo_surface_t* surface = strip.GetSurface();
    // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < size.cy; ++y) {
        // The stride counts bytes, so it is applied to the byte pointer before the cast to 32-bit
        // pixels.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        // Images lie side by side: image 2 of a bar with 16-pixel images covers columns 32 to 47.
        // The mask drops the top byte, so that pictures are compared by colour alone.
        for (int x = image * size.cx; x < (image + 1) * size.cx; ++x)
            pixels.push_back(row[x] & 0xFFFFFFu);
    }
    return pixels;
}

TEST_F(FramesTest, ProgramBarsAndMenuShowWhileAProgramIsOpen)
{
    CMainFrame* main = Main();
    // Held as base-class pointers so that one loop can walk the tool bars and the status bar
    // together.
    CControlBar* const programBars[] = {&main->m_wndToolBar131, &main->m_wndToolBar634, &main->m_wndToolBar133,
                                        &main->m_wndStatusBar};
    CTamblePCView* first = NewProgram();
    ASSERT_NE(first, nullptr);
    CTamblePCView* second = NewProgram();
    EXPECT_FALSE(main->m_wndToolBar128.IsWindowVisible());
    for (CControlBar* bar : programBars)
        EXPECT_TRUE(bar->IsWindowVisible());
    EXPECT_FALSE(main->m_wndToolBar135.IsWindowVisible());
    // The frame swaps its menu along with the bars: six entries while a program is open, and three
    // again once the last one has closed.
    EXPECT_EQ(main->GetMenu(), &main->m_menuDoc);
    EXPECT_EQ(main->GetMenu()->GetMenuItemCount(), 6u);
    EXPECT_TRUE(second->GetParentFrame()->IsZoomed());

    // The programs are closed one at a time because the bars must depend on whether any program is
    // left, not on a single close.
    second->GetDocument()->OnCloseDocument();
    EXPECT_TRUE(main->m_wndStatusBar.IsWindowVisible()) << "another program is still open";
    first->GetDocument()->OnCloseDocument();
    EXPECT_TRUE(main->m_wndToolBar128.IsWindowVisible());
    for (CControlBar* bar : programBars)
        EXPECT_FALSE(bar->IsWindowVisible());
    EXPECT_EQ(main->GetMenu()->GetMenuItemCount(), 3u);
}

// Pictures stand in for words on the buttons: every button of every bar has
// a picture that is its own (one command may show the same one on two bars)
// and says what it does in a tip and a status-bar prompt.
TEST_F(FramesTest, EveryToolBarButtonHasAPictureOfItsOwnATipAndAPrompt)
{
    CMainFrame* main = Main();
    const uint32_t kButtonFace = 0xC0C0C0u;
    // The whole pixel content is the key, so two buttons collide just when their pictures match in
    // every pixel.
    std::map<std::vector<uint32_t>, UINT> commandOfPicture;
    for (CToolBar* bar : {&main->m_wndToolBar128, &main->m_wndToolBar131, &main->m_wndToolBar634,
                          &main->m_wndToolBar133, &main->m_wndToolBar135, &main->m_wndToolBar137,
                          &main->m_wndToolBar139}) {
        CBitmap strip;
        ASSERT_TRUE(strip.LoadBitmap(bar->GetBitmapID())) << bar->GetBitmapID();
        const CSize size = bar->GetImageSize();
        for (int i = 0; i < bar->GetCount(); ++i) {
            UINT id = 0, style = 0;
            int image = -1;
            bar->GetButtonInfo(i, id, style, image);
            // Separators carry no command and no picture.
            if (style & TBBS_SEPARATOR)
                continue;
            // Guards the read in ButtonPicture: image 3 at 16 pixels wide needs a strip of at
            // least 64. It is fatal because going on would read beyond the row.
            ASSERT_LE((image + 1) * size.cx, strip.GetWidth()) << id;
            const std::vector<uint32_t> picture = ButtonPicture(strip, image, size);
            // Counts the pixels that differ from the background, so that a blank or nearly blank
            // picture fails.
            EXPECT_GT(std::count_if(picture.begin(), picture.end(), [&](uint32_t pixel) { return pixel != kButtonFace; }),
                      40) << id << " shows next to nothing";
            // emplace leaves an existing entry alone, so seen points to the first command that
            // used this picture. The same command on a second bar passes; another command fails,
            // and the message names both.
            const auto seen = commandOfPicture.emplace(picture, id);
            EXPECT_EQ(seen.first->second, id) << id << " looks like " << seen.first->second;
            CString text;
            EXPECT_TRUE(text.LoadString(id)) << id;
            // A command string holds the prompt, a newline and the tip. In "Open a file\nOpen" the
            // newline is at 11 and the length is 16, so both checks pass. A missing newline gives
            // -1 and an empty prompt gives 0, and both fail the first check; a newline as the last
            // character means an empty tip and fails the second.
            const int tip = text.Find('\n');
            EXPECT_GT(tip, 0) << id << ": no prompt";
            EXPECT_LT(tip, text.GetLength() - 1) << id << ": no tip";
        }
    }
}

TEST_F(FramesTest, StatusPanesShowTheirLabelBeforeTheText)
{
    NewProgram();
    CMainFrame* main = Main();
    struct Case {
        int pane;
        const char* text;
        const char* shown;
    };
    // The label goes directly before the text with no space added between them. That is why " Run"
    // becomes " Status: Run" while "3" becomes " Page:3". Pane 6 is the one label without a
    // leading space.
    const Case cases[] = {
        {1, "2.6", " Ver:2.6"}, {2, " Run", " Status: Run"}, {3, "ONLINE", " ONLINE"},
        {4, " QM5-M2", " Model: QM5-M2"}, {5, "3", " Page:3"}, {6, "17", "Free:17"},
    };
    for (const Case& pane : cases) {
        main->SetStatusText(pane.pane, pane.text);
        EXPECT_EQ(main->m_wndStatusBar.GetPaneText(pane.pane), pane.shown) << pane.pane;
    }
    // Panes 0 and 7 lie on either side of the labelled range 1 to 6. Pane 0 gets a known text
    // first, to show that neither call changes it.
    main->m_wndStatusBar.SetPaneText(0, "pump.tbk");
    main->SetStatusText(0, "x");
    main->SetStatusText(7, "x");
    EXPECT_EQ(main->m_wndStatusBar.GetPaneText(0), "pump.tbk");
}

TEST_F(FramesTest, SystemCommandsOfAProgramWindowShowItsModel)
{
    CTamblePCView* view = NewProgram();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetDocument()->m_pModel, nullptr);
    // With an empty name the last check would compare the bare label and prove little.
    EXPECT_FALSE(view->GetDocument()->m_pModel->m_strName.IsEmpty());
    // Cleared first, so that the text found afterwards must have been written while the system
    // command was handled.
    Main()->m_wndStatusBar.SetPaneText(4, "");
    view->GetParentFrame()->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_EQ(Main()->m_wndStatusBar.GetPaneText(4), " Model:" + view->GetDocument()->m_pModel->m_strName);
}

TEST_F(FramesTest, HelpOpensTheTopicOfTheSelectedBlock)
{
    CTamblePCView* view = NewProgram();
    const CString book = m_strProgramDir + "/Pendo02FBD.chm";
    struct Case {
        int type;          // BlockType::None: nothing selected
        const char* topic; // nullptr: no help opens
    };
    // The order matters: nothing clears the selection between cases, so the case without a
    // selection has to come first. An empty topic still opens the book, whereas nullptr expects no
    // request at all.
    const Case cases[] = {
        {BlockType::None, ""},
        {BlockType::Timer, "Function Block/timer.html"},
        {BlockType::Input, "contact/contact.html#input"},
        {BlockType::And, "Logic Block/logicblock.html#and"},
        {BlockType::RisingEdge, nullptr},
    };
    for (const Case& help : cases) {
        SCOPED_TRACE(help.type);
        if (help.type)
            SelectNewBlock(view, help.type);
        // Requests pile up over the cases, so each case is judged by the growth since this point.
        const size_t before = m_backend.GetHelpRequests().size();
        Main()->SendMessage(WM_COMMAND, ID_HELP_TOPICS);
        if (!help.topic) {
            EXPECT_EQ(m_backend.GetHelpRequests().size(), before);
            continue;
        }
        ASSERT_EQ(m_backend.GetHelpRequests().size(), before + 1);
        EXPECT_EQ(m_backend.GetHelpRequests().back().file, book);
        EXPECT_EQ(m_backend.GetHelpRequests().back().topic, help.topic);
    }
}

TEST_F(FramesTest, F1OpensHelpAndAMissingBookIsReported)
{
    // The request is still recorded when the book is missing, so the test sees both the attempt
    // and the message that follows it.
    m_backend.SetHelpAvailable(FALSE);
    CHeadlessBackend::PressKey(Main(), VK_F1);
    ASSERT_EQ(m_backend.GetHelpRequests().size(), 1u);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Can not  find the relative files,You should reinstall QM5!");
}

TEST_F(FramesTest, MonitorStoppedMessageLeavesMonitoring)
{
    CTamblePCView* view = NewProgram();
    view->m_bMonitoring = 1;
    view->m_bCommError = 1;   // as whoever posts the message sets it
    // The timer has to be running beforehand, or finding it gone at the end would prove nothing.
    view->SetTimer(CTamblePCView::TIMER_MONITOR_PAINT, 800);
    // PostMessage merely queues the message; it is handled inside PumpMessages, so the checks have
    // to come after that call.
    Main()->PostMessage(WM_MONITOR_STOPPED);
    m_backend.PumpMessages();
    EXPECT_EQ(view->m_bMonitoring, 0);
    EXPECT_FALSE(view->HasTimer(CTamblePCView::TIMER_MONITOR_PAINT));
}

// The second text arrives while the first is shown: it is dropped, and both
// texts are freed (the leak checker would see one that was not).
TEST_F(FramesTest, WorkerMessageWhileOneIsShownIsDropped)
{
    m_backend.OnDialog(CMessageDlg::IDD, [this](CDialog& dialog) {
        m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
        // The size check limits the nested post to the first dialog. Pumping from inside the
        // handler delivers the second message while the first dialog is still open, which is the
        // situation under test.
        if (m_messages.size() == 1) {
            Main()->PostMessage(WM_MONITOR_MESSAGE, reinterpret_cast<WPARAM>(new CString("second")));
            m_backend.PumpMessages();
        }
    });
    // The string is allocated here and handed over with the message; the sender keeps no pointer
    // to it.
    Main()->PostMessage(WM_MONITOR_MESSAGE, reinterpret_cast<WPARAM>(new CString("first")));
    m_backend.PumpMessages();
    EXPECT_EQ(m_messages, std::vector<CString>{"first"});
    // If the flag stayed set, later messages would be dropped too, which the third message checks
    // from the outside.
    EXPECT_FALSE(Main()->m_bMessageShown);
    Main()->PostMessage(WM_MONITOR_MESSAGE, reinterpret_cast<WPARAM>(new CString("third")));
    m_backend.PumpMessages();
    EXPECT_EQ(m_messages.back(), "third");
}

TEST_F(FramesTest, ClosingTheMainFrameWhileSimulatingAsksFirst)
{
    CTamblePCView* view = NewProgram();
    // The flag and the timer are set by hand instead of starting a simulation. Both must survive
    // Cancel.
    view->m_bSimulating = 1;
    view->SetTimer(CTamblePCView::TIMER_SIM_SCAN, 400);
    AnswerConfirm(IDCANCEL);
    Main()->SendMessage(WM_CLOSE);
    // Fatal, because the checks after it use the view, which would be gone along with the frame.
    ASSERT_NE(m_app.m_pMainWnd->m_hWnd, nullptr);
    EXPECT_EQ(view->m_bSimulating, 1);
    EXPECT_TRUE(view->HasTimer(CTamblePCView::TIMER_SIM_SCAN));
    EXPECT_EQ(m_confirmTexts, std::vector<CString>{kLeaveSimulation});

    AnswerConfirm(IDOK);
    Main()->SendMessage(WM_CLOSE);
    EXPECT_EQ(Main(), nullptr);
}

TEST_F(FramesTest, ClosingTheMainFrameKeepsItWhenTheLastSaveQuestionIsCancelled)
{
    // The modified flag is what brings up the save question. No run mode is on, so no confirmation
    // comes before it.
    NewProgram()->GetDocument()->SetModifiedFlag(TRUE);
    m_backend.OnDialog(CQueryDlg::IDD, [](CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDCANCEL); });
    Main()->SendMessage(WM_CLOSE);
    ASSERT_NE(m_app.m_pMainWnd->m_hWnd, nullptr);
    EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), 1);
}

TEST_F(FramesTest, ClosingAProgramWindowWhileMonitoringAsksAndKeepsPolling)
{
    CTamblePCView* view = NewProgram();
    view->m_bMonitoring = 1;
    view->SetTimer(CTamblePCView::TIMER_MONITOR_POLL, 400);
    AnswerConfirm(IDCANCEL);
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    // Fatal for the sake of the view pointer, which is valid only while its document is open.
    ASSERT_EQ(g_pDocTemplate->GetDocumentCount(), 1);
    EXPECT_EQ(view->m_bMonitoring, 1);
    EXPECT_TRUE(view->HasTimer(CTamblePCView::TIMER_MONITOR_POLL));
    // The interval is compared as well, since a timer restarted at another rate would still pass
    // HasTimer.
    EXPECT_EQ(m_backend.GetTimerInterval(view, CTamblePCView::TIMER_MONITOR_POLL), 400u);
    EXPECT_EQ(m_confirmTexts, std::vector<CString>{kLeaveMonitoring});

    AnswerConfirm(IDOK);
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), 0);
}

TEST_F(FramesTest, ClosingAProgramWindowWhileSimulatingRestartsItsTimersOnCancel)
{
    CTamblePCView* view = NewProgram();
    // Unlike the monitoring test, this one starts no timer itself, so the two found after Cancel
    // show that the simulation was set going again.
    view->m_bSimulating = 1;
    AnswerConfirm(IDCANCEL);
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(view->m_bSimulating, 1);
    EXPECT_TRUE(view->HasTimer(CTamblePCView::TIMER_SIM_SCAN));
    EXPECT_TRUE(view->HasTimer(CTamblePCView::TIMER_SIM_TIMERS));

    AnswerConfirm(IDOK);
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_pDocTemplate->GetDocumentCount(), 0);
}

}  // namespace
