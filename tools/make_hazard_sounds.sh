#!/usr/bin/env bash
# Makes the sounds of the spawners and hazards with sox, the same way tools/make_sounds.sh
# makes the park's: 22050 Hz mono 16-bit WAV in content/audio/, the same output on every run.
# Run by hand after changing one:
#
#   bash tools/make_hazard_sounds.sh

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"

echo "hazards:"

# The launcher's thump, and the shot bursting.
gen "$(t la1)" synth 0.18 sine 180:60 vol 0.9 fade q 0 0.18 0.14
gen "$(t la2)" synth 0.06 whitenoise vol 0.4 lowpass 2500 fade q 0 0.06 0.05
mix_to "$(t launch)" "$(t la1)" "$(t la2)"
effect ShotLaunch "$(t launch)"

gen "$(t sp1)" synth 0.05 square 900:300 vol 0.5
gen "$(t sp2)" synth 0.2 pinknoise vol 0.6 lowpass 3000 fade q 0 0.2 0.18
cat_to "$(t pop)" "$(t sp1)" "$(t sp2)"
effect ShotPop "$(t pop)"

# Something dropped out of the spawner: a short rising bloop.
gen "$(t spawn)" synth 0.16 sine 220:660 vol 0.8 fade q 0.005 0.16 0.08
effect SpawnPop "$(t spawn)" lowpass 3000

# The fish leaping out of the water, and a fish hit.
gen "$(t lp1)" synth 0.3 whitenoise vol 0.5 highpass 800 lowpass 5000 fade q 0.01 0.3 0.25
gen "$(t lp2)" synth 0.22 sine 300:900 vol 0.5 fade q 0 0.22 0.12
mix_to "$(t leap)" "$(t lp1)" "$(t lp2)"
effect FishLeap "$(t leap)"

gen "$(t fs1)" synth 0.12 square 600:150 vol 0.45 fade q 0 0.12 0.08
gen "$(t fs2)" synth 0.35 whitenoise vol 0.5 highpass 600 lowpass 4000 fade q 0 0.35 0.3
cat_to "$(t fsplash)" "$(t fs1)" "$(t fs2)"
effect FishSplash "$(t fsplash)"

# The hanging monster dropping: a creaking thread and a low chord.
gen "$(t mu1)" synth 0.4 sawtooth 120:70 vol 0.4 tremolo 9 60 fade q 0.01 0.4 0.2
gen "$(t mu2)" synth 0.4 square 95 vol 0.2 fade q 0.01 0.4 0.25
mix_to "$(t showup)" "$(t mu1)" "$(t mu2)"
effect MonsterShowUp "$(t showup)" lowpass 2000

# An alarm: two quick high beeps when the hero sets off a trigger.
gen "$(t al1)" synth 0.08 square 1320 vol 0.4 fade q 0.003 0.08 0.02
gen "$(t al2)" synth 0.04 sine 100 vol 0
gen "$(t al3)" synth 0.12 square 1760 vol 0.4 fade q 0.003 0.12 0.05
cat_to "$(t alarm)" "$(t al1)" "$(t al2)" "$(t al3)"
effect AlarmDetect "$(t alarm)" lowpass 5000
