#!/usr/bin/env bash
# Configures and builds into build/ with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

# Compiler results are shared between checkouts of the project on this machine.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHECKLIST_WERROR=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build --parallel "$(nproc)"
