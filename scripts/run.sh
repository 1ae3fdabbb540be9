#!/usr/bin/env bash
# Installs what is missing, builds, and starts the checklist in the current folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

bash "$here/setup.sh"
bash "$here/build.sh"
exec "$here/../build/checklist"
