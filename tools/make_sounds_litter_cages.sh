#!/usr/bin/env bash
# The sounds of the littering wolf and the cloaked man: the litter drop with sox,
# the cloaked man's laughs with espeak-ng. Writes into content/audio/ in the format of
# tools/make_sounds.sh (22050 Hz mono 16-bit WAV, the same loudness rule). Run by hand after
# changing a sound:
#
#   bash tools/make_sounds_litter_cages.sh
#
# The output is the same on every run (sox -R seeds its noise).

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"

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
