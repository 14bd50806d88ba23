#!/usr/bin/env bash
# Makes the music of the poisoned farm ("World 1-4"), the way tools/make_sounds.sh makes the
# park's: the tracker of tools/music_kit.sh, one loop in content/audio/MusicFarm.ogg, the same
# output on every run. The cave keeps the cave music of tools/make_sounds.sh. Run by hand after
# changing it:
#
#   bash tools/make_farm_level_sounds.sh

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/music_kit.sh"

echo "farm level music:"

# The farm: a country two-step in G major, 112 beats a minute (an eighth is 5906 samples),
# 16 bars, a plucked banjo-like lead over a walking bass; the Em and Am bars and a sour flat
# seventh in the tune hint at what the poison did.
e=5906
farm=(G C G D Em C D D G C G Em Am D G G)
part "$WORK/MusicFarm_lead.wav" pluck 0.55 $e \
  D5:1 B4:1 D5:1 G5:1 B5:2 A5:1 G5:1    E5:1 G5:1 C6:2 B5:1 A5:1 G5:2 \
  B4:1 D5:1 G5:2 F5:1 E5:1 D5:2         A5:2 F#5:1 E5:1 D5:2 R:2 \
  E5:1 G5:1 B5:2 A5:1 G5:1 E5:2         C5:1 E5:1 G5:2 A5:2 G5:2 \
  F#5:1 A5:1 D6:2 C6:1 A5:1 F#5:2       D5:2 E5:1 F#5:1 A5:2 R:2 \
  D5:1 B4:1 D5:1 G5:1 B5:2 A5:1 G5:1    E5:1 G5:1 C6:2 B5:1 A5:1 G5:2 \
  B4:1 D5:1 G5:2 F5:1 E5:1 D5:2         E5:1 G5:1 B5:2 G5:2 E5:2 \
  A4:1 C5:1 E5:2 A5:1 G5:1 E5:2         F#5:1 E5:1 D5:2 A4:2 F#5:2 \
  G5:2 B5:2 D6:2 B5:2                   G5:4 D5:2 B4:2
# shellcheck disable=SC2046
part "$WORK/MusicFarm_bass.wav" triangle 0.6 $e $(for_chords bass_bar "${farm[@]}")
# shellcheck disable=SC2046
part "$WORK/MusicFarm_arp.wav" square 0.08 $e $(for_chords arp_bar "${farm[@]}")
# shellcheck disable=SC2046
drums "$WORK/MusicFarm_drums.wav" $e $(repeat 15 K H S H K K S H) K H S H K S K S
song MusicFarm $e lowpass 5000 reverb 15

total=$(du -cb "$OUT"/*.wav "$OUT"/*.ogg | tail -1 | cut -f1)
echo "content/audio: $((total / 1024)) KB"
if ((total > 8 * 1024 * 1024)); then
  echo "make_farm_level_sounds: content/audio is over 8 MB" >&2
  exit 1
fi
