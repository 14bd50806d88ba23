#!/usr/bin/env bash
# Makes the walking enemies' own sounds with sox, in the manner of tools/make_sounds.sh (same
# format, same loudness rule, seeded noise so a rerun changes nothing):
#
#   bash tools/make_walker_sounds.sh
#
# The sludge squishes when hit, the crow caws when hit and the snail's shell clacks shut and
# cracks. The game itself needs no sox.

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"

command -v sox >/dev/null || { echo "make_walker_sounds: 'sox' is needed" >&2; exit 1; }

echo "walker sounds:"

# A wet squish: a falling low tone under a burst of filtered noise.
gen "$(t sq1)" synth 0.18 sine 320:90 vol 0.8 fade q 0 0.18 0.12
gen "$(t sq2)" synth 0.14 pinknoise vol 0.5 lowpass 900 fade q 0.01 0.14 0.1
mix_to "$(t squish)" "$(t sq1)" "$(t sq2)"
effect SludgeSquish "$(t squish)"

# Two rough caws, falling in pitch.
gen "$(t caw1)" synth 0.13 sawtooth 900:650 vol 0.5 tremolo 45 60 fade q 0.01 0.13 0.05
gen "$(t cawgap)" synth 0.05 sine 10 vol 0
gen "$(t caw2)" synth 0.16 sawtooth 820:520 vol 0.5 tremolo 45 60 fade q 0.01 0.16 0.07
cat_to "$(t caw)" "$(t caw1)" "$(t cawgap)" "$(t caw2)"
effect CrowCaw "$(t caw)" lowpass 3000

# The shell clacking shut: a hard, short knock.
gen "$(t sh1)" synth 0.06 square 520:260 vol 0.6 fade q 0 0.06 0.05
gen "$(t sh2)" synth 0.04 whitenoise vol 0.5 highpass 1500 fade q 0 0.04 0.035
mix_to "$(t shell)" "$(t sh1)" "$(t sh2)"
effect SnailShell "$(t shell)" lowpass 5000

# The shell cracking: three sharp snaps and a low thud.
gen "$(t cr1)" synth 0.035 whitenoise vol 0.6 highpass 2500 fade q 0 0.035 0.03
gen "$(t cr2)" synth 0.03 whitenoise vol 0.5 highpass 3000 fade q 0 0.03 0.025
gen "$(t cr3)" synth 0.22 sine 180:60 vol 0.8 fade q 0 0.22 0.18
cat_to "$(t crack)" "$(t cr1)" "$(t cr2)" "$(t cr1)" "$(t cr3)"
effect SnailCrack "$(t crack)"
