# The building blocks every sound script shares, sourced by tools/make_*.sh: where the sounds go,
# a scratch folder, and the steps that synthesise, join, mix, finish and speak a clip. Every
# script writes 22050 Hz mono 16-bit WAV into content/audio/, the same output on every run (sox
# -R seeds its noise and the Ogg serial), so regenerating only shows up in git when a sound
# really changed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/content/audio"
RATE=22050
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

for tool in sox awk; do
  command -v "$tool" >/dev/null || { echo "$(basename "$0"): '$tool' is needed" >&2; exit 1; }
done
mkdir -p "$OUT"

SOX=(sox -R -V1)

# gen OUT EFFECTS...: synthesise a mono clip from nothing.
gen() {
  local out="$1"; shift
  "${SOX[@]}" -r "$RATE" -c 1 -n -b 16 "$out" "$@"
}

# silence OUT SECONDS
silence() { gen "$1" trim 0 "$2"; }

# cat_to OUT IN...: play the inputs one after another.
cat_to() {
  local out="$1"; shift
  "${SOX[@]}" "$@" -b 16 "$out"
}

# mix_to OUT IN...: play the inputs together (sox scales them so the sum cannot clip).
mix_to() {
  local out="$1"; shift
  "${SOX[@]}" -m "$@" -b 16 "$out"
}

# effect NAME IN [EFFECTS...]: the finished clip. Peaks go to just under full scale; then
# anything louder than an RMS of -16 dB is turned down to it, so a buzzy square wave is not
# louder than a soft chime.
effect() {
  local name="$1" in="$2"; shift 2
  local peaked="$WORK/final_$name.wav" rms gain
  "${SOX[@]}" "$in" -r "$RATE" -c 1 -b 16 "$peaked" "$@" norm -1
  rms="$(sox "$peaked" -n stats 2>&1 | awk '/RMS lev dB/ { print $4 }')"
  gain="$(awk -v r="$rms" 'BEGIN { g = -16 - r; if (g > 0) g = 0; printf "%.2f", g }')"
  "${SOX[@]}" "$peaked" "$OUT/$name.wav" gain "$gain"
  echo "  $name.wav"
}

# t NAME: a scratch file name.
t() { echo "$WORK/$1.wav"; }

# freq NOTE: the frequency of a note such as A4, C#5 or Bb3 (A4 = 440 Hz).
freq() {
  awk -v n="$1" 'BEGIN {
    split("C D E F G A B", letters, " "); split("0 2 4 5 7 9 11", steps, " ")
    for (i = 1; i <= 7; i++) semis[letters[i]] = steps[i]
    s = semis[substr(n, 1, 1)]; rest = substr(n, 2)
    if (substr(rest, 1, 1) == "#") { s++; rest = substr(rest, 2) }
    else if (substr(rest, 1, 1) == "b") { s--; rest = substr(rest, 2) }
    midi = 12 * (rest + 1) + s
    printf "%.3f", 440 * 2 ^ ((midi - 69) / 12)
  }'
}

# voice NAME "ESPEAK OPTIONS" TEXT [EFFECTS...]: a spoken line, given a speaker's character.
voice() {
  command -v espeak-ng >/dev/null || { echo "$(basename "$0"): 'espeak-ng' is needed" >&2; exit 1; }
  local name="$1" espeak="$2" text="$3"; shift 3
  # shellcheck disable=SC2086
  espeak-ng $espeak -w "$WORK/vo_$name.wav" "$text"
  effect "$name" "$WORK/vo_$name.wav" "$@"
}
