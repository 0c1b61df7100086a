#!/usr/bin/env bash
# Gathers the texts of the program's code and forms into the language files
# (resources/translations/*.ts). Existing translations are kept; texts that are
# gone are dropped. The build turns the files into translation/<Language>.qm.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate -no-obsolete -locations none base app data hid light ui platform \
  -ts resources/translations/*.ts "$@"
