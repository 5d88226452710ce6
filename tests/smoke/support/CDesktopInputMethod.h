#pragma once
// The input method most desktops run, for one walk: an IBus daemon of its
// own in a D-Bus session of its own, its settings kept in memory and its
// engines' learning in a private folder, made the input method of the
// program the walk starts afterwards (the toolkit's IBus module), as a
// desktop makes it. Both end with the object.
#include "CSmokeTempFolder.h"

#include <string>
#include <vector>

class CDesktopInputMethod {
public:
    // `syncMode`: the toolkit's module waits for the daemon's answer to each
    // key (IBUS_ENABLE_SYNC_MODE), as some desktops set it.
    explicit CDesktopInputMethod(bool syncMode = false);
    ~CDesktopInputMethod();
    CDesktopInputMethod(const CDesktopInputMethod&) = delete;
    CDesktopInputMethod& operator=(const CDesktopInputMethod&) = delete;

    // FALSE where IBus is missing or did not start.
    bool IsRunning() const { return m_bRunning; }
    // Switches to the engine ("xkb:de::deu", "libpinyin"), as a desktop's
    // switcher does; FALSE when the daemon would not.
    bool UseEngine(const char* engine);

private:
    bool StartBus();
    bool StartDaemon();
    bool AwaitDaemonSocket();
    // The first line the IBus command says with the arguments.
    std::string RunIbus(const std::vector<std::string>& arguments) const;

    CSmokeTempFolder m_folder{"desktop-input-method"};
    std::string m_strBusAddress;
    std::string m_strDaemonAddress;
    int m_busPid = -1;
    int m_daemonPid = -1;
    bool m_bRunning = false;
};
