#pragma once
// The test relay on a pseudo-terminal that the Link Com Port dialog lists
// first: on fresh settings (a settings folder of its own, no communication
// settings beside the program), named as the first kind of port. The
// program lists it once the suite's extra-port setting names Port().
#include "dialogs/link/CCommSettingsFile.h"
#include "relay/CTestRelay.h"

#include <cstdio>  // rename, remove
#include <cstdlib>
#include <string>
#include <unistd.h>

class CRelayOnListedPort {
public:
    ~CRelayOnListedPort() { Stop(); }

    // False when the relay or its name could not be set up.
    bool Start()
    {
        m_strHome = "/tmp/blockstudio-relay-home-XXXXXX";
        if (!mkdtemp(&m_strHome[0])) {
            m_strHome.clear();
            return false;
        }
        setenv("XDG_CONFIG_HOME", m_strHome.c_str(), 1);
        const std::string pty = m_relay.StartPty();
        m_strPort = m_strHome + "/COM1";
        if (pty.empty() || symlink(pty.c_str(), m_strPort.c_str()) != 0)
            return false;
        // Settings a run left beside the program wait aside for the end.
        m_strSettings = ProgramDir() + "/" + CCommSettingsFile::FILE_NAME;
        m_bSettingsAside = std::rename(m_strSettings.c_str(), (m_strSettings + ".aside").c_str()) == 0;
        return true;
    }

    void Stop()
    {
        m_relay.Stop();
        if (!m_strSettings.empty()) {
            std::remove(m_strSettings.c_str());
            if (m_bSettingsAside)
                std::rename((m_strSettings + ".aside").c_str(), m_strSettings.c_str());
            m_strSettings.clear();
        }
        if (!m_strHome.empty())
            std::system(("rm -rf '" + m_strHome + "'").c_str());
        m_strHome.clear();
    }

    CTestRelay& Relay() { return m_relay; }
    const std::string& Port() const { return m_strPort; }

private:
    static std::string ProgramDir()
    {
        char path[4096] = {};
        const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
        const std::string exe(path, length > 0 ? size_t(length) : 0);
        return exe.substr(0, exe.find_last_of('/'));
    }

    CTestRelay m_relay;
    std::string m_strHome;
    std::string m_strPort;
    std::string m_strSettings;
    bool m_bSettingsAside = false;
};
