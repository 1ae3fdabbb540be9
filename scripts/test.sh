#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite, then runs it once more under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

bash "$here/setup.sh" --test
bash "$here/build.sh"
(cd "$here/../build" && ctest --output-on-failure --parallel "$(nproc)")
bash "$here/sanitize.sh"
