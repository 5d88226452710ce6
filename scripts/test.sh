#!/usr/bin/env bash
# Builds everything with the sanitizers into build-tests/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --tests
bash scripts/check-layers.sh
python3 scripts/check-readme-layout.py

# The test builds keep line tables only: a sanitizer's report still names
# the file, line and function of every frame, and the test programs compile
# and link faster than with the whole debug information.
configure()
{
    local folder=$1
    shift
    bash scripts/configure.sh "$folder" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DSUITE_TESTS=ON "$@"
}

configure build-tests -DSUITE_SANITIZE=ON

# The monitor workers share the program with the window thread: their tests
# run once more under the thread sanitizer, which the test build cannot
# combine with the address sanitizer. That build starts with the test build,
# at the lowest priority: it takes only the cores the test build and then
# the tests leave idle, and is done by the time the tests end.
tsanTests=(test_blockstudio_view_monitor test_rungstudio_view_monitor)
tsanLog=build-tests/tsan-build.log
# The build runs its resource tools, sanitized too: they need the
# suppressions as much as the tests do.
export TSAN_OPTIONS="suppressions=$PWD/tests/thread-sanitizer.supp halt_on_error=1"
# In a session of its own, so that a failed test run ends the whole build.
# The kernel shares the cores fairly between sessions, whatever their
# processes' nice values: the session itself is set to the lowest priority.
# Where the kernel does not let it be set, one line on the standard error
# says so, and the build goes on at a plain low priority, which keeps it to
# the idle cores only where the kernel does not share them by session.
export -f configure
setsid --wait bash -c '{ echo 19 >/proc/self/autogroup; } 2>/dev/null \
    || echo "test.sh: the priority of the thread sanitizer build session cannot be lowered" \
        "(/proc/self/autogroup); the build goes on at a plain low priority (nice 19)" >&3
    exec 3>&-
    configure build-tsan -DSUITE_SANITIZE_THREAD=ON \
    && nice -n 19 cmake --build build-tsan -j"$(nproc)" --target "$@"' tsan "${tsanTests[@]}" 3>&2 >"$tsanLog" 2>&1 &
tsanBuild=$!
trap 'kill -- "-$tsanBuild" 2>/dev/null || true' EXIT

cmake --build build-tests -j"$(nproc)"
mkdir -p build-tests/test-home/config build-tests/test-home/run
chmod 700 build-tests/test-home/run

# Leak checks stay on by default; the programs under the private X server
# turn them off in their own default options (GTK keeps memory to the end),
# which a leak setting here would override.
export ASAN_OPTIONS=abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-tests && ctest --output-on-failure -j"$(nproc)" --timeout 300)

if ! wait "$tsanBuild"; then
    cat "$tsanLog"
    echo "the thread sanitizer's build failed" >&2
    exit 1
fi
# The two programs run side by side, each with a settings folder of its own.
tsanRuns=()
for monitorTests in "${tsanTests[@]}"; do
    mkdir -p "build-tsan/test-home/$monitorTests/config"
    (cd build-tsan/bin && XDG_CONFIG_HOME=../test-home/$monitorTests/config \
        XDG_RUNTIME_DIR=../../build-tests/test-home/run ./$monitorTests >"../$monitorTests.log" 2>&1) &
    tsanRuns+=($!)
done
tsanFailed=0
for run in "${!tsanRuns[@]}"; do
    wait "${tsanRuns[$run]}" || tsanFailed=1
    cat "build-tsan/${tsanTests[$run]}.log"
done
exit "$tsanFailed"
