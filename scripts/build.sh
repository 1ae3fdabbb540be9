#!/usr/bin/env bash
# Configures and builds into build/ with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHECKLIST_WERROR=ON >/dev/null
cmake --build build --parallel "$(nproc)"
