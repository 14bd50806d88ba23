#!/usr/bin/env bash
# Makes the sounds of the farm guards and the cave with sox (and espeak-ng for the voices), the
# same way tools/make_sounds.sh makes the park's: 22050 Hz mono 16-bit WAV in content/audio/, the same output on every run.
# Run by hand after changing one:
#
#   bash tools/make_farm_cave_sounds.sh

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"

echo "farm guards and the cave:"

# The net launcher: a soft pneumatic puff and the net's rustle.
gen "$(t nt1)" synth 0.12 pinknoise vol 0.7 lowpass 1200 fade q 0.005 0.12 0.1
gen "$(t nt2)" synth 0.25 whitenoise vol 0.25 highpass 2500 tremolo 30 80 fade q 0.02 0.25 0.2
mix_to "$(t net)" "$(t nt1)" "$(t nt2)"
effect NetThrow "$(t net)"

# A guard hit and cleaned: a dull thud with a bright chime above it.
gen "$(t gc1)" synth 0.1 sine 140:70 vol 0.9 fade q 0 0.1 0.08
gen "$(t gc2)" synth 0.35 sine 1320 sine 1760 vol 0.3 fade q 0.01 0.35 0.3
mix_to "$(t clean)" "$(t gc1)" "$(t gc2)"
effect GuardCleaned "$(t clean)"

# A cone cracking off the roof, then rubble.
gen "$(t cc1)" synth 0.05 square 2200:400 vol 0.4
gen "$(t cc2)" synth 0.4 brownnoise vol 0.8 lowpass 900 fade q 0 0.4 0.35
cat_to "$(t crack)" "$(t cc1)" "$(t cc2)"
effect ConeCrack "$(t crack)"

# The guard's warning: gruff and quick. The spider: high, hissing and close.
voice VO_GuardWarn "-v en-us+m1 -p 30 -s 155" \
  "Hey! No dogs on this farm!" \
  pitch -200 overdrive 5 5 pad 0 0.15
voice VO_SpiderHiss "-v en-us+f2 -p 85 -s 140" \
  "Ssso, a visitor in my cave." \
  pitch 250 tremolo 40 40 reverb 25 pad 0 0.15
