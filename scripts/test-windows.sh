#!/usr/bin/env bash
# Builds the Windows program and its tests (scripts/build-windows.sh, with
# the tests that show Win32 windows) and runs them under Wine: in a
# Japanese locale (code page 932, ja-JP), on a virtual display, in a Wine
# prefix of its own in build-windows/wine. Arguments go to ctest
# (scripts/test-windows.sh -R scenario runs the scenario cases alone); its
# output is also kept in build-windows/ctest.log.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-windows.sh -DTWINDIR_WIN32_GUI_TESTS=ON
build=$PWD/build-windows

# The Japanese locale is compiled into the build folder, so the system's
# locales stay as they are.
export LOCPATH=$build/locale
if [ ! -f "$LOCPATH/ja_JP.UTF-8/LC_CTYPE" ]; then
  mkdir -p "$LOCPATH"
  localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8" || [ -f "$LOCPATH/ja_JP.UTF-8/LC_CTYPE" ]
fi
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=

# Wine's server and its services are started before ctest and stopped after
# it: started by the first test, they would inherit ctest's output pipe and
# ctest would wait on them after every test. Now and then Wine ends a test
# program as it starts, before it has run a test: a test that fails is run
# once more, and a real fault fails both times.
build=$build LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 xvfb-run -a bash -c '
  wineserver -p 60 </dev/null >/dev/null 2>&1
  wine wineboot </dev/null >/dev/null 2>&1
  set -o pipefail
  status=0
  ctest --test-dir "$build" --output-on-failure --repeat until-pass:2 -j2 "$@" </dev/null 2>&1 |
    tee "$build/ctest.log" || status=$?
  wineserver -k || true
  exit $status' bash "$@"
