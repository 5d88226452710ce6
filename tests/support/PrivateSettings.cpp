/*
 * Creates a temporary directory, points XDG_CONFIG_HOME at it and removes it at exit. Only the
 * first successful call takes effect; later ones return false.
 */
#include "support/PrivateSettings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
// Set up from other files' static initialisers, so made on first use.
std::string& SettingsDir()
{
    static std::string dir;
    return dir;
}

void RemoveSettingsDir()
{
    const std::string command = "rm -rf '" + SettingsDir() + "'";
    if (std::system(command.c_str()) != 0)
        std::perror("removing the test settings");
}
} // namespace

bool UsePrivateSettingsDir(const char* prefix)
{
    std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
    if (!SettingsDir().empty() || !mkdtemp(pattern.data()))
        return false;
    SettingsDir() = pattern;
    setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    // Registered after SettingsDir() has built its string, so the handler runs before that string
    // is destroyed.
    std::atexit(RemoveSettingsDir);
    return true;
}
