#!/usr/bin/env bash
# Builds the suite into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
for program in SuiteLauncher BlockStudio; do
  if [ -x "build/bin/$program" ]; then
    exec "build/bin/$program" "$@"
  fi
done
echo "Built into build/bin; no program to start yet."
