#include "ui/detail/MessageQueue.h"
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

// The character a posted key press types, as the event loop's key
// translation gives it: digits, letters (small unless Shift is down) and
// the space bar; 0 for other keys.
UINT TypedCharacter(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN)
        return 0;
    const UINT key = UINT(msg.wParam);
    if ((key >= '0' && key <= '9') || key == VK_SPACE)
        return key;
    if (key >= 'A' && key <= 'Z')
        return GetKeyState(VK_SHIFT) < 0 ? key : key - 'A' + 'a';
    return 0;
}

} // namespace

BOOL CMessageQueue::Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!WindowRegistry::Contains(hWnd))
        return FALSE;
    {
        std::lock_guard<std::mutex> lock(QueueMutex());
        Queue().push_back({hWnd, message, wParam, lParam});
    }
    if (CUiBackend* backend = AfxGetBackend())
        backend->MessagesPosted();
    return TRUE;
}

int CMessageQueue::PumpPostedMessages()
{
    std::deque<PostedMessage> waiting;
    {
        std::lock_guard<std::mutex> lock(QueueMutex());
        waiting.swap(Queue());
    }
    int delivered = 0;
    for (const PostedMessage& posted : waiting) {
        if (!WindowRegistry::Contains(posted.hWnd))
            continue;
        MSG msg{posted.hWnd, posted.message, posted.wParam, posted.lParam};
        const UINT typed = TypedCharacter(msg);
        CWnd::DeliverInput(msg);
        if (typed && WindowRegistry::Contains(posted.hWnd)) {
            MSG character{posted.hWnd, WM_CHAR, typed, posted.lParam};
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

void CMessageQueue::Clear()
{
    std::lock_guard<std::mutex> lock(QueueMutex());
    Queue().clear();
}
