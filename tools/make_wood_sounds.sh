#!/usr/bin/env bash
# Makes the music of the wood ("World 1-2"), the same way tools/make_sounds.sh makes the park's:
# the same tracker, 22050 Hz mono Ogg in content/audio/, the same output on every run. Run by
# hand after changing it:
#
#   bash tools/make_wood_sounds.sh

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"
# The tracker (note, part, drums, bars of chords, song) is the park's, read from its script.
# shellcheck disable=SC1090
source <(sed -n '/^# Music: a tiny tracker/,/^make_music() {/p' "$ROOT/tools/make_sounds.sh" |
  sed '$d')

# A bar of tune over a chord: its tones an octave up, climbing then settling; `turn` ends a
# phrase on a long note instead.
lead_bar() {
  local a b c
  read -r a b c <<<"$(chord_tones "$1")"
  a="${a%?}$((${a: -1} + 1))"; b="${b%?}$((${b: -1} + 1))"; c="${c%?}$((${c: -1} + 1))"
  case "$2" in
    up) echo "$a:1 $b:1 $c:2 $b:1 $a:1 $b:2" ;;
    down) echo "$c:2 $b:1 $a:1 $b:2 R:2" ;;
    turn) echo "$b:1 $c:1 $a:4 R:2" ;;
  esac
}

echo "wood:"
# The wood: light and curious, A minor, 112 beats a minute (5906 samples an eighth), 16 bars,
# plucked like a lute over a soft walking bass.
e=5906
wood=(Am F C G Am F E E Dm Am F C Dm E Am Am)
shapes=(up down up turn up down up turn up down up down up down turn turn)
lead=""
for i in "${!wood[@]}"; do lead+="$(lead_bar "${wood[$i]}" "${shapes[$i]}") "; done
# shellcheck disable=SC2086
part "$WORK/MusicWood_lead.wav" pluck 0.45 $e $lead
# shellcheck disable=SC2046
part "$WORK/MusicWood_bass.wav" triangle 0.55 $e $(for_chords bass_bar "${wood[@]}")
# shellcheck disable=SC2046
part "$WORK/MusicWood_arp.wav" sine 0.15 $e $(for_chords arp_bar "${wood[@]}")
# shellcheck disable=SC2046
drums "$WORK/MusicWood_drums.wav" $e $(repeat 15 K . H . S . H H) K . H . S S S S
song MusicWood $e reverb 30 lowpass 5000
