#!/usr/bin/env bash
# Makes the music of the three world-2 arenas with sox, in the manner of tools/make_sounds.sh
# (same format and tracker; seeded, so a rerun changes nothing):
#
#   bash tools/make_arena_sounds.sh
#
# MusicArenaQuarry (the brute: driving, E minor), MusicArenaRuins (the thrower: a tense
# march, D minor) and MusicArenaCliffs (the flyer: fast and windy, A minor). Each is a short
# loop, so the three together stay near 300 KB.

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"

# note OUT WAVE NOTE SAMPLES VOL: one note, exactly SAMPLES long, with a short attack and
# release so notes do not click.
note() {
  local out="$1" wave="$2" name="$3" samples="$4" vol="$5"
  if [[ "$name" == R ]]; then
    gen "$out" trim 0 "${samples}s"
  else
    gen "$out" synth "${samples}s" "$wave" "$(freq "$name")" vol "$vol" \
      fade q 0.004 "${samples}s" 0.04
  fi
}

# part OUT WAVE VOL EIGHTH_SAMPLES TOKENS...: NOTE:EIGHTHS tokens, R a rest.
part() {
  local out="$1" wave="$2" vol="$3" eighth="$4"; shift 4
  local files=() tok name len file
  for tok in "$@"; do
    name="${tok%%:*}"; len="${tok##*:}"
    file="$WORK/n_${wave}_${vol}_${name}_$((len * eighth)).wav"
    [[ -f "$file" ]] || note "$file" "$wave" "$name" "$((len * eighth))" "$vol"
    files+=("$file")
  done
  cat_to "$out" "${files[@]}"
}

# drums OUT EIGHTH_SAMPLES HITS...: K kick, S snare, H hat, . rest; one per eighth.
drums() {
  local out="$1" eighth="$2"; shift 2
  local d="$WORK/drums_$eighth"
  if [[ ! -d "$d" ]]; then
    mkdir -p "$d"
    gen "$d/K.wav" synth 0.09 sine 140:40 vol 0.9 fade q 0 0.09 0.07 pad 0 "${eighth}s" \
      trim 0 "${eighth}s"
    gen "$d/S.wav" synth 0.1 pinknoise vol 0.5 highpass 800 fade q 0 0.1 0.09 pad 0 \
      "${eighth}s" trim 0 "${eighth}s"
    gen "$d/H.wav" synth 0.03 whitenoise vol 0.22 highpass 6000 fade q 0 0.03 0.025 pad 0 \
      "${eighth}s" trim 0 "${eighth}s"
    gen "$d/..wav" trim 0 "${eighth}s"
  fi
  local files=() h
  for h in "$@"; do files+=("$d/$h.wav"); done
  cat_to "$out" "${files[@]}"
}

repeat() {
  local n="$1" i; shift
  for ((i = 0; i < n; i++)); do echo -n "$* "; done
}

# A bass bar of eighths on a root and its fifth, for the chords the arenas use.
bass_bar() {
  case "$1" in
    Em) echo "E2:1 E2:1 B2:1 E2:1 E2:1 E2:1 B2:1 D3:1" ;;
    C) echo "C2:1 C2:1 G2:1 C2:1 C2:1 C2:1 G2:1 B2:1" ;;
    D) echo "D2:1 D2:1 A2:1 D2:1 D2:1 D2:1 A2:1 C3:1" ;;
    B) echo "B1:1 B1:1 F#2:1 B1:1 B1:1 B1:1 F#2:1 A2:1" ;;
    Dm) echo "D2:2 A2:2 D2:2 A2:2" ;; Bb) echo "Bb1:2 F2:2 Bb1:2 F2:2" ;;
    Gm) echo "G2:2 D3:2 G2:2 D3:2" ;; A) echo "A1:2 E2:2 A1:2 E2:2" ;;
    Am) echo "A2:1 E3:1 A2:1 E3:1 A2:1 E3:1 A2:1 E3:1" ;;
    F) echo "F2:1 C3:1 F2:1 C3:1 F2:1 C3:1 F2:1 C3:1" ;;
    G) echo "G2:1 D3:1 G2:1 D3:1 G2:1 D3:1 G2:1 D3:1" ;;
    E) echo "E2:1 B2:1 E2:1 B2:1 E2:1 B2:1 E2:1 B2:1" ;;
  esac
}
for_chords() {
  local fn="$1" ch; shift
  for ch in "$@"; do "$fn" "$ch"; done | tr '\n' ' '
}

