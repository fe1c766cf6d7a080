#!/bin/sh
# Runs a Windows program under Wine, quietly: the emulator of the Windows
# cross build (ctest runs every Windows test through it). WINEPREFIX and the
# locale come from the caller (scripts/test-windows.sh).
WINEDEBUG=${WINEDEBUG:--all}
WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEDEBUG WINEDLLOVERRIDES
exec wine "$@"
