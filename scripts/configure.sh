#!/usr/bin/env bash
# Configures a build folder: configure.sh <folder> [cmake arguments...].
# Every build of the suite, the programs the run command starts and the
# tests alike, is compiled by clang, so the code a user runs is the code the
# tests compiled: an error or warning only one compiler reports cannot reach
# a user first. A new folder takes Ninja, which keeps every core busy across
# the libraries' boundaries; a folder made before keeps its generator, and
# is configured anew when another compiler made it. Only the configuration
# goes then: the programs' folder keeps what a user's run left there (the
# communication settings file beside the programs).
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
cache=$folder/CMakeCache.txt
if [ -f "$cache" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?clang++$' "$cache"; then
  echo "configure.sh: $folder was configured with another compiler; configuring it anew with clang"
  rm -rf "$cache" "$folder/CMakeFiles"
fi
generator=()
[ -f "$cache" ] \
    || generator=(-G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
cmake -S . -B "$folder" "${generator[@]}" "$@" >/dev/null