# song NAME EIGHTH_SAMPLES EFFECTS...: mixes $WORK/NAME_*.wav into a seamless Ogg loop.
song() {
  local name="$1" eighth="$2"; shift 2
  local parts=("$WORK/${name}"_*.wav) p samples=""
  for p in "${parts[@]}"; do
    local s; s="$(soxi -s "$p")"
    if [[ -n "$samples" && "$s" != "$samples" ]]; then
      echo "make_arena_sounds: $name: parts differ in length ($p: $s, not $samples)" >&2
      exit 1
    fi
    samples="$s"
  done
  mix_to "$WORK/mix_$name.wav" "${parts[@]}"
  cat_to "$WORK/twice_$name.wav" "$WORK/mix_$name.wav" "$WORK/mix_$name.wav"
  "${SOX[@]}" "$WORK/twice_$name.wav" -r "$RATE" -c 1 -C 2 "$OUT/$name.ogg" "$@" \
    trim "${samples}s" "${samples}s" norm -2
  echo "  $name.ogg ($(soxi -d "$OUT/$name.ogg"))"
}

echo "arena music:"

# The quarry: 144 beats a minute (an eighth is 4594 samples), 8 bars, a square lead.
e=4594
quarry=(Em C D B Em C D B)
part "$WORK/MusicArenaQuarry_lead.wav" square 0.2 $e \
  E5:2 G5:1 E5:1 B5:2 A5:2     G5:2 E5:2 C5:2 E5:2 \
  D5:2 F#5:1 A5:1 D6:2 C6:2    B5:3 A5:1 F#5:2 D#5:2 \
  E5:1 E5:1 G5:2 B5:2 E6:2     C6:2 B5:1 A5:1 G5:2 E5:2 \
  F#5:2 A5:2 D6:2 F#5:2        B5:4 D#5:2 F#5:2
# shellcheck disable=SC2046
part "$WORK/MusicArenaQuarry_bass.wav" sawtooth 0.35 $e $(for_chords bass_bar "${quarry[@]}")
# shellcheck disable=SC2046
drums "$WORK/MusicArenaQuarry_drums.wav" $e $(repeat 7 K H S H K K S H) K S S S K S S S
song MusicArenaQuarry $e lowpass 5000

# The ruins: a march, 112 beats a minute (5906 samples an eighth), 8 bars.
e=5906
ruins=(Dm Bb Gm A Dm Bb Gm A)
part "$WORK/MusicArenaRuins_lead.wav" triangle 0.4 $e \
  D5:3 E5:1 F5:2 A5:2          Bb5:3 A5:1 F5:2 D5:2 \
  G5:3 F5:1 E5:2 D5:2          C#5:4 E5:2 A4:2 \
  F5:3 G5:1 A5:2 D6:2          D6:2 C6:1 Bb5:1 F5:4 \
  G5:2 Bb5:2 D6:2 Bb5:2        A5:4 C#5:2 E5:2
# shellcheck disable=SC2046
part "$WORK/MusicArenaRuins_bass.wav" square 0.18 $e $(for_chords bass_bar "${ruins[@]}")
# shellcheck disable=SC2046
drums "$WORK/MusicArenaRuins_drums.wav" $e $(repeat 7 K . S . K K S .) K S K S S S S S
song MusicArenaRuins $e reverb 30

# The cliffs: 160 beats a minute (4134 samples an eighth), 8 bars, with wind.
e=4134
cliffs=(Am F G E Am F G E)
part "$WORK/MusicArenaCliffs_lead.wav" square 0.18 $e \
  A5:1 C6:1 E6:1 C6:1 A5:2 E5:2    F5:1 A5:1 C6:1 A5:1 F5:2 C5:2 \
  G5:1 B5:1 D6:1 B5:1 G5:2 D5:2    E5:2 G#5:2 B5:2 E6:2 \
  A5:2 E6:2 D6:1 C6:1 B5:2         C6:2 A5:2 F5:2 A5:2 \
  B5:2 D6:2 G5:2 B5:2              G#5:4 E5:2 B4:2
# shellcheck disable=SC2046
part "$WORK/MusicArenaCliffs_bass.wav" triangle 0.55 $e $(for_chords bass_bar "${cliffs[@]}")
# shellcheck disable=SC2046
drums "$WORK/MusicArenaCliffs_drums.wav" $e $(repeat 8 K H H S H K S H)
samples=$((64 * e))
gen "$WORK/MusicArenaCliffs_wind.wav" synth "${samples}s" pinknoise vol 0.12 \
  bandpass 700 400 tremolo 0.25 60
song MusicArenaCliffs $e lowpass 6000
