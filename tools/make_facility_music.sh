#!/usr/bin/env bash
# Makes the facility's music, MusicFacility.ogg, with the park music's little tracker (the
# functions of tools/make_sounds.sh between its "Music" heading and make_music, read from there
# so both songs are made the same way):
#
#   bash tools/make_facility_music.sh
#
# Tense and mechanical: D minor, 132 beats a minute, 16 bars; a square-wave riff over a pulsing
# bass, with the plant's clanks on the off-beats. The game itself needs neither tool.

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"
eval "$(sed -n '/^# Music: a tiny tracker/,/^make_music() {/p' "$ROOT/tools/make_sounds.sh" |
  sed '$d')"

echo "facility music:"

# An eighth at 132 beats a minute: 22050 * 60 / 132 / 2 = 5011.
e=5011
chords=(Dm Dm F E Dm Dm Am E Dm F G E Am F E E)
# shellcheck disable=SC2046
part "$WORK/MusicFacility_lead.wav" square 0.16 $e \
  D5:1 R:1 D5:1 F5:1 A5:2 G5:1 F5:1    E5:1 R:1 D5:1 E5:1 F5:2 E5:2 \
  A5:1 R:1 A5:1 C6:1 A5:2 F5:2         G#5:2 E5:2 B4:2 E5:2 \
  D5:1 R:1 D5:1 F5:1 A5:2 D6:2         C6:1 A5:1 F5:1 A5:1 E5:4 \
  A5:2 C6:2 E6:2 C6:2                  B5:2 G#5:2 E5:4 \
  D6:2 C6:1 A5:1 F5:2 A5:2             C6:2 A5:1 F5:1 C5:2 F5:2 \
  B5:2 G5:2 D5:2 G5:2                  G#5:2 B5:2 E5:4 \
  A5:1 C6:1 A5:1 E5:1 C5:2 E5:2        F5:1 A5:1 C6:1 A5:1 F5:2 A5:2 \
  E5:2 G#5:2 B5:2 D6:2                 E6:4 R:4
bass=()
for ch in "${chords[@]}"; do
  case "$ch" in
    Dm) bass+=(D2:1 D3:1 D2:1 D3:1 D2:1 D3:1 D2:1 D3:1) ;;
    F) bass+=(F2:1 F3:1 F2:1 F3:1 F2:1 F3:1 F2:1 F3:1) ;;
    E) bass+=(E2:1 E3:1 E2:1 E3:1 E2:1 E3:1 E2:1 E3:1) ;;
    Am) bass+=(A2:1 A3:1 A2:1 A3:1 A2:1 A3:1 A2:1 A3:1) ;;
    G) bass+=(G2:1 G3:1 G2:1 G3:1 G2:1 G3:1 G2:1 G3:1) ;;
  esac
done
part "$WORK/MusicFacility_bass.wav" triangle 0.55 $e "${bass[@]}"
# shellcheck disable=SC2046
drums "$WORK/MusicFacility_drums.wav" $e $(repeat 15 K H S D K K S H) K S K S S S S S
song MusicFacility $e lowpass 5000
