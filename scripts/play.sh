#!/usr/bin/env bash
# Set up, build in Release and start the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target fennick
exec ./build/fennick "$@"
