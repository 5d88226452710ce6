#!/usr/bin/env bash
# A load check for developers, not a CI step: runs the tests while every core
# of the machine is kept busy by a background load, as other builds load a
# shared machine, then prints each test's time, slowest first.
#
#   bash scripts/stress-ci.sh                      the whole test command (scripts/test.sh)
#   bash scripts/stress-ci.sh --ctest [args...]    only ctest on the existing build-tests/,
#                                                  as the test command runs it, with any
#                                                  further ctest arguments (-R test_smoke, say)
#
# The load is one busy loop per core at normal priority, so the tests compete
# for the cores as they do with other builds. The loops end with the script
# (whatever ends it), and each ends by itself after LOAD_LIMIT (3h) at most.
# The whole output is kept in build-tests/stress-ci.log.
set -euo pipefail
cd "$(dirname "$0")/.."

LOAD_LIMIT=${LOAD_LIMIT:-3h}
loadPids=()

stopLoad()
{
    for pid in "${loadPids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${loadPids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap stopLoad EXIT
trap 'exit 130' INT TERM

startLoad()
{
    local cores
    cores=$(nproc)
    for ((core = 0; core < cores; ++core)); do
        timeout "$LOAD_LIMIT" bash -c 'while :; do :; done' &
        loadPids+=("$!")
    done
    echo "stress-ci: ${cores} busy loops started; load average $(cut -d' ' -f1-3 /proc/loadavg)"
}

runTests()
{
    if [[ "${1:-}" == "--ctest" ]]; then
        shift
        mkdir -p build-tests/test-home/run
        chmod 700 build-tests/test-home/run
        export ASAN_OPTIONS=abort_on_error=0
        export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        (cd build-tests && ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@")
    else
        bash scripts/test.sh
    fi
}

# ctest's result lines ("  3/250 Test  #17: test_x .......   Passed   12.34 sec"),
# slowest first.
printTimes()
{
    echo "stress-ci: each test's time, slowest first"
    grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$1" \
        | sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) [ .*]*(.*[^ ]) +([0-9.]+) sec.*$/\3 \1 \2/' \
        | sort -rn \
        | awk '{ printf "%9.2f s  %-45s %s\n", $1, $2, substr($0, index($0, $3)) }'
}

mkdir -p build-tests
log=build-tests/stress-ci.log
startLoad
start=$(date +%s)
status=0
runTests "$@" 2>&1 | tee "$log" || status=$?
end=$(date +%s)
echo "stress-ci: load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
printTimes "$log"
echo "stress-ci: $((end - start)) s in all, exit status ${status}"
exit "$status"
