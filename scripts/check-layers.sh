#!/usr/bin/env bash
# Checks that the code keeps its layers: BlockStudio's model (blocks, diagram,
# document, models) never includes its view, application or dialogs, and no
# file outside the wxWidgets backend includes a wxWidgets header.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
model_dirs=(blockstudio/blocks blockstudio/diagram blockstudio/document blockstudio/models)
# An include names a file of BlockStudio's upper layers when that file exists
# under blockstudio/ (common/ has a dialogs/ folder of its own).
while IFS=: read -r file line include; do
  path=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
  if [ -e "blockstudio/$path" ]; then
    echo "$file:$line: the model includes $path"
    status=1
  fi
done < <(grep -rnE '#include "(view|app|dialogs)/' "${model_dirs[@]}" || true)

wx=$(grep -rlE '#include <wx/' --include='*.cpp' --include='*.h' . \
       | grep -vE '^\./(platform/backend/wx|build[^/]*)/' || true)
if [ -n "$wx" ]; then
  echo "wxWidgets headers outside the wx backend:"
  echo "$wx"
  status=1
fi

[ $status -eq 0 ] && echo "layers: ok"
exit $status
