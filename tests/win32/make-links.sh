#!/bin/sh
# Makes folder $1 with two drives whose entries include Unix symbolic
# links, which a Windows program under Wine cannot make itself: in drive/
# one to a folder inside the drive, one to a folder outside it, one to a
# file; in written/ one to a file, for the test that replaces it.
set -eu
rm -rf "$1"
mkdir -p "$1/outside" "$1/drive/Mydir" "$1/written"
printf 'secret' >"$1/outside/secret.txt"
printf 'a' >"$1/drive/Mydir/a.txt"
ln -s Mydir "$1/drive/inside"
ln -s ../outside "$1/drive/escape"
ln -s Mydir/a.txt "$1/drive/file-link.txt"
printf 'w' >"$1/written/w.txt"
ln -s w.txt "$1/written/file-link.txt"
