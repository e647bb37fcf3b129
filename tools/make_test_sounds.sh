#!/usr/bin/env bash
# Makes the engine's test sounds with sox and lame:
#   assets/MusicData/enginetest_Inst.mp3    8 s at 120 bpm: a kick on every beat, a hat on every off-beat
#   assets/MusicData/enginetest_Voices.mp3  the same 8 s: a simple melody, one note a beat
#   assets/Audio/enginetest_click.mp3       a short click, at 22050 Hz so loading it exercises resampling
# Mono, small bit rates: they only have to be heard and decoded, not admired.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
for tool in sox lame; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (apt-get install $tool)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# -R: the noise comes out the same on every run, so the files only change when this script does.
sx() { sox -R -q "$@"; }
rate=44100
beats=16   # 8 s at 120 bpm

# One beat of the instrumental (0.5 s): a falling sine kick, then a noise hat half a beat later.
sx -n -r $rate -c 1 "$work/kick.wav" synth 0.14 sine 160:45 fade q 0.002 0.14 0.12 gain -2 pad 0 0.36
sx -n -r $rate -c 1 "$work/hat.wav" synth 0.05 whitenoise gain -12 highpass 6000 fade q 0.001 0.05 0.045 pad 0.25 0.20
sx -m "$work/kick.wav" "$work/hat.wav" "$work/beat.wav"
sx "$work/beat.wav" "$work/inst.wav" repeat $((beats - 1)) trim 0 8

# The melody: one triangle note a beat, up and down a C major scale (Hz).
notes=(262 294 330 349 392 440 494 523 523 494 440 392 349 330 294 262)
parts=()
for i in "${!notes[@]}"; do
  f="$work/note$i.wav"
  sx -n -r $rate -c 1 "$f" synth 0.42 triangle "${notes[$i]}" fade q 0.01 0.42 0.08 gain -6 pad 0 0.08
  parts+=("$f")
done
sx "${parts[@]}" "$work/voices.wav" trim 0 8

# The click: a few milliseconds of square wave.
sx -n -r 22050 -c 1 "$work/click.wav" synth 0.03 square 1800 fade q 0 0.03 0.025 gain -4

mkdir -p "$root/assets/MusicData" "$root/assets/Audio"
lame --quiet --noreplaygain -m m -b 64 "$work/inst.wav" "$root/assets/MusicData/enginetest_Inst.mp3"
lame --quiet --noreplaygain -m m -b 64 "$work/voices.wav" "$root/assets/MusicData/enginetest_Voices.mp3"
# Average bit rate: at 22050 Hz a constant 32 kbit/s frame has no room for the tag that makes decoding gapless.
lame --quiet --noreplaygain -m m --abr 32 "$work/click.wav" "$root/assets/Audio/enginetest_click.mp3"
ls -l "$root/assets/MusicData/enginetest_Inst.mp3" "$root/assets/MusicData/enginetest_Voices.mp3" \
  "$root/assets/Audio/enginetest_click.mp3"
