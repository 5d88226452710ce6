// Posted messages that carry something of their own: released exactly when
// they do not reach their window, and never delivered to a later window
// under an old handle. Worker threads know themselves.
#include "UiTestFixture.h"

#include "ui/CWinThread.h"
#include "ui/CWnd.h"
#include "ui/detail/MessageQueue.h"
#include "ui/detail/WindowRegistry.h"
#include "ui/detail/WindowState.h"

#include <memory>
#include <vector>

namespace {

const UINT WM_CARRY = WM_USER + 11;

std::vector<WPARAM> g_released;

void Release(WPARAM wParam, LPARAM)
{
    g_released.push_back(wParam);
}

class CCarryWnd : public CWnd {
public:
    BOOL CreateTopLevel() { return Create("CARRY", "", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0); }
    LRESULT OnCarry(WPARAM wParam, LPARAM)
    {
        m_received.push_back(wParam);
        return 0;
    }
    std::vector<WPARAM> m_received;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCarryWnd, CWnd)
    ON_MESSAGE(WM_CARRY, OnCarry)
END_MESSAGE_MAP()

class PostedPayload : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        g_released.clear();
    }
};

TEST_F(PostedPayload, ReleasedOnlyWhenTheMessageDoesNotArrive)
{
    CCarryWnd delivered;
    ASSERT_TRUE(delivered.CreateTopLevel());
    EXPECT_TRUE(delivered.PostMessage(WM_CARRY, 1, 0, Release));
    auto gone = std::make_unique<CCarryWnd>();
    ASSERT_TRUE(gone->CreateTopLevel());
    EXPECT_TRUE(gone->PostMessage(WM_CARRY, 2, 0, Release));
    gone->DestroyWindow();
    m_backend.PumpMessages();
    EXPECT_EQ(delivered.m_received, (std::vector<WPARAM>{1}));
    EXPECT_EQ(g_released, (std::vector<WPARAM>{2}));

    // Refused at once (no window), and dropped by a cleared queue.
    EXPECT_FALSE(gone->PostMessage(WM_CARRY, 3, 0, Release));
    EXPECT_TRUE(delivered.PostMessage(WM_CARRY, 4, 0, Release));
    CMessageQueue::Clear();
    m_backend.PumpMessages();
    EXPECT_EQ(g_released, (std::vector<WPARAM>{2, 3, 4}));
    EXPECT_EQ(delivered.m_received, (std::vector<WPARAM>{1}));
}

// A handle whose address a new window takes names the new window only.
TEST_F(PostedPayload, AnOldHandleNamesOnlyItsOwnWindow)
{
    WindowState state;
    HWND handle = &state;
    WindowRegistry::Add(handle);
    const WindowRegistry::Serial first = WindowRegistry::SerialOf(handle);
    EXPECT_TRUE(WindowRegistry::Contains(handle, first));
    WindowRegistry::Remove(handle);
    EXPECT_EQ(WindowRegistry::SerialOf(handle), 0u);
    WindowRegistry::Add(handle);
    EXPECT_TRUE(WindowRegistry::Contains(handle));
    EXPECT_FALSE(WindowRegistry::Contains(handle, first));
    WindowRegistry::Remove(handle);
}

UINT NoteThread(LPVOID param)
{
    *static_cast<CWinThread**>(param) = AfxGetThread();
    return 0;
}

TEST_F(PostedPayload, AWorkerKnowsItsOwnThreadObject)
{
    CWinThread* seen = nullptr;
    CWinThread* worker = AfxBeginThread(NoteThread, &seen, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(worker, nullptr);
    worker->m_bAutoDelete = FALSE;
    worker->ResumeThread();
    worker->Wait(INFINITE);
    EXPECT_EQ(seen, worker);
    EXPECT_NE(AfxGetThread(), worker);
    delete worker;
}

} // namespace
