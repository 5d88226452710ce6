// Timers by id, messages posted from other threads, one-shot worker threads.
#include "UiTestFixture.h"

#include "ui/controls/CEdit.h"
#include "ui/CWinThread.h"
#include "ui/CWnd.h"
#include "ui/KeyState.h"
#include "ui/detail/MessageQueue.h"

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Checks how timers, posted messages and worker threads reach a window, using a recorder window
// that notes what arrives. Posted messages wait in a queue until the test thread calls
// PumpMessages, so a test decides when they are delivered, and timers are fired by hand instead of
// by the clock. The worker tests cover threads the caller waits for and deletes, and one that
// deletes itself and reports by message. The last tests post and press keys into an edit and
// compare the text.
const UINT WM_SAMPLE = WM_USER + 10;

class CRecorderWnd : public CWnd {
public:
    BOOL CreateTopLevel() { return Create("RECORDER", "", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0); }

    std::vector<UINT_PTR> m_timers;
    std::vector<std::pair<WPARAM, LPARAM>> m_samples;

    void OnTimer(UINT_PTR nIDEvent) { m_timers.push_back(nIDEvent); }
    LRESULT OnSample(WPARAM wParam, LPARAM lParam)
    {
        m_samples.emplace_back(wParam, lParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Without these entries the two messages would go to the base class and the recorder would stay
// empty.
BEGIN_MESSAGE_MAP(CRecorderWnd, CWnd)
    ON_WM_TIMER()
    ON_MESSAGE(WM_SAMPLE, OnSample)
END_MESSAGE_MAP()

} // namespace

using MessagingTest = UiTest;

TEST_F(MessagingTest, TimersFireByIdOnlyWhileSet)
{
    CRecorderWnd window;
    ASSERT_TRUE(window.CreateTopLevel());
    EXPECT_EQ(window.SetTimer(6, 400), 6u);
    EXPECT_EQ(window.SetTimer(1, 100), 1u);
    EXPECT_EQ(m_backend.GetTimerInterval(&window, 6), 400u);

    EXPECT_TRUE(m_backend.FireTimer(&window, 6));
    EXPECT_TRUE(m_backend.FireTimer(&window, 1));
    // Id 2 was never set, so there is nothing to fire.
    EXPECT_FALSE(m_backend.FireTimer(&window, 2));
    EXPECT_TRUE(window.KillTimer(6));
    // The timer is already gone, so a second kill reports failure.
    EXPECT_FALSE(window.KillTimer(6));
    EXPECT_FALSE(m_backend.FireTimer(&window, 6));
    EXPECT_EQ(window.m_timers, (std::vector<UINT_PTR>{6, 1}));

    // Setting a running timer again changes its interval; destroying the
    // window stops them all.
    window.SetTimer(1, 250);
    EXPECT_EQ(m_backend.GetTimerInterval(&window, 1), 250u);
    window.DestroyWindow();
    EXPECT_FALSE(window.HasTimer(1));
    EXPECT_FALSE(m_backend.FireTimer(&window, 1));
}

TEST_F(MessagingTest, MessagesPostedFromThreadsArriveInOrderOnPump)
{
    CRecorderWnd window;
    ASSERT_TRUE(window.CreateTopLevel());
    const int kPerThread = 200;
    std::vector<std::thread> posters;
    for (int thread = 0; thread < 2; ++thread) {
        posters.emplace_back([&window, thread] {
            for (int i = 0; i < kPerThread; ++i)
                EXPECT_TRUE(window.PostMessage(WM_SAMPLE, WPARAM(i), LPARAM(thread)));
        });
    }
    for (std::thread& poster : posters)
        poster.join();
    // Both threads have finished posting, yet nothing has arrived, because delivery waits for the
    // pump.
    EXPECT_TRUE(window.m_samples.empty());

    EXPECT_EQ(m_backend.PumpMessages(), 2 * kPerThread);
    ASSERT_EQ(window.m_samples.size(), size_t(2 * kPerThread));
    // The two threads may interleave in any way, so the order is checked for each thread on its
    // own: next holds the number expected from it.
    int next[2] = {0, 0};
    for (const auto& sample : window.m_samples) {
        const int thread = int(sample.second);
        EXPECT_EQ(int(sample.first), next[thread]++);
    }
}

TEST_F(MessagingTest, MessagesForAGoneWindowAreDropped)
{
    CRecorderWnd window;
    ASSERT_TRUE(window.CreateTopLevel());
    EXPECT_TRUE(window.PostMessage(WM_SAMPLE, 1));
    // Kept because the window object gives up its handle when it is destroyed.
    const HWND handle = window.m_hWnd;
    window.DestroyWindow();
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_FALSE(window.PostMessage(WM_SAMPLE, 2));
    // The message queued before the destruction is dropped and does not count as delivered.
    EXPECT_EQ(m_backend.PumpMessages(), 0);
    EXPECT_TRUE(window.m_samples.empty());
}

namespace {

UINT AddOne(LPVOID param)
{
    std::atomic<int>* counter = static_cast<std::atomic<int>*>(param);
    // The new value is also the thread's exit code, so a counter of 41 gives 42.
    return UINT(++*counter);
}

class CPollThread : public CWinThread {
public:
    BOOL InitInstance() override
    {
        ++*m_pPolls;
        // FALSE skips the message loop, so the thread goes straight to ExitInstance, whose 7
        // becomes the exit code.
        return FALSE;
    }
    int ExitInstance() override { return 7; }
    // Must be set before the thread starts, since InitInstance uses it unchecked.
    std::atomic<int>* m_pPolls = nullptr;
};

} // namespace

TEST_F(MessagingTest, OneShotWorkerRunsOnceAndCanBeWaitedFor)
{
    std::atomic<int> counter{41};
    // Created suspended so that m_bAutoDelete can be cleared before the thread runs; otherwise it
    // could delete itself while the test still uses it.
    CWinThread* worker = AfxBeginThread(AddOne, &counter, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(worker, nullptr);
    worker->m_bAutoDelete = FALSE;
    EXPECT_EQ(worker->GetExitCode(), DWORD(STILL_ACTIVE));
    worker->ResumeThread();
    EXPECT_TRUE(worker->Wait());
    EXPECT_EQ(counter, 42);
    EXPECT_EQ(worker->GetExitCode(), 42u);
    EXPECT_FALSE(worker->IsRunning());
    delete worker;

    std::atomic<int> polls{0};
    CPollThread poll;
    // This object is on the stack and must not be deleted by its thread.
    poll.m_bAutoDelete = FALSE;
    poll.m_pPolls = &polls;
    ASSERT_TRUE(poll.CreateThread());
    EXPECT_TRUE(poll.Wait());
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(poll.GetExitCode(), 7u);
    // An object whose thread has run cannot be started a second time.
    EXPECT_FALSE(poll.CreateThread());
}

TEST_F(MessagingTest, SelfDeletingWorkerReportsThroughAPostedMessage)
{
    CRecorderWnd window;
    ASSERT_TRUE(window.CreateTopLevel());
    struct Job {
        HWND target;
    };
    // Static, so the worker can still read it if the test ends early.
    static Job job;
    job.target = window.m_hWnd;
    CWinThread* worker = AfxBeginThread(
        [](LPVOID param) -> UINT {
            CWnd::FromHandlePermanent(static_cast<Job*>(param)->target)->PostMessage(WM_SAMPLE, 99);
            return 0;
        },
        &job);
    // Nothing but the null check may use this pointer, because the worker deletes itself when it
    // is done.
    ASSERT_NE(worker, nullptr);
    // Waits at least 2000 times 1 ms before giving up, and stops as soon as the message arrives.
    for (int round = 0; round < 2000 && window.m_samples.empty(); ++round) {
        m_backend.PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(window.m_samples.size(), 1u);
    EXPECT_EQ(window.m_samples[0].first, 99u);
}

// A key press types the same character whether the backend delivers it or
// a program posts it: one rule decides which key types what. Where the
// backend reported the character the user's keyboard layout gives for the
// key, that character is typed, also under AltGr, which the layer sees as
// Ctrl and Alt held; a chord the layout gave no character for types none.
TEST_F(MessagingTest, APressedAndAPostedKeyTypeTheSameCharacter)
{
    CWnd host;
    ASSERT_TRUE(host.Create("HOST", "", WS_POPUP, CRect(0, 0, 100, 40), nullptr, 0));
    struct Case {
        UINT key;
        BOOL shift;
        BOOL control;
        BOOL alt;
        const char* layout;   // the characters the layout gave for the key; nullptr: none reported
        const char* text;     // after the key, from "x" with the caret at its end
    };
    const Case cases[] = {
        {'3', FALSE, FALSE, FALSE, nullptr, "x3"},        {'B', FALSE, FALSE, FALSE, nullptr, "xb"},
        {'B', TRUE, FALSE, FALSE, nullptr, "xB"},         {'1', TRUE, FALSE, FALSE, nullptr, "x!"},
        {VK_NUMPAD7, FALSE, FALSE, FALSE, nullptr, "x7"}, {VK_SPACE, FALSE, FALSE, FALSE, nullptr, "x "},
        {VK_BACK, FALSE, FALSE, FALSE, nullptr, ""},      {'B', FALSE, TRUE, FALSE, nullptr, "x"},
        {VK_NUMPAD7, FALSE, TRUE, FALSE, nullptr, "x"},   {VK_LEFT, FALSE, FALSE, FALSE, nullptr, "x"},
        {VK_F1, FALSE, FALSE, FALSE, nullptr, "x"},
        // A German layout: AltGr+Q, AltGr+E, Shift+7, Z (where US has Y).
        {'Q', FALSE, TRUE, TRUE, "@", "x@"},              {'E', FALSE, TRUE, TRUE, "\x80", "x\x80"},
        {'7', TRUE, FALSE, FALSE, "/", "x/"},             {'Z', FALSE, FALSE, FALSE, "z", "xz"},
        // Ctrl+Alt+Q, which gives none there; Backspace keeps its own.
        {'Q', FALSE, TRUE, TRUE, nullptr, "x"},           {VK_BACK, FALSE, FALSE, FALSE, "\b", ""},
        // Its dead ^ then X, which the accent does not go onto: both.
        {'X', FALSE, FALSE, FALSE, "^x", "x^x"},
    };
    for (const BOOL posted : {FALSE, TRUE}) {
        for (const Case& c : cases) {
            // A fresh edit for each case, so no text or selection carries over from the one
            // before.
            CEdit edit;
            ASSERT_TRUE(edit.Create(WS_CHILD, CRect(0, 0, 80, 20), &host, 1));
            edit.SetWindowText("x");
            edit.SetSel(1, 1);
            // These states are shared by the whole program. They must stay set until the pump has
            // run, since a posted key is handled there and not when it is posted.
            AfxSetKeyState(VK_SHIFT, c.shift);
            AfxSetKeyState(VK_CONTROL, c.control);
            AfxSetKeyState(VK_MENU, c.alt);
            // Key 0 stands for no report from the layout.
            AfxSetKeyCharacters(c.layout ? c.key : 0, c.layout);
            if (posted) {
                edit.PostMessage(WM_KEYDOWN, c.key);
                m_backend.PumpMessages();
            } else {
                CHeadlessBackend::PressKey(&edit, c.key);
            }
            // Released before the check, so the next case starts with no modifiers and no reported
            // characters.
            AfxSetKeyState(VK_SHIFT, FALSE);
            AfxSetKeyState(VK_CONTROL, FALSE);
            AfxSetKeyState(VK_MENU, FALSE);
            AfxSetKeyCharacters(0, "");
            EXPECT_EQ(edit.GetWindowText(), c.text)
                << (posted ? "posted " : "pressed ") << c.key << (c.shift ? " with Shift" : "")
                << (c.control ? " with Ctrl" : "") << (c.alt ? " with Alt" : "");
        }
    }
}

TEST_F(MessagingTest, APostedKeyPressTypesItsCharacter)
{
    CWnd host;
    ASSERT_TRUE(host.Create("HOST", "", WS_POPUP, CRect(0, 0, 100, 40), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, CRect(0, 0, 80, 20), &host, 1));
    // The text grows to "3" and "3b"; Left puts the caret between them and Space goes in there.
    // The "b" is small because Shift is not held.
    edit.PostMessage(WM_KEYDOWN, '3');
    edit.PostMessage(WM_KEYDOWN, 'B');
    edit.PostMessage(WM_KEYDOWN, VK_LEFT);
    edit.PostMessage(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(m_backend.PumpMessages(), 4);
    EXPECT_EQ(edit.GetWindowText(), "3 b");
}
