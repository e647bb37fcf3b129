#!/usr/bin/env bash
# Makes the menu sounds with sox and lame:
#   assets/Audio/pixelText.mp3  the dialogue's voice blip: a short, bright square tone that falls a little
#   assets/Audio/clickText.mp3  the tap that moves a dialogue on: a soft, low tick
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
for tool in sox lame; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (apt-get install $tool)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sx() { sox -R -q "$@"; }
rate=44100

# 55 ms: a square wave sliding from 990 to 880 Hz under a fast fade, quiet enough to repeat under speech.
sx -n -r $rate -c 1 "$work/blip.wav" synth 0.055 square 990:880 gain -14 lowpass 5000 fade q 0.003 0.055 0.035
# 40 ms: a sine tick at 620 Hz with a touch of noise for the finger.
sx -n -r $rate -c 1 "$work/tone.wav" synth 0.04 sine 620 fade q 0.001 0.04 0.035 gain -8
sx -n -r $rate -c 1 "$work/noise.wav" synth 0.04 pinknoise fade q 0.001 0.04 0.038 gain -26
sx -m "$work/tone.wav" "$work/noise.wav" "$work/click.wav"

mkdir -p "$root/assets/Audio"
lame --quiet --noreplaygain -m m -b 64 "$work/blip.wav" "$root/assets/Audio/pixelText.mp3"
lame --quiet --noreplaygain -m m -b 64 "$work/click.wav" "$root/assets/Audio/clickText.mp3"
ls -l "$root/assets/Audio/pixelText.mp3" "$root/assets/Audio/clickText.mp3"
