#pragma once
// The lock over the data that the user-interface thread shares with a
// worker thread writing into the objects its windows show (the monitor
// worker writes a relay's live values into the diagram the view draws).
// The user-interface thread holds it while it handles any message, so its
// handlers, drawing and timers never read a value while it is written; a
// worker holds it while it stores values and lets it go while it waits for
// outside input. Whoever waits for such a worker to end lets it go for the
// wait, so the worker can finish; a modal loop (dialog, message box, file
// dialog) lets it go while it waits for the user, taking it back for each
// message it handles.
class CUiDataLock {
public:
    // Holds the lock for a scope; scopes nest on one thread.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    // Lets go of every level this thread holds, for a scope, and takes them
    // back at its end; nothing when the thread holds none.
    class Suspend {
    public:
        Suspend();
        ~Suspend();
        Suspend(const Suspend&) = delete;
        Suspend& operator=(const Suspend&) = delete;

    private:
        int m_nLevels;
    };
};
