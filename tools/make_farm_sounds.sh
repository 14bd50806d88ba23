#!/usr/bin/env bash
# Makes the farm's sounds and voice lines, the same way tools/make_sounds.sh makes the park's:
# effects with sox, voices with espeak-ng, 22050 Hz mono 16-bit WAV in content/audio/, the same
# output on every run. Run by hand after changing one:
#
#   bash tools/make_farm_sounds.sh

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"

echo "farm:"

# A cure on the farm: a soft rising chime over a splash of water.
gen "$(t cc1)" synth 0.45 sine 660:1320 vol 0.5 fade q 0.01 0.45 0.3
gen "$(t cc2)" synth 0.3 pinknoise vol 0.3 highpass 1500 fade q 0 0.3 0.25
mix_to "$(t cure)" "$(t cc1)" "$(t cc2)"
effect FarmCure "$(t cure)"

# The helicopter's rotor: a chopping low buzz.
gen "$(t rotor)" synth 1.2 square 38 vol 0.5 lowpass 400 tremolo 14 90
effect HeliRotor "$(t rotor)"

# The helicopter going down: a falling whine and a thud.
gen "$(t hd1)" synth 0.6 sawtooth 900:120 vol 0.4 lowpass 2000 fade q 0 0.6 0.2
gen "$(t hd2)" synth 0.3 brownnoise vol 0.8 lowpass 500 fade q 0 0.3 0.25
cat_to "$(t heli_down)" "$(t hd1)" "$(t hd2)"
effect HeliDown "$(t heli_down)"

# The scarecrow's hop: a creak of straw and wood.
gen "$(t hop)" synth 0.18 pinknoise vol 0.5 bandpass 900 300 fade q 0 0.18 0.12
effect ScarecrowHop "$(t hop)"

# The cloaked man's laugh: a low "ha ha ha", slowed.
voice VO_CloakLaugh "-v en+m3 -p 20 -s 120" "Ha ha ha ha!" pitch -300 reverb 30

echo "voices:"
voice VO_CornThanks "-v en-us+f2 -p 60 -s 150" "The corn feels fresh again! Thank you!" \
  pitch 150 treble +2 pad 0 0.15
voice VO_LettuceThanks "-v en-us+f3 -p 75 -s 160" "Crunchy and clean! Thanks, Fennick!" \
  pitch 250 treble +3 pad 0 0.15
voice VO_CowThanks "-v en+m2 -p 35 -s 130" "Moo! I feel much better now." pitch -100 pad 0 0.15
voice VO_CrowCaw "-v en+m4 -p 80 -s 170" "Caw! Caw! Poison on the fields!" pitch 200 \
  overdrive 5 pad 0 0.1
voice VO_SunHappy "-v en-us+f4 -p 55 -s 140" "The farm is clean! The sun can smile again!" \
  pitch 100 reverb 20 pad 0 0.2
