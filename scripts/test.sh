#!/usr/bin/env bash
# Builds everything with the sanitizers into build-tests/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check-layers.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DSUITE_TESTS=ON -DSUITE_SANITIZE=ON >/dev/null
cmake --build build-tests -j"$(nproc)"
mkdir -p build-tests/test-home/config build-tests/test-home/run
chmod 700 build-tests/test-home/run
# Leak checks stay on by default; the programs under the private X server
# turn them off in their own default options (GTK keeps memory to the end),
# which a leak setting here would override.
export ASAN_OPTIONS=abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-tests && ctest --output-on-failure -j"$(nproc)" --timeout 300)

# Each reader's fuzz target over its corpus, no new inputs: the targets keep
# building and every input that once failed stays mended.
bash scripts/fuzz.sh --replay

# The monitor workers share the program with the window thread: their tests run
# once more under the thread sanitizer, which the build above cannot combine
# with the address sanitizer.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DSUITE_TESTS=ON -DSUITE_SANITIZE_THREAD=ON >/dev/null
export TSAN_OPTIONS="suppressions=$PWD/tests/thread-sanitizer.supp halt_on_error=1"
cmake --build build-tsan -j"$(nproc)" --target test_blockstudio_view_monitor test_rungstudio_view_monitor
for monitorTests in test_blockstudio_view_monitor test_rungstudio_view_monitor; do
    (cd build-tsan/bin && XDG_CONFIG_HOME=../../build-tests/test-home/config \
        XDG_RUNTIME_DIR=../../build-tests/test-home/run ./$monitorTests)
done
