#!/usr/bin/env bash
# Installs what is missing, checks that the sources keep the committed
# format and that the default generator (Unix Makefiles) builds, builds, and
# runs every test: once as built for use, once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and then the Windows
# build's tests under Wine (scripts/test-windows.sh). Ends with the count of
# each suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
# The generated headers are what a generator other than Ninja trips over.
cmake -S . -B build-make -G "Unix Makefiles" -DTWINDIR_TESTS=OFF > /dev/null
cmake --build build-make --target twindir_texts -j2 > /dev/null
cmake -S . -B build -G Ninja
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2 2>&1 | tee build/ctest.log
scripts/test-sanitizers.sh
scripts/test-windows.sh

echo
echo "Linux:                $(grep 'tests passed' build/ctest.log)"
echo "Linux (sanitizers):   $(grep 'tests passed' build-asan/ctest.log)"
echo "Windows (under Wine): $(grep 'tests passed' build-windows/ctest.log)"
