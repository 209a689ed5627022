#!/usr/bin/env bash
# Installs what is missing, builds, and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [[ -x build/calculator/KX_Calculator ]]; then
  exec build/calculator/KX_Calculator
fi
exec build/examples/kx_example
