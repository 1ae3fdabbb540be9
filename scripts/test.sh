#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

bash "$here/setup.sh"
bash "$here/build.sh"
cd "$here/../build"
ctest --output-on-failure --parallel "$(nproc)"
