#!/bin/sh
# Makes folder $1 with a drive whose entries include Unix symbolic links,
# which a Windows program under Wine cannot make itself: one to a folder
# inside the drive, one to a folder outside it, one to a file.
set -eu
rm -rf "$1"
mkdir -p "$1/outside" "$1/drive/Mydir"
printf 'secret' >"$1/outside/secret.txt"
printf 'a' >"$1/drive/Mydir/a.txt"
ln -s Mydir "$1/drive/inside"
ln -s ../outside "$1/drive/escape"
ln -s Mydir/a.txt "$1/drive/file-link.txt"
