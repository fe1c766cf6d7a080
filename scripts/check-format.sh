#!/usr/bin/env bash
# Fails, naming the files, when a C++ source in the repository differs from
# what clang-format makes of it with the committed .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
