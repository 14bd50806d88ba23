#!/usr/bin/env bash
# The spoken lines of the wolf's cave, the trapped wolf, the spider and the tree, and the
# howl and chime of the story props. Writes only these files into content/audio/ (22050 Hz mono
# 16-bit WAV), in the same way as tools/make_sounds.sh, so the rest of the audio is untouched.

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"

echo "story voices:"
voice VO_HeroTrapsWolf "-v en-us+m4 -p 60 -s 160" \
  "Got you, wolf! No more litter!" pitch 150 pad 0 0.15
voice VO_WolfSorry "-v en-us+m3 -p 25 -s 135" \
  "I am sorry. I won't do it again." \
  pitch -300 tremolo 38 25 bass +4 pad 0 0.1
voice VO_TreeThanks "-v en-us+m1 -p 30 -s 140" \
  "Thank you, little dog. Clean water at last." \
  pitch -200 pad 0 0.1
voice VO_SpiderThanks "-v en-us+f5 -p 85 -s 170" \
  "Thank you! My web is clean!" pitch 400 pad 0 0.1
voice VO_OhMyNose "-v en-us+m4 -p 65 -s 190" "Oh, my nose!" pitch 150

echo "story effects:"
"${SOX[@]}" -r "$RATE" -c 1 -n -b 16 "$WORK/howl.wav" synth 1.2 sine 380:620 \
  tremolo 5 40 fade q 0.2 1.2 0.4
effect Howl "$WORK/howl.wav"
"${SOX[@]}" -r "$RATE" -c 1 -n -b 16 "$WORK/snap.wav" synth 0.12 noise lowpass 2500 \
  fade q 0 0.12 0.1
effect TrapSnap "$WORK/snap.wav"
