#!/usr/bin/env bash
# Makes the music of the river level with sox, in the manner of tools/make_sounds.sh (same
# tracker, seeded, so a rerun changes nothing):
#
#   bash tools/make_river_sounds.sh
#
# MusicRiverTown plays along the banks: a dogged, slightly sour tune in D minor over a
# chugging bass. MusicRiverFerry is the calm song of the crossing, a slow pluck over a drone.
# The game itself needs no sox.

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/music_kit.sh"

echo "river music:"

# The banks: 116 beats a minute (an eighth is 5703 samples), 16 bars.
e=5703
town=(Dm F C Am Dm F G Am Dm Am F C Dm F E Am)
part "$WORK/MusicRiverTown_lead.wav" square 0.18 $e \
  D5:2 F5:1 A5:1 D6:2 A5:2       C6:1 A5:1 F5:2 C5:2 R:2 \
  E5:2 G5:1 C6:1 E5:2 G5:2       A5:3 G5:1 E5:2 C5:2 \
  D5:2 F5:1 A5:1 D6:2 C6:2       A5:2 F5:1 G5:1 A5:2 C6:2 \
  B5:2 G5:1 D5:1 G5:2 B5:2       A5:4 E5:2 R:2 \
  F5:2 A5:1 D6:1 A5:2 F5:2       E5:2 C5:1 E5:1 A5:2 R:2 \
  F5:1 G5:1 A5:2 C6:2 A5:2       G5:2 E5:2 C5:2 E5:2 \
  D5:2 A5:2 F5:1 E5:1 D5:2       C5:2 F5:2 A5:2 C6:2 \
  B5:2 G#5:2 E5:2 B5:2           A5:4 R:4
# shellcheck disable=SC2046
part "$WORK/MusicRiverTown_bass.wav" sawtooth 0.35 $e $(for_chords bass_bar "${town[@]}")
# shellcheck disable=SC2046
part "$WORK/MusicRiverTown_arp.wav" triangle 0.18 $e $(for_chords arp_bar "${town[@]}")
# shellcheck disable=SC2046
drums "$WORK/MusicRiverTown_drums.wav" $e $(repeat 15 K H S K K H S H) K H S H S S S S
song MusicRiverTown $e lowpass 5000

# The crossing: 88 beats a minute (7517 samples an eighth), 8 bars, the water lapping.
e=7517
ferry=(F C Dm Am F C G C)
part "$WORK/MusicRiverFerry_lead.wav" pluck 0.45 $e \
  A4:2 C5:2 F5:3 R:1             G5:2 E5:1 C5:1 G4:3 R:1 \
  F5:2 D5:2 A4:2 D5:2            E5:3 C5:1 A4:2 R:2 \
  C5:2 F5:2 A5:2 G5:2            E5:2 G5:1 E5:1 C5:3 R:1 \
  D5:2 G5:2 B4:2 D5:2            C5:4 G4:2 R:2
drone=()
for ch in "${ferry[@]}"; do
  case "$ch" in
    F) drone+=(F2:8) ;; C) drone+=(C3:8) ;; Dm) drone+=(D3:8) ;; Am) drone+=(A2:8) ;;
    G) drone+=(G2:8) ;;
  esac
done
part "$WORK/MusicRiverFerry_drone.wav" sine 0.55 $e "${drone[@]}"
# shellcheck disable=SC2046
part "$WORK/MusicRiverFerry_arp.wav" pluck 0.2 $e $(for_chords arp_bar "${ferry[@]}")
song MusicRiverFerry $e reverb 40
