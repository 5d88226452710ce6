#pragma once
// A thread of the program. A worker runs a function (AfxBeginThread with a
// function) or a class's InitInstance/Run once on its own std::thread and
// ends; there is no message loop on worker threads (they talk to windows
// with PostMessage).
//
// Lifetime: with m_bAutoDelete (the default) the object deletes itself when
// its thread ends, so the creator must not touch it afterwards. An owner
// that wants to wait for the thread sets m_bAutoDelete to FALSE (create it
// CREATE_SUSPENDED, set the flag, then ResumeThread), waits with Wait and
// deletes it; the destructor waits for a thread still running.
#include "core/CRuntimeClass.h"
#include "ui/CCmdTarget.h"

#include <atomic>
#include <thread>

class CWnd;
struct MSG;

typedef UINT (*AFX_THREADPROC)(LPVOID pParam);

enum : DWORD {
    CREATE_SUSPENDED = 0x4,
    STILL_ACTIVE = 259,
};

enum : int {
    THREAD_PRIORITY_NORMAL = 0,
};

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override;

    // Starts the thread (held back until ResumeThread with CREATE_SUSPENDED).
    // A thread object runs once: FALSE when it was started before.
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0);
    DWORD ResumeThread();
    // Waits for the thread to end; FALSE when it still runs after the time.
    BOOL Wait(DWORD dwMilliseconds = INFINITE);
    BOOL IsRunning() const { return m_bRunning; }
    // The thread's result, or STILL_ACTIVE while it runs.
    DWORD GetExitCode() const;

    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();

    // Queues a message for the user-interface thread without a window; it
    // reaches PreTranslateMessage when the queue is pumped. Only the thread
    // that runs the windows (the application object) has a queue.
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Sees each queued message before its window does; TRUE when it was
    // handled here. A message without a window that is given one here goes
    // on to that window.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    BOOL m_bAutoDelete = TRUE;
    CWnd* m_pMainWnd = nullptr;

protected:
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;

private:
    void ThreadMain();
    void Start();

    std::thread m_thread;
    BOOL m_bCreated = FALSE;
    std::atomic<BOOL> m_bRunning{FALSE};
    std::atomic<BOOL> m_bSuspended{FALSE};
    std::atomic<DWORD> m_dwExitCode{STILL_ACTIVE};
};

// Starts a worker running `pfnThreadProc(pParam)`; nullptr when it cannot start.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0, void* lpSecurityAttrs = nullptr);
// The thread object whose thread calls: a worker's own object on a worker
// thread, the application object (nullptr when there is none) on the
// user-interface thread.
CWinThread* AfxGetThread();
// Creates an object of a CWinThread class and starts it.
CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0, void* lpSecurityAttrs = nullptr);
