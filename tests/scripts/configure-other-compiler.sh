#!/usr/bin/env bash
# A build folder that gcc configured (with make, as a plain cmake run does)
# is configured anew with clang and Ninja by the script both set-up commands
# use, and the files a user's run left in its programs' folder stay.
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
options=(-DSUITE_WX=OFF -DSUITE_TESTS=OFF)
cmake -S "$source" -B "$folder" -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ "${options[@]}" >/dev/null
mkdir -p "$folder/bin"
echo "kept" >"$folder/bin/users-file"

bash "$source/scripts/configure.sh" "$folder" "${options[@]}"

fail() { echo "configure-other-compiler: $*" >&2; exit 1; }
grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?clang++$' "$folder/CMakeCache.txt" \
    || fail "the folder is not configured with clang++"
grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$folder/CMakeCache.txt" || fail "the folder does not build with Ninja"
[ "$(cat "$folder/bin/users-file")" = "kept" ] || fail "a file of the user's run was lost"
echo "configure-other-compiler: configured anew with clang, the user's file kept"
