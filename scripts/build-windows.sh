#!/usr/bin/env bash
# Installs what is missing and cross-builds the Windows program, the
# scenario runner and every test into build-windows/ with mingw-w64: first
# the build tools natively (build-windows/host-tools), then the rest for
# 64-bit Windows. Arguments go to the cross build's cmake (-D options).
#
#   scripts/build-windows.sh                          # app/twindir.exe, scenario/twindir-scenario.exe, tests
#   scripts/build-windows.sh -DTWINDIR_WIN32_GUI_TESTS=ON
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine xvfb locales

build=$PWD/build-windows
cmake -S tools -B "$build/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/host-tools" -j2
cmake -S . -B "$build" -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake \
  -DTWINDIR_HOST_TOOLS="$build/host-tools" "$@" >/dev/null
cmake --build "$build" -j2
