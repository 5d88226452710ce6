/*
 * Checks how the per-user temporary and configuration directories are chosen from the XDG
 * environment variables, and what permissions they end up with. Each test builds a ScratchDir,
 * points the variables into it with ScopedEnv and compares the path it gets back.
 */
#include "CoreTestSupport.h"

#include "core/UserDirs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        const char* old = getenv(name);
        m_hadOld = old != nullptr;
        if (old)
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        // A variable that was unset before is removed again, since an empty value is not the same
        // as none.
        if (m_hadOld)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Just the pointer is kept, so the name has to outlive the object; the tests pass literals.
    const char* m_name;
    bool m_hadOld = false;
    std::string m_old;
};

mode_t EntryModeOf(const std::string& path)
{
    struct stat info {};
    // lstat reports a link itself, not its target. If it fails, the zeroed struct yields mode 0,
    // which no test here expects.
    lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

}  // namespace

TEST(UserDirs, TempDirIsTheRuntimeDirOnlyWhenItIsPrivate)
{
    ScratchDir dir;
    const std::string runtime = dir.Path("run"), cache = dir.Path("cache");
    mkdir(runtime.c_str(), 0700);
    ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", runtime);
    ScopedEnv cacheEnv("XDG_CACHE_HOME", cache);
    EXPECT_EQ(GetUserTempDir(), runtime.c_str());

    chmod(runtime.c_str(), 0755);   // others could enter it: not used
    // The test made no cache directory, so the call has to create the whole path.
    const std::string fallback = cache + "/relaysuite/tmp";
    EXPECT_EQ(GetUserTempDir(), fallback.c_str());
    EXPECT_EQ(EntryModeOf(fallback), 0700u);

    chmod(fallback.c_str(), 0777);   // loosened later: tightened again
    EXPECT_EQ(GetUserTempDir(), fallback.c_str());
    EXPECT_EQ(EntryModeOf(fallback), 0700u);
}

TEST(UserDirs, ALinkPlantedInPlaceOfTheDirectoryIsRefused)
{
    ScratchDir dir;
    const std::string cache = dir.Path("cache"), elsewhere = dir.Path("elsewhere");
    mkdir(cache.c_str(), 0700);
    mkdir((cache + "/relaysuite").c_str(), 0700);
    mkdir(elsewhere.c_str(), 0700);
    ASSERT_EQ(symlink(elsewhere.c_str(), (cache + "/relaysuite/tmp").c_str()), 0);
    // Nothing creates "absent", so the choice falls to the cache path, where the link is waiting.
    ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", dir.Path("absent"));
    ScopedEnv cacheEnv("XDG_CACHE_HOME", cache);
    EXPECT_TRUE(GetUserTempDir().IsEmpty());
}

TEST(UserDirs, ConfigDirIsTheSuiteFolderOfTheConfigHome)
{
    ScratchDir dir;
    ScopedEnv configEnv("XDG_CONFIG_HOME", dir.Path("config"));
    const std::string expected = dir.Path("config") + "/relaysuite";
    EXPECT_EQ(GetUserConfigDir(), expected.c_str());
    EXPECT_EQ(EntryModeOf(expected), 0700u);
}
