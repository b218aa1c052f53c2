#!/usr/bin/env bash
# Brings every translation file up to date with the texts in the sources: new texts come in
# unfinished, texts gone from the code leave. The options are the build's own (CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$LUPDATE" -no-obsolete -locations none src -ts translations/velmora_*.ts
