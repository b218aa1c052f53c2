#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
cmake --workflow --preset test
