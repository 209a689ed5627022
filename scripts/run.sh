#!/usr/bin/env bash
# Installs what is missing, builds, and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [[ -x build/calculator/KX_Calculator ]]; then
  # Without a display the calculator says so and renders its window to the picture.
  exec build/calculator/KX_Calculator --picture build/calculator.png
fi
exec build/examples/kx_example
