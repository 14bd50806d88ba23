#!/usr/bin/env bash
# The sounds of the littering wolf and the cloaked man: the litter drop with sox,
# the cloaked man's laughs with espeak-ng. Writes into content/audio/ in the format of
# tools/make_sounds.sh (22050 Hz mono 16-bit WAV, the same loudness rule). Run by hand after
# changing a sound:
#
#   bash tools/make_sounds_litter_cages.sh
#
# The output is the same on every run (sox -R seeds its noise).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/content/audio"
RATE=22050
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

for tool in sox espeak-ng awk; do
  command -v "$tool" >/dev/null || { echo "make_sounds: '$tool' is needed" >&2; exit 1; }
done
mkdir -p "$OUT"

SOX=(sox -R -V1)
t() { echo "$WORK/$1.wav"; }
gen() {
  local out="$1"; shift
  "${SOX[@]}" -r "$RATE" -c 1 -n -b 16 "$out" "$@"
}
cat_to() {
  local out="$1"; shift
  "${SOX[@]}" "$@" -b 16 "$out"
}
mix_to() {
  local out="$1"; shift
  "${SOX[@]}" -m "$@" -b 16 "$out"
}
# effect NAME IN [EFFECTS...]: peaks just under full scale, then no louder than -16 dB RMS.
effect() {
  local name="$1" in="$2"; shift 2
  local peaked="$WORK/final_$name.wav" rms gain
  "${SOX[@]}" "$in" -r "$RATE" -c 1 -b 16 "$peaked" "$@" norm -1
  rms="$(sox "$peaked" -n stats 2>&1 | awk '/RMS lev dB/ { print $4 }')"
  gain="$(awk -v r="$rms" 'BEGIN { g = -16 - r; if (g > 0) g = 0; printf "%.2f", g }')"
  "${SOX[@]}" "$peaked" "$OUT/$name.wav" gain "$gain"
  echo "  $name.wav"
}
voice() {
  local name="$1" espeak="$2" text="$3"; shift 3
  # shellcheck disable=SC2086
  espeak-ng $espeak -w "$WORK/vo_$name.wav" "$text"
  effect "$name" "$WORK/vo_$name.wav" "$@"
}

echo "effects:"
# A piece of litter hits the ground: a papery rustle and a hollow tin knock.
gen "$(t drop1)" synth 0.12 pinknoise vol 0.7 highpass 900 lowpass 5000 fade q 0 0.12 0.1
gen "$(t drop2)" synth 0.16 sine 520:300 vol 0.6 fade q 0 0.16 0.14
mix_to "$(t drop)" "$(t drop1)" "$(t drop2)"
effect LitterDrop "$(t drop)"


echo "voices:"
# The cloaked man: deep, slow and smug, with a long echo.
voice VO_CloakManLaugh "-v en-us+m7 -p 15 -s 140" \
  "Ha ha ha ha! Save your bunny, little dog. I have only just begun!" \
  pitch -300 bass +5 reverb 40 echo 0.8 0.7 120 0.3 pad 0 0.3
voice VO_CloakManLaughAgain "-v en-us+m7 -p 15 -s 140" \
  "Ha ha ha! A spider says thank you? The forest will still be mine!" \
  pitch -300 bass +5 reverb 40 echo 0.8 0.7 120 0.3 pad 0 0.3
