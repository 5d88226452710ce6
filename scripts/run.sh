#!/usr/bin/env bash
# Builds the suite into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
# The launcher by default; naming a program first starts that one instead
# (the rest of the arguments go to it).
program=SuiteLauncher
case "${1:-}" in
  SuiteLauncher|BlockStudio|RungStudio) program="$1"; shift ;;
esac
if [ -x "build/bin/$program" ]; then
  exec "build/bin/$program" "$@"
fi
echo "Built into build/bin; $program is not among the programs built yet." >&2
exit 1
