#!/usr/bin/env bash
# Makes the music of the three world-2 arenas with sox, in the manner of tools/make_sounds.sh
# (the shared tracker of tools/music_kit.sh; seeded, so a rerun changes nothing):
#
#   bash tools/make_arena_sounds.sh
#
# MusicArenaQuarry (the brute: driving, E minor), MusicArenaRuins (the thrower: a tense
# march, D minor) and MusicArenaCliffs (the flyer: fast and windy, A minor). Each is a short
# loop, so the three together stay near 300 KB.

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"

source "$(dirname "${BASH_SOURCE[0]}")/music_kit.sh"

# A bass bar of eighths on a root and its fifth, for the chords the arenas use.
arena_bass_bar() {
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
part "$WORK/MusicArenaQuarry_bass.wav" sawtooth 0.35 $e $(for_chords arena_bass_bar "${quarry[@]}")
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
part "$WORK/MusicArenaRuins_bass.wav" square 0.18 $e $(for_chords arena_bass_bar "${ruins[@]}")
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
part "$WORK/MusicArenaCliffs_bass.wav" triangle 0.55 $e $(for_chords arena_bass_bar "${cliffs[@]}")
# shellcheck disable=SC2046
drums "$WORK/MusicArenaCliffs_drums.wav" $e $(repeat 8 K H H S H K S H)
samples=$((64 * e))
gen "$WORK/MusicArenaCliffs_wind.wav" synth "${samples}s" pinknoise vol 0.12 \
  bandpass 700 400 tremolo 0.25 60
song MusicArenaCliffs $e lowpass 6000
