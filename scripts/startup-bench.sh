#!/usr/bin/env bash
# Start-up and dialog benchmark: under a private Xvfb with no window
# manager, under jwm and under openbox, how long each editor takes to show
# its main window, and how long its About box takes to show after the key
# that opens it (Alt+H opens the Help menu, and the key A is timed to the
# box shown), against a bare window of the same toolkit and its bare dialog
# (our BareWindow) under the same window manager. Five starts of each
# program side by side, five dialogs in each start; prints the median of
# each and the editor's ratio to the bare window or dialog. The X server
# itself is asked every fifth of a millisecond whether a window is shown,
# and the keys go through its test extension
# (scripts/startup-bench-windows.py). Not a test: the figures depend on the
# machine and its load.
#
# Usage: bash scripts/startup-bench.sh [build directory]   (build/ by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=5
dialogs=5
# The window managers, the tool that clears what one left on the root
# window, and what the stopwatch runs on, installed here when missing (the
# run command does not need them).
tools=(x11-utils jwm openbox python3 libx11-6 libxtst6)
missing=()
for package in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ ! -d "$build" ]; then
  bash scripts/configure.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j"$(nproc)" --target BareWindow RungStudio BlockStudio >/dev/null

work=$(mktemp -d)
xvfb=
manager=
trap 'kill $manager $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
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

stopwatch() {
  python3 scripts/startup-bench-windows.py "$@"
}

# The window manager $1 (none, jwm or openbox) takes the screen; the one
# before ends.
use_window_manager() {
  if [ -n "$manager" ]; then
    kill "$manager" 2>/dev/null || true
    wait "$manager" 2>/dev/null || true
    manager=
  fi
  xprop -root -remove _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || true
  case $1 in
    jwm) jwm -f tests/smoke/support/windowmanager.jwmrc >/dev/null 2>&1 & manager=$! ;;
    openbox) openbox --config-file tests/smoke/support/windowmanager-openbox.xml >/dev/null 2>&1 & manager=$! ;;
    *) return 0 ;;
  esac
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  echo "$1 did not take the screen" >&2
  exit 1
}

# One start of program $1, whose main window is named $2 and whose About
# box is named $3: the milliseconds to the main window shown, then those
# from the key A to the About box shown, $dialogs times, on one line.
time_program() {
  local program=$1 title=$2 about=$3 pid times window ms dialog
  read -r pid times window <<< "$(stopwatch start "$title" "$program")"
  for _ in $(seq $dialogs); do
    read -r ms dialog <<< "$(stopwatch open "$window" "$about" Alt_L+h a)"
    times="$times $ms"
    stopwatch close "$dialog" "$about" Escape
  done
  kill -9 "$pid" 2>/dev/null || true
  echo "$times"
}

median() {
  tr ' ' '\n' | sort -n | awk 'NF { v[++n] = $1 } END { print v[int((n + 1) / 2)] }'
}

ratio() {
  awk -v e="$1" -v b="$2" 'BEGIN { printf "%.2f", e / b }'
}

bare="$build/tools/BareWindow"
for desktop in none jwm openbox; do
  use_window_manager "$desktop"
  for editor in RungStudio BlockStudio; do
    case $editor in
      RungStudio) title="RungStudio" ;;
      BlockStudio) title="QM5 FBD Version:1.7" ;;
    esac
    bareStarts="" bareDialogs="" editorStarts="" editorDialogs=""
    # Side by side: each round starts the bare window, then the editor.
    for _ in $(seq $rounds); do
      read -r first rest <<< "$(time_program "$bare" "Bare Window" "About Bare Window")"
      bareStarts="$bareStarts $first" bareDialogs="$bareDialogs $rest"
      read -r first rest <<< "$(time_program "$build/bin/$editor" "$title" "About $editor")"
      editorStarts="$editorStarts $first" editorDialogs="$editorDialogs $rest"
    done
    bareStart=$(echo "$bareStarts" | median) editorStart=$(echo "$editorStarts" | median)
    bareDialog=$(echo "$bareDialogs" | median) editorDialog=$(echo "$editorDialogs" | median)
    printf '%-8s %-12s start-up %5s ms, bare window %5s ms, ratio %s; About %4s ms, bare dialog %4s ms, ratio %s\n' \
      "$desktop" "$editor" "$editorStart" "$bareStart" "$(ratio "$editorStart" "$bareStart")" \
      "$editorDialog" "$bareDialog" "$(ratio "$editorDialog" "$bareDialog")"
  done
done
echo "(medians of $rounds starts and $((rounds * dialogs)) dialogs each)"
