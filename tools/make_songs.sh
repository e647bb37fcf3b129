#!/usr/bin/env bash
# Makes every song described in tools/songs/ with our song generator:
#   assets/Level/<file>.json, <file>-easy.json, <file>-hard.json   the charts
#   assets/MusicData/<file>_Inst.mp3, <file>_Voices.mp3           the band and the singers
#   assets/Level/<file>-events.json      the stage events, for a song that plans "events"
#                                        (tools/make_sprites.sh records names it in the stage record)
# (a song kept out of the build, with "pack" in its description, goes to assets/packs/<pack>/ instead),
# all from the same notes, then checks that every chart note sits on a sung onset.
# Extra arguments go to the generator, e.g. --wav /tmp/wavs to keep the unencoded tracks.
# The generator builds in its own Release tree; lame encodes the MP3s.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
command -v lame >/dev/null || { echo "lame is needed (apt-get install lame)"; exit 1; }
build="$root/build/tools-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBEATDUEL_TESTS=OFF >/dev/null
cmake --build "$build" --target song_generator -j "$(nproc)" >/dev/null
"$build/tools/song_generator" --out "$root/assets" "$@" "$root"/tools/songs/*.json
