#!/usr/bin/env bash
# The readers' fuzz targets (tests/fuzz), built with clang and libFuzzer into
# build-fuzz/.
#
#   bash scripts/fuzz.sh [seconds] [target...]   runs each target (all by
#       default) for the given time (60 s), from its corpus in
#       tests/fuzz/corpus/<target>/, and prints per target the runs, the
#       coverage and any finding with the path of the input.
#   bash scripts/fuzz.sh --replay                runs each target once over
#       every input of its corpus, nothing new (the test command's step).
#
# New inputs a run finds go to build-fuzz/corpus/<target>/, findings to
# build-fuzz/findings/<target>/; an input worth keeping is copied into the
# corpus by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
corpora=$root/tests/fuzz/corpus
build=$root/build-fuzz

compilers=()
if command -v clang >/dev/null && command -v clang++ >/dev/null; then
  compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSUITE_FUZZ=ON -DSUITE_WX=OFF -DSUITE_TESTS=OFF \
  "${compilers[@]}" >/dev/null

targets=()
for dir in "$corpora"/*/; do
  targets+=("fuzz_$(basename "$dir")")
done

mode=run
seconds=60
if [ "${1:-}" = "--replay" ]; then
  mode=replay
  shift
elif [ $# -gt 0 ]; then
  seconds=$1
  shift
fi
if [ $# -gt 0 ]; then
  targets=()
  for name in "$@"; do
    targets+=("fuzz_${name#fuzz_}")
  done
fi

cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

# The targets write each input as the file a reader opens: into a private
# folder in memory where there is one, so the disk does not slow the runs.
scratch_root=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm
run_dir=$(mktemp -d "$scratch_root/fuzz-run-XXXXXX")
trap 'rm -rf "$run_dir"' EXIT
mkdir -p "$build/home/config"
export XDG_CONFIG_HOME=$build/home/config XDG_RUNTIME_DIR=$run_dir
# A small quarantine keeps the runs from touching fresh memory all the time
# (several times faster here); freed memory is still caught for a while.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:quarantine_size_mb=8:malloc_context_size=5
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [ "$mode" = replay ]; then
  for target in "${targets[@]}"; do
    corpus=$corpora/${target#fuzz_}
    inputs=("$corpus"/*)
    echo "== $target: ${#inputs[@]} inputs"
    (cd "$build/bin" && "./$target" "${inputs[@]}" >"$build/$target.replay.log" 2>&1) || {
      cat "$build/$target.replay.log"
      echo "$target failed on its corpus" >&2
      exit 1
    }
  done
  exit 0
fi

status=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  work=$build/corpus/$name
  findings=$build/findings/$name
  log=$build/$target.log
  mkdir -p "$work" "$findings"
  set +e
  (cd "$build/bin" && "./$target" -max_total_time="$seconds" -timeout=5 -print_final_stats=1 \
     -artifact_prefix="$findings/" "$work" "$corpora/$name" >"$log" 2>&1)
  result=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
  echo "== $target: ${runs:-?} runs, ${coverage:-no coverage line}"
  if [ $result -ne 0 ]; then
    status=1
    grep -m1 -E 'ERROR|promise broken|SUMMARY' "$log" || true
    grep -o "Test unit written to .*" "$log" || true
    echo "   log: $log"
  fi
done
exit $status
