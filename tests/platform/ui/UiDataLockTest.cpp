// The lock over the window thread's data: a worker gets it only while the
// window thread lets go, and letting go for a wait releases every level.
#include "UiTestFixture.h"

#include "ui/CUiDataLock.h"
#include "ui/CWnd.h"

#include <atomic>
#include <thread>

namespace {

const UINT WM_WAIT_FOR_WORKER = WM_USER + 20;

// Handles one message by starting a worker that needs the lock and waiting
// for it, nested one level deeper than the message itself.
class CWaitingWnd : public CWnd {
public:
    BOOL CreateTopLevel() { return Create("WAITING", "", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0); }
    LRESULT OnWaitForWorker(WPARAM, LPARAM)
    {
        const CUiDataLock::Hold nested;
        std::thread worker([this] {
            const CUiDataLock::Hold hold;
            m_nStoredByWorker = 1;
        });
        {
            const CUiDataLock::Suspend suspend;
            worker.join();
        }
        m_nAfterWait = m_nStoredByWorker;
        return 0;
    }
    int m_nStoredByWorker = 0;
    int m_nAfterWait = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWaitingWnd, CWnd)
    ON_MESSAGE(WM_WAIT_FOR_WORKER, OnWaitForWorker)
END_MESSAGE_MAP()

using UiDataLock = UiTest;

TEST_F(UiDataLock, AWaitInsideAHandlerLetsTheWorkerStoreAndTakesTheLockBack)
{
    CWaitingWnd window;
    ASSERT_TRUE(window.CreateTopLevel());
    window.SendMessage(WM_WAIT_FOR_WORKER);
    EXPECT_EQ(window.m_nAfterWait, 1);
    // Every level was given back: a worker gets the lock afterwards.
    std::atomic<bool> got{false};
    std::thread later([&got] {
        const CUiDataLock::Hold hold;
        got = true;
    });
    later.join();
    EXPECT_TRUE(got);
}

} // namespace
