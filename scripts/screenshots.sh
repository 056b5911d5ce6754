#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's pictures from the real programs, under a private X server
# and a private store: docs/main-window.png, docs/board.png, docs/installer.png, docs/art.png.
# Run after a build (scripts/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRINDLE_BUILD_DIR:-$root/build}
out=$root/docs
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

export BRINDLE_REGISTRY=$work/registry.db
export XDG_DATA_HOME=$work/share HOME=$work
export DISPLAY=:${BRINDLE_SCREENSHOT_DISPLAY:-91}
Xvfb "$DISPLAY" -screen 0 900x620x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1

# A leader board worth showing, in a store with the programs' own tables.
{ cat "$root/platform/registry/store_schema.sql"; cat <<'SQL'; } | sqlite3 "$BRINDLE_REGISTRY"
INSERT INTO key VALUES ('HKEY_LOCAL_MACHINE'), ('HKEY_LOCAL_MACHINE\Software'), ('HKEY_LOCAL_MACHINE\Software\Brindle2');
INSERT INTO value VALUES
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Highscore1',1,CAST('1240' || char(0) AS BLOB)),
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Highscore2',1,CAST('985' || char(0) AS BLOB)),
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Highscore3',1,CAST('730' || char(0) AS BLOB)),
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Highscore4',1,CAST('410' || char(0) AS BLOB)),
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Highscore5',1,CAST('125' || char(0) AS BLOB)),
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Name1',1,CAST('Ada' || char(0) AS BLOB)),
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Name2',1,CAST('Grace' || char(0) AS BLOB)),
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Name3',1,CAST('Linus' || char(0) AS BLOB)),
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Name4',1,CAST('Margaret' || char(0) AS BLOB)),
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Name5',1,CAST('Alan' || char(0) AS BLOB)),
 ('HKEY_LOCAL_MACHINE\Software\Brindle2','Difficulty',1,CAST('3' || char(0) AS BLOB));
SQL

cd "$build/medium/Data"
./Brindle2 >/dev/null 2>&1 &
sleep 2
main=$(xdotool search --name "Brindle - The memory game" | head -1)
import -window "$main" "$out/main-window.png"

# Start a game, start board 1.1, and catch the cards face up in the preview.
xdotool mousemove --window "$main" 300 250 click 1
sleep 1.5
import -window root "$work/banner.png"
# The board and its level banner are the visible game windows besides the
# minimised main window; tell them apart by size.
board= banner=
for w in $(xdotool search --onlyvisible --class Brindle2); do
  eval "$(xdotool getwindowgeometry --shell "$w")"
  if [ "$WIDTH" -ge 600 ] && [ "$HEIGHT" -ge 400 ] && [ "$HEIGHT" -lt 460 ]; then board=$w; fi
  if [ "$WIDTH" -lt 250 ]; then banner=$w; fi
done
import -window root "$out/level-banner-full.png"
eval "$(xdotool getwindowgeometry --shell "$banner")"
xdotool mousemove $((X + 100)) $((Y + 35)) click 1   # "Click here to Start!"
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$board")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/board.png"
rm -f "$out/level-banner-full.png"

# The installer, with "My Computer" and the first drive opened.
cd "$build/medium"
./BrindleInstall >/dev/null 2>&1 &
sleep 2
installer=$(xdotool search --name " - Installer" | head -1)
eval "$(xdotool getwindowgeometry --shell "$installer")"
xdotool mousemove $((X + 20)) $((Y + 20)) click 1
xdotool key Right Down Right
sleep 0.5
import -window "$installer" "$out/installer.png"

cp "$build/art/contact-sheet.png" "$out/art.png"
echo "wrote $out/main-window.png $out/board.png $out/installer.png $out/art.png"
