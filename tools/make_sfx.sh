#!/usr/bin/env bash
# Makes our sound effects with tools/sfx_generator into assets/Audio/<name>.mp3: the menu and button
# sounds, the countdown (intro1..intro5), the dialogue blip, the game-over and corrupted stings and
# the crowd cheer, the gun shot and the lucky star's catch, all played on the song generator's instruments and singers.
# Arguments go to the generator: sound names to make only those, --list to see them all,
# --wav DIR to keep the unencoded sounds. The generator builds in its own Release tree; lame encodes.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
command -v lame >/dev/null || { echo "lame is needed (apt-get install lame)"; exit 1; }
build="$root/build/tools-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBEATDUEL_TESTS=OFF >/dev/null
cmake --build "$build" --target sfx_generator -j "$(nproc)" >/dev/null
"$build/tools/sfx_generator" --out "$root/assets" "$@"
