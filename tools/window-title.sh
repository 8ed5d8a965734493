#!/usr/bin/env bash
# Prints the main window's title as a build tree has it: tools/window-title.sh [BUILD_DIR]
set -euo pipefail
header=${1:-build}/design/include/design/window_title.h
sed -n 's/.*kWindowTitle = "\(.*\)";/\1/p' "$header"
