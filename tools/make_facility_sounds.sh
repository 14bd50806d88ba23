#!/usr/bin/env bash
# Makes the facility's own sounds and spoken lines with sox and espeak-ng, in the manner of
# tools/make_sounds.sh (same format, same loudness rule, seeded noise so a rerun changes
# nothing):
#
#   bash tools/make_facility_sounds.sh
#
# The boss's three shots (a zap, a whirling axe, a falling skull), the snake's hiss, the weed
# mixer's breakdown, the boss's taunts and last words and the hero's closing line. The game
# itself needs neither tool.

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"

echo "facility sounds:"

# The straight shot: a short falling zap with a buzz.
gen "$(t z1)" synth 0.16 square 1400:380 vol 0.5 fade q 0 0.16 0.1
gen "$(t z2)" synth 0.16 sine 90 vol 0.4 tremolo 60 80 fade q 0 0.16 0.1
mix_to "$(t zap)" "$(t z1)" "$(t z2)"
effect BossZap "$(t zap)" lowpass 4000

# The thrown axe: air swished three times as it turns.
gen "$(t sw)" synth 0.09 pinknoise vol 0.6 bandpass 1800 600 fade q 0.02 0.09 0.05
gen "$(t swgap)" synth 0.03 sine 10 vol 0
cat_to "$(t swish)" "$(t sw)" "$(t swgap)" "$(t sw)" "$(t swgap)" "$(t sw)"
effect BossAxeSwish "$(t swish)"

# The skull: a hollow whistle falling in pitch, then a bony clatter.
gen "$(t wh)" synth 0.3 sine 1200:500 vol 0.4 fade q 0.02 0.3 0.05
gen "$(t cl)" synth 0.08 whitenoise vol 0.5 highpass 2000 fade q 0 0.08 0.07
cat_to "$(t skull)" "$(t wh)" "$(t cl)"
effect BossSkullDrop "$(t skull)"

# The snake: a long hiss that swells and dies away.
gen "$(t hs)" synth 0.55 whitenoise vol 0.6 highpass 3500 fade q 0.12 0.55 0.25
effect SnakeHiss "$(t hs)"

# The weed mixer breaking down: grinding gears and a sputter.
gen "$(t gr)" synth 0.4 sawtooth 140:60 vol 0.5 tremolo 18 70 fade q 0 0.4 0.15
gen "$(t sp)" synth 0.4 brownnoise vol 0.4 tremolo 9 90 fade q 0 0.4 0.2
mix_to "$(t grind)" "$(t gr)" "$(t sp)"
effect MixerBreak "$(t grind)" lowpass 2500

echo "facility voices:"
# The boss: slow, deep and metallic, a voice from behind a mask.
BOSS="-v en-us+m7 -p 15 -s 125"
BOSSFX=(pitch -300 overdrive 6 6 flanger 0 2 0 71 0.5 sine 25 lin bass +4 reverb 25 pad 0 0.2)
voice VO_BossTauntOne "$BOSS" "You will never stop Pysanto, little dog!" "${BOSSFX[@]}"
voice VO_BossTauntTwo "$BOSS" "My poisons are everywhere. Everywhere!" "${BOSSFX[@]}"
voice VO_BossTauntThree "$BOSS" "Stand still, so I can spray you too!" "${BOSSFX[@]}"
voice VO_BossDefeated "$BOSS" "No. No! My beautiful factory. It is over." "${BOSSFX[@]}"
# The hero at the very end, young and glad.
voice VO_HeroFinale "-v en-us+m4 -p 60 -s 160" \
  "We did it! The fields are clean, and the animals are safe. Thank you for playing!" \
  pitch 150 pad 0 0.2
