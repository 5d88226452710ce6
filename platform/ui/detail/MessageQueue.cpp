/*
 * Keeps posted messages in one mutex-guarded queue and hands them to windows or thread objects
 * when pumped. Post records the target window's serial number with the message, and
 * PumpPostedMessages compares it again before delivery, so a message does not reach a later window
 * at the same address. The lock is held only while the queue itself is touched, not while a
 * handler, a release function or the backend runs.
 */
#include "ui/detail/MessageQueue.h"
#include "ui/CWinThread.h"
#include "ui/CWnd.h"
#include "ui/KeyState.h"
#include "ui/detail/UiBackend.h"
#include "ui/detail/WindowRegistry.h"

#include <deque>
#include <mutex>

namespace {

struct PostedMessage {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    CWinThread* thread = nullptr;  // a thread message's target
    WindowRegistry::Serial serial = 0;   // the window posted to, not a later one at its address
    CMessageQueue::Release release = nullptr;

    void Drop() const
    {
        if (release)
            release(wParam, lParam);
    }
    BOOL ReachesWindow() const { return WindowRegistry::Contains(hWnd, serial); }
};

std::mutex& QueueMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::deque<PostedMessage>& Queue()
{
    static std::deque<PostedMessage> queue;
    return queue;
}

// The characters a posted key press types (see TypedCharactersOfKey).
CString TypedCharacters(const MSG& msg)
{
    return msg.message == WM_KEYDOWN ? TypedCharactersOfKey(UINT(msg.wParam)) : CString();
}

void Enqueue(const PostedMessage& posted)
{
    {
        std::lock_guard<std::mutex> lock(QueueMutex());
        Queue().push_back(posted);
    }
    // The backend is told after the lock is released, so one that turns to the queue at once does
    // not deadlock on the non-recursive mutex.
    if (CUiBackend* backend = AfxGetBackend())
        backend->MessagesPosted();
}

// A thread message: the thread sees it first; when it gives the message a
// window, the window gets it as if it had been posted there.
void DeliverThreadMessage(const PostedMessage& posted)
{
    MSG msg{nullptr, posted.message, posted.wParam, posted.lParam};
    if (posted.thread->PreTranslateMessage(&msg))
        return;
    if (msg.hwnd && WindowRegistry::Contains(msg.hwnd))
        CWnd::DeliverInput(msg);
}

} // namespace

BOOL CMessageQueue::PostToThread(CWinThread* thread, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!thread)
        return FALSE;
    Enqueue({nullptr, message, wParam, lParam, thread});
    return TRUE;
}

BOOL CMessageQueue::Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, Release release)
{
    const PostedMessage posted{hWnd, message, wParam, lParam, nullptr, WindowRegistry::SerialOf(hWnd), release};
    if (posted.serial == 0) {
        posted.Drop();
        return FALSE;
    }
    Enqueue(posted);
    return TRUE;
}

int CMessageQueue::PumpPostedMessages()
{
    std::deque<PostedMessage> waiting;
    {
        std::lock_guard<std::mutex> lock(QueueMutex());
        // Taking the whole queue first leaves messages posted by the handlers below for the next
        // pump, so a handler that posts again cannot keep this loop running.
        waiting.swap(Queue());
    }
    int delivered = 0;
    for (const PostedMessage& posted : waiting) {
        if (posted.thread) {
            DeliverThreadMessage(posted);
            ++delivered;
            continue;
        }
        if (!posted.ReachesWindow()) {
            posted.Drop();
            continue;
        }
        MSG msg{posted.hWnd, posted.message, posted.wParam, posted.lParam};
        // Worked out before the key is delivered, so what its handlers do cannot change which
        // characters follow.
        const CString typed = TypedCharacters(msg);
        CWnd::DeliverInput(msg);
        for (const char ch : typed.str()) {
            // The key press or an earlier character may have destroyed the window, so this is
            // asked again before each character.
            if (!posted.ReachesWindow())
                break;
            // Going through unsigned char keeps a byte above 127 from being sign-extended: 0xE9
            // arrives as 233.
            MSG character{posted.hWnd, WM_CHAR, WPARAM(static_cast<unsigned char>(ch)), posted.lParam};
            CWnd::DeliverInput(character);
        }
        ++delivered;
    }
    return delivered;
}

BOOL CMessageQueue::HasPostedMessages()
{
    std::lock_guard<std::mutex> lock(QueueMutex());
    return !Queue().empty();
}

void CMessageQueue::ForgetThread(CWinThread* thread)
{
    std::lock_guard<std::mutex> lock(QueueMutex());
    std::deque<PostedMessage>& queue = Queue();
    // Thread messages are queued without a release function, so erasing them needs no Drop.
    for (auto it = queue.begin(); it != queue.end();)
        it = it->thread == thread ? queue.erase(it) : it + 1;
}

void CMessageQueue::Clear()
{
    std::deque<PostedMessage> dropped;
    {
        std::lock_guard<std::mutex> lock(QueueMutex());
        dropped.swap(Queue());
    }
    for (const PostedMessage& posted : dropped)
        posted.Drop();
}
