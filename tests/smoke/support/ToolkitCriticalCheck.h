#pragma once
// Fails the running test on every critical warning and every warning of GTK
// ("Gtk-CRITICAL", "Gtk-WARNING") and every critical warning of its text
// layout ("Pango-CRITICAL") printed while the check lived: a dialog or
// a control laid out smaller than GTK can draw it, or a widget used in a way
// GTK does not take, says so only on the standard error stream, and the
// program goes on. The program's standard error stream (and that of the
// programs it starts) passes through a small process of the check's on its
// way to where it went before, so nothing of it is lost when the program
// ends abruptly.
#include <string>
#include <vector>
#include <sys/types.h>

class CToolkitCriticalCheck {
public:
    CToolkitCriticalCheck();
    ~CToolkitCriticalCheck();
    CToolkitCriticalCheck(const CToolkitCriticalCheck&) = delete;
    CToolkitCriticalCheck& operator=(const CToolkitCriticalCheck&) = delete;

private:
    std::vector<std::string> ReadReport();

    int m_nOriginal = -1;    // the stream's own file, written to again at the end
    int m_nReport = -1;      // the lines of faults the passing process found
    pid_t m_passer = -1;
};
