#!/usr/bin/env bash
# Checks that the code keeps its layers: an editor's model (BlockStudio's
# blocks, diagram, document and models; RungStudio's grid, document, check,
# comments, operands, frames and simulation) never includes its view, application or dialogs,
# and no file outside the wxWidgets backend includes a wxWidgets header.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
# check_model <program> <model folders...>: an include names a file of the
# program's upper layers when that file exists under the program's folder
# (common/ has a dialogs/ folder of its own).
check_model() {
  local program=$1
  shift
  local file line include path
  while IFS=: read -r file line include; do
    path=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
    if [ -e "$program/$path" ]; then
      echo "$file:$line: the model includes $path"
      status=1
    fi
  done < <(grep -rnE '#include "(view|app|dialogs)/' "$@" || true)
}

check_model blockstudio blockstudio/blocks blockstudio/diagram blockstudio/document blockstudio/models
check_model rungstudio rungstudio/grid rungstudio/document rungstudio/check rungstudio/comments rungstudio/operands rungstudio/frames rungstudio/simulation

wx=$(grep -rlE '#include <wx/' --include='*.cpp' --include='*.h' . \
       | grep -vE '^\./(platform/backend/wx|build[^/]*)/' || true)
if [ -n "$wx" ]; then
  echo "wxWidgets headers outside the wx backend:"
  echo "$wx"
  status=1
fi

[ $status -eq 0 ] && echo "layers: ok"
exit $status
