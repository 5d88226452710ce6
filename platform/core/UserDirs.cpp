#include "core/UserDirs.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kSuiteFolder[] = "relaysuite";

BOOL IsPrivateDirectory(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

CString HomeDirectory()
{
    const char* home = getenv("HOME");
    if (home && home[0] == '/')
        return home;
    struct passwd entry;
    struct passwd* found = nullptr;
    std::vector<char> text(16384);
    if (getpwuid_r(geteuid(), &entry, text.data(), text.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return CString();
}

// An XDG base directory: the variable when it holds an absolute path (the
// standard says to ignore a relative one), else the default under home.
CString BaseDirectory(const char* variable, const char* defaultUnderHome)
{
    const char* value = getenv(variable);
    if (value && value[0] == '/')
        return value;
    const CString home = HomeDirectory();
    return home.IsEmpty() ? CString() : home + "/" + defaultUnderHome;
}

void MakeParents(const CString& path)
{
    for (int slash = path.Find('/', 1); slash > 0; slash = path.Find('/', slash + 1))
        mkdir(path.Left(slash), 0700);
}

// The directory, created when missing; empty unless it is a real directory
// (not a link) of this user's that only the user can enter. A directory of
// the user's with looser rights is tightened through a handle opened without
// following links, so the check and the change concern the same directory.
CString EnsurePrivateDirectory(const CString& path)
{
    if (path.IsEmpty())
        return CString();
    MakeParents(path);
    if (mkdir(path, 0700) != 0 && errno != EEXIST)
        return CString();
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return CString();
    struct stat info;
    BOOL ok = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
    if (ok && (info.st_mode & 077) != 0)
        ok = fchmod(fd, 0700) == 0;
    close(fd);
    return ok ? path : CString();
}

}  // namespace

CString GetUserTempDir()
{
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    struct stat info;
    if (runtime && runtime[0] == '/' && lstat(runtime, &info) == 0 && IsPrivateDirectory(info))
        return runtime;
    const CString cache = BaseDirectory("XDG_CACHE_HOME", ".cache");
    return cache.IsEmpty() ? CString() : EnsurePrivateDirectory(cache + "/" + kSuiteFolder + "/tmp");
}

CString GetUserConfigDir()
{
    const CString config = BaseDirectory("XDG_CONFIG_HOME", ".config");
    return config.IsEmpty() ? CString() : EnsurePrivateDirectory(config + "/" + kSuiteFolder);
}
