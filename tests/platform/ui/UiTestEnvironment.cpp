// Run straight from the build tree (not through ctest), the tests keep their
// settings file in the build tree too, never in the user's own.
#include <cstdlib>

namespace {
const bool g_settingsInBuildTree = [] {
    setenv("XDG_CONFIG_HOME", SUITE_BIN_DIR "/../test-home/config", 0);
    setenv("XDG_RUNTIME_DIR", SUITE_BIN_DIR "/../test-home/run", 0);
    return true;
}();
}
