#!/usr/bin/env bash
# Installs what is missing, checks that the sources keep the committed
# format and that the default generator (Unix Makefiles) builds, builds, and
# runs every test: once as built for use, then once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
# The generated headers are what a generator other than Ninja trips over.
cmake -S . -B build-make -G "Unix Makefiles" -DTWINDIR_TESTS=OFF > /dev/null
cmake --build build-make --target twindir_texts -j2 > /dev/null
cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure -j2
scripts/test-sanitizers.sh
