/*
 * Runs a function, or a class's InitInstance and Run, on a std::thread and records the result.
 * CreateThread starts the thread at once or leaves that to ResumeThread; both paths meet in Start,
 * and ThreadMain is the body of the new thread. m_bAutoDelete decides whether ThreadMain deletes
 * the object or an owner waits for it. The atomic m_bRunning and m_dwExitCode carry the state
 * between the threads.
 */
#include "ui/CWinThread.h"
#include "ui/CWnd.h"
#include "ui/detail/MessageQueue.h"
#include "ui/Afx.h"
#include "ui/docview/CWinApp.h"

#include <chrono>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {

// Set on worker threads for their whole run; the user-interface thread has none.
thread_local CWinThread* t_pWorkerThread = nullptr;

} // namespace

CWinThread* AfxGetThread()
{
    return t_pWorkerThread ? t_pWorkerThread : AfxGetApp();
}

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam)
{
}

CWinThread::~CWinThread()
{
    CMessageQueue::ForgetThread(this);
    // A thread cannot join itself, so an object destroyed on its own thread detaches instead;
    // destroying a std::thread that is still joinable would terminate the program.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    else if (m_thread.joinable())
        m_thread.detach();
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT)
{
    if (m_bCreated)
        return FALSE;
    m_bCreated = TRUE;
    if (dwCreateFlags & CREATE_SUSPENDED) {
        m_bSuspended = TRUE;
        return TRUE;
    }
    Start();
    return TRUE;
}

DWORD CWinThread::ResumeThread()
{
    if (!m_bSuspended)
        return 0;
    m_bSuspended = FALSE;
    Start();
    return 1;
}

void CWinThread::Start()
{
    // Set before the thread exists; set later, these could overwrite the result of a worker that
    // ends at once.
    m_bRunning = TRUE;
    m_dwExitCode = STILL_ACTIVE;
    const BOOL autoDelete = m_bAutoDelete;
    std::thread thread(&CWinThread::ThreadMain, this);
    // A self-deleting worker may be gone already: it is joined by no one and
    // this object is not touched again.
    if (autoDelete)
        thread.detach();
    else
        m_thread = std::move(thread);
}

void CWinThread::ThreadMain()
{
    t_pWorkerThread = this;
    int result = 0;
    if (m_pfnThreadProc)
        result = int(m_pfnThreadProc(m_pThreadParams));
    else if (InitInstance())
        result = Run();
    else
        result = ExitInstance();
    // Stored before m_bRunning drops, so whoever sees the thread as ended can read its result.
    m_dwExitCode = DWORD(result);
    const BOOL autoDelete = m_bAutoDelete;
    m_bRunning = FALSE;
    t_pWorkerThread = nullptr;
    if (autoDelete)
        delete this;
}

BOOL CWinThread::Wait(DWORD dwMilliseconds)
{
    if (m_thread.joinable() && dwMilliseconds == INFINITE) {
        m_thread.join();
        return TRUE;
    }
    // std::thread has no timed join, so the flag is polled every millisecond. A thread not yet
    // started has the flag FALSE and counts as ended.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwMilliseconds);
    while (m_bRunning && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (m_bRunning)
        return FALSE;
    if (m_thread.joinable())
        m_thread.join();
    return TRUE;
}

DWORD CWinThread::GetExitCode() const
{
    return m_dwExitCode;
}

BOOL CWinThread::InitInstance()
{
    // FALSE sends ThreadMain straight to ExitInstance; Run is reached only when an override
    // returns TRUE.
    return FALSE;
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CMessageQueue::PostToThread(this, message, wParam, lParam);
}

BOOL CWinThread::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// Threads of this layer have no message loop: Run only ends the thread.
int CWinThread::Run()
{
    return ExitInstance();
}

int CWinThread::ExitInstance()
{
    // While the thread runs, the code is still the STILL_ACTIVE that Start set, so the default
    // result is 0.
    return int(m_dwExitCode == STILL_ACTIVE ? 0 : m_dwExitCode.load());
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int, UINT, DWORD dwCreateFlags, void*)
{
    CWinThread* thread = new CWinThread(pfnThreadProc, pParam);
    if (!thread->CreateThread(dwCreateFlags)) {
        delete thread;
        return nullptr;
    }
    return thread;
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int, UINT, DWORD dwCreateFlags, void*)
{
    CWinThread* thread = pThreadClass ? dynamic_cast<CWinThread*>(pThreadClass->CreateObject()) : nullptr;
    if (!thread)
        return nullptr;
    if (!thread->CreateThread(dwCreateFlags)) {
        delete thread;
        return nullptr;
    }
    return thread;
}
