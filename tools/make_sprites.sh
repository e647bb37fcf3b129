#!/usr/bin/env bash
# Draws our characters, note skin and stages with tools/sprite_tool into assets/:
#   assets/chars/<id>.png, <id>.xml, <id>_anim.json    nova (the player), maestro (tutorial opponent),
#                                                      otto (week 1 opponent), luma (the friend on the boombox),
#                                                      pepper marina gizmo fern astra vesper sprocket maxim (weeks 2-9), frost (pack week10)
#   assets/notes/default-note.png, default-note.xml    the note skin
#   assets/notes/pulse-note.png, pulse-note.xml        the pulsing note skin (its record pulse-note.json is by hand)
#   assets/achievements/<name>.png                     the achievement badges
#   assets/guns/guns.png, guns.xml                     the shooting mode's guns, sights and line (GunsConfig.json is by hand)
#   assets/maps/<stage>/background.png, front.png, layout.json    tutorial, week1 to week9
#   assets/chars/<id>.json, assets/maps/<song id>.json             character and stage records
#   assets/chars/icons/<id>.png                                    each character's face for the menus (packs' too),
#                                                                  cut from the sheets; the catalogue names them
#   assets/packs/<pack>/...                                        a pack week's sheets, stage and records, and
#                                                                  its pack.json listing every file (run after make_songs.sh)
# Arguments name the parts to draw (chars notes guns stages records icons achievements); none draws them all. The tool is built
# optimised in build/sprite-tool first; drawing everything takes a few seconds.
# To look a sheet over: build/sprite-tool/tools/sprite_tool --contact assets/chars/nova.xml /tmp/nova.png 10 0.5
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/sprite-tool"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBEATDUEL_TESTS=OFF >/dev/null
cmake --build "$build" --target sprite_tool -j 8 >/dev/null
"$build/tools/sprite_tool" "$root/assets" "$@"
ls -l "$root"/assets/chars/*.png "$root"/assets/notes/*.png "$root"/assets/maps/*/*.png 2>/dev/null || true
