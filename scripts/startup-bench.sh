#!/usr/bin/env bash
# Start-up benchmark: how long each editor takes to show its main window,
# against a bare window of the same toolkit (our BareWindow), started side by
# side under a private Xvfb, five times each; prints the median of each and
# the editor's ratio to the bare window. Not a test: the figures depend on the
# machine and its load.
#
# Usage: bash scripts/startup-bench.sh [build directory]   (build/ by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=5
if [ ! -d "$build" ]; then
  bash scripts/configure.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j"$(nproc)" --target BareWindow RungStudio BlockStudio >/dev/null

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/run"
chmod 700 "$work/run"
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
display=
for _ in $(seq 100); do
  display=$(head -n1 "$work/display" 2>/dev/null || true)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" GDK_BACKEND=x11 NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" ASAN_OPTIONS=detect_leaks=0

# Whether a viewable window is named exactly $1: a program's hidden leader
# window may carry the same name as its frame, so every window of that name
# is looked at.
window_shown() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | awk -v name=" \"$1\": (" 'index($0, name) { print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && return 0
  done
  return 1
}

# Milliseconds from the start of the program until its window named $2 is
# viewable (at most 60 s).
time_to_window() {
  local program=$1 title=$2 start now pid deadline
  start=$(date +%s%N)
  deadline=$((start + 60000000000))
  "$program" >/dev/null 2>&1 &
  pid=$!
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    if window_shown "$title"; then
      now=$(date +%s%N)
      kill -9 "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      echo $(((now - start) / 1000000))
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "$program ended before showing its window" >&2; return 1; }
    sleep 0.005
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$program showed no window \"$title\"" >&2
  return 1
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

bare="$build/tools/BareWindow"
for editor in RungStudio BlockStudio; do
  case $editor in
    RungStudio) title="RungStudio" ;;
    BlockStudio) title="QM5 FBD Version:1.7" ;;
  esac
  bareTimes=() editorTimes=()
  # Side by side: each round starts the bare window, then the editor.
  for _ in $(seq $rounds); do
    bareTimes+=("$(time_to_window "$bare" "Bare Window")")
    editorTimes+=("$(time_to_window "$build/bin/$editor" "$title")")
  done
  bareMedian=$(printf '%s\n' "${bareTimes[@]}" | median)
  editorMedian=$(printf '%s\n' "${editorTimes[@]}" | median)
  ratio=$(awk -v e="$editorMedian" -v b="$bareMedian" 'BEGIN { printf "%.2f", e / b }')
  echo "$editor: ${editorMedian} ms, bare window: ${bareMedian} ms (median of $rounds), ratio $ratio"
done
