#!/usr/bin/env bash
# Makes every sound of the game from nothing: effects and music with sox, voice lines with
# espeak-ng. Writes content/audio/ (22050 Hz mono 16-bit WAV for effects and voices, Ogg
# Vorbis for the music loops). Run by hand after changing a sound:
#
#   bash tools/make_sounds.sh
#
# The output is the same on every run (sox -R seeds its noise and the Ogg serial), so
# regenerating only shows up in git when a sound really changed. The game itself needs
# neither sox nor espeak-ng.

source "$(dirname "${BASH_SOURCE[0]}")/sound_kit.sh"

# ---------------------------------------------------------------------------------------
# Effects

make_effects() {
  echo "effects:"

  gen "$(t jump)" synth 0.16 square 260:720 vol 0.5 fade q 0.005 0.16 0.08
  effect Jump "$(t jump)" lowpass 3500

  gen "$(t dj1)" synth 0.09 square 420:900 vol 0.5 fade q 0.003 0.09 0.04
  gen "$(t dj2)" synth 0.15 square 620:1400 vol 0.5 fade q 0.003 0.15 0.08
  cat_to "$(t dj)" "$(t dj1)" "$(t dj2)"
  effect DoubleJump "$(t dj)" lowpass 4500

  gen "$(t land1)" synth 0.12 sine 140:45 vol 0.9 fade q 0 0.12 0.1
  gen "$(t land2)" synth 0.12 brownnoise vol 0.6 fade q 0 0.12 0.1 lowpass 700
  mix_to "$(t land)" "$(t land1)" "$(t land2)"
  effect Land "$(t land)"

  gen "$(t coin1)" synth 0.07 square B5 vol 0.4
  gen "$(t coin2)" synth 0.32 square E6 vol 0.4 fade q 0 0.32 0.27
  cat_to "$(t coin)" "$(t coin1)" "$(t coin2)"
  effect Coin "$(t coin)" lowpass 6000

  gen "$(t bul1)" synth 0.03 whitenoise vol 0.3 highpass 2000 fade q 0 0.03 0.02
  gen "$(t bul2)" synth 0.08 triangle 700:1100 vol 0.6
  gen "$(t bul3)" synth 0.14 triangle 1100 vol 0.6 fade q 0 0.14 0.12
  cat_to "$(t bul)" "$(t bul1)" "$(t bul2)" "$(t bul3)"
  effect Bullet "$(t bul)"

  local parts=() n
  for n in C5 E5 G5; do
    gen "$(t "hp_$n")" synth 0.07 sine "$n" vol 0.7 fade q 0.003 0.07 0.01
    parts+=("$(t "hp_$n")")
  done
  gen "$(t hp_top)" synth 0.3 sine C6 vol 0.7 tremolo 12 30 fade q 0.003 0.3 0.25
  cat_to "$(t health)" "${parts[@]}" "$(t hp_top)"
  effect Health "$(t health)"

  gen "$(t pt1)" synth 0.05 square G6 vol 0.35
  gen "$(t pt2)" synth 0.13 square C7 vol 0.35 fade q 0 0.13 0.11
  cat_to "$(t point)" "$(t pt1)" "$(t pt2)"
  effect Point "$(t point)" lowpass 7000

  gen "$(t pw1)" synth 0.65 square 200:1600 vol 0.4 tremolo 18 60 fade q 0.01 0.65 0.2
  gen "$(t pw2)" synth 0.65 sine 400:3200 vol 0.3 fade q 0.01 0.65 0.2
  mix_to "$(t power)" "$(t pw1)" "$(t pw2)"
  effect Power "$(t power)" lowpass 5000

  gen "$(t sh1)" synth 0.18 square 1400:180 vol 0.45 fade q 0 0.18 0.12
  gen "$(t sh2)" synth 0.04 whitenoise vol 0.3 fade q 0 0.04 0.03
  mix_to "$(t shoot)" "$(t sh1)" "$(t sh2)"
  effect Shoot "$(t shoot)" lowpass 5000

  gen "$(t melee)" synth 0.26 pinknoise vol 0.9 highpass 500 lowpass 3000 fade h 0.09 0.26 0.15
  effect Melee "$(t melee)"

  # Loops without a seam: steady noise, and a flutter of exactly 7 cycles in the second.
  gen "$(t spray)" synth 1.0 whitenoise vol 0.4 highpass 2500 lowpass 8000 tremolo 7 15
  effect Spray "$(t spray)"

  gen "$(t hurt)" synth 0.3 square 700:220 vol 0.45 tremolo 25 70 fade q 0 0.3 0.15
  effect Hurt "$(t hurt)" lowpass 4000

  parts=()
  for n in G5 F#5 F5; do
    gen "$(t "dth_$n")" synth 0.14 square "$n" vol 0.4 fade q 0.003 0.14 0.02
    parts+=("$(t "dth_$n")")
  done
  gen "$(t dth_fall)" synth 0.7 square E5:E3 vol 0.4 tremolo 8 60 fade q 0.003 0.7 0.3
  cat_to "$(t death)" "${parts[@]}" "$(t dth_fall)"
  effect Death "$(t death)" lowpass 3500

  gen "$(t bb1)" synth 0.12 square 180:110 vol 0.6 fade q 0 0.12 0.1
  gen "$(t bb2)" synth 0.06 brownnoise vol 0.5 fade q 0 0.06 0.05
  mix_to "$(t bump)" "$(t bb1)" "$(t bb2)"
  effect BlockBump "$(t bump)" lowpass 1500

  gen "$(t bk1)" synth 0.35 brownnoise vol 0.9 fade q 0 0.35 0.3 lowpass 2500
  gen "$(t bk2)" synth 0.22 square 220:60 vol 0.5 fade q 0 0.22 0.2
  gen "$(t bk3)" synth 0.35 whitenoise vol 0.5 tremolo 31 100 highpass 1500 fade q 0 0.35 0.3
  mix_to "$(t break)" "$(t bk1)" "$(t bk2)" "$(t bk3)"
  effect BlockBreak "$(t break)"

  # A boing: ever smaller rising sweeps.
  parts=()
  local i=0 sweep range level
  for sweep in "220:760 0.7" "300:700 0.5" "360:640 0.35" "400:600 0.2"; do
    read -r range level <<<"$sweep"
    gen "$(t "spr$i")" synth 0.09 sine "$range" vol "$level" fade q 0.005 0.09 0.02
    parts+=("$(t "spr$i")"); i=$((i + 1))
  done
  cat_to "$(t spring)" "${parts[@]}"
  effect Spring "$(t spring)"

  parts=()
  for n in C5 G5; do
    gen "$(t "cp_$n")" synth 0.12 sine "$n" vol 0.6 fade q 0.003 0.12 0.03
    parts+=("$(t "cp_$n")")
  done
  gen "$(t cp_top)" synth 0.5 sine C6 vol 0.6 fade q 0.003 0.5 0.45
  cat_to "$(t check)" "${parts[@]}" "$(t cp_top)"
  effect Checkpoint "$(t check)" pad 0 0.3 reverb 30

  gen "$(t click)" synth 0.025 square 1000 vol 0.4 fade q 0 0.025 0.02
  effect Click "$(t click)"

  gen "$(t tick1)" synth 0.06 sine 1800 vol 0.7 fade q 0 0.06 0.05
  gen "$(t tick2)" synth 0.01 whitenoise vol 0.2
  mix_to "$(t tick)" "$(t tick1)" "$(t tick2)"
  effect TimeLow "$(t tick)"

  gen "$(t tu1)" synth 0.15 square A5 vol 0.4 fade q 0.003 0.15 0.02
  silence "$(t tu_gap)" 0.07
  gen "$(t tu2)" synth 0.45 square C6 vol 0.4 fade q 0.003 0.45 0.2
  cat_to "$(t timeup)" "$(t tu1)" "$(t tu_gap)" "$(t tu1)" "$(t tu_gap)" "$(t tu2)"
  effect TimeUp "$(t timeup)" lowpass 5000

  gen "$(t ftick)" synth 0.025 square 2400 vol 0.3 fade q 0 0.025 0.02
  effect FinishTick "$(t ftick)"

  # Four falling semitones, then a long low note that wavers.
  parts=()
  for n in E4 D#4 D4; do
    gen "$(t "go_$n")" synth 0.3 triangle "$n" vol 0.6 fade q 0.01 0.3 0.05
    parts+=("$(t "go_$n")")
  done
  gen "$(t go_end)" synth 1.1 triangle C#4 vol 0.6 tremolo 5 40 fade q 0.01 1.1 0.6
  cat_to "$(t over)" "${parts[@]}" "$(t go_end)"
  effect GameOver "$(t over)" pad 0 0.2 reverb 20

  parts=()
  for n in C5 E5 G5 C6; do
    gen "$(t "lc_$n")" synth 0.1 square "$n" vol 0.35 fade q 0.003 0.1 0.02
    parts+=("$(t "lc_$n")")
  done
  silence "$(t lc_gap)" 0.06
  gen "$(t lc_a)" synth 0.1 square A5 vol 0.35 fade q 0.003 0.1 0.02
  gen "$(t lc_b)" synth 0.1 square B5 vol 0.35 fade q 0.003 0.1 0.02
  gen "$(t lc_end1)" synth 0.7 square C6 vol 0.35 fade q 0.003 0.7 0.4
  gen "$(t lc_end2)" synth 0.7 triangle E6 vol 0.35 fade q 0.003 0.7 0.4
  mix_to "$(t lc_end)" "$(t lc_end1)" "$(t lc_end2)"
  cat_to "$(t complete)" "${parts[@]}" "$(t lc_gap)" "$(t lc_a)" "$(t lc_b)" "$(t lc_end)"
  effect LevelComplete "$(t complete)" lowpass 6000 pad 0 0.3 reverb 25

  gen "$(t eh1)" synth 0.1 square 500:250 vol 0.5 fade q 0 0.1 0.08
  gen "$(t eh2)" synth 0.05 whitenoise vol 0.4 fade q 0 0.05 0.04
  mix_to "$(t ehit)" "$(t eh1)" "$(t eh2)"
  effect EnemyHit "$(t ehit)" lowpass 4000

  gen "$(t edie)" synth 0.42 square 900:70 vol 0.45 tremolo 30 50 fade q 0 0.42 0.2
  effect EnemyDie "$(t edie)" lowpass 4000

  gen "$(t st1)" synth 0.11 sine 260:70 vol 0.9 fade q 0 0.11 0.08
  gen "$(t st2)" synth 0.06 pinknoise vol 0.5 lowpass 1500 fade q 0 0.06 0.05
  mix_to "$(t stomp)" "$(t st1)" "$(t st2)"
  effect Stomp "$(t stomp)"

  # A crinkle of paper: bursts of bright noise, then a small pop.
  parts=()
  i=0
  local len
  for len in 0.03 0.02 0.045 0.025; do
    gen "$(t "lit$i")" synth "$len" whitenoise vol 0.5 highpass 3000 fade q 0.002 "$len" 0.01
    silence "$(t "litgap$i")" 0.02
    parts+=("$(t "lit$i")" "$(t "litgap$i")"); i=$((i + 1))
  done
  gen "$(t litpop)" synth 0.06 sine 900:1500 vol 0.6 fade q 0 0.06 0.05
  cat_to "$(t litter)" "${parts[@]}" "$(t litpop)"
  effect Litter "$(t litter)"

  # Three knuckles on a wooden door.
  gen "$(t kn1)" synth 0.07 sine 170:110 vol 0.9 fade q 0 0.07 0.06
  gen "$(t kn2)" synth 0.05 brownnoise vol 0.7 lowpass 900 fade q 0 0.05 0.045
  mix_to "$(t knock1)" "$(t kn1)" "$(t kn2)"
  silence "$(t kngap)" 0.15
  cat_to "$(t knock)" "$(t knock1)" "$(t kngap)" "$(t knock1)" "$(t kngap)" "$(t knock1)"
  effect Knock "$(t knock)" highpass 60 lowpass 1800 pad 0 0.1 reverb 10

  gen "$(t ne1)" synth 0.18 square 130 vol 0.4 fade q 0.005 0.18 0.02
  gen "$(t ne2)" synth 0.18 square 138 vol 0.4 fade q 0.005 0.18 0.02
  mix_to "$(t buzz1)" "$(t ne1)" "$(t ne2)"
  silence "$(t negap)" 0.06
  gen "$(t ne3)" synth 0.28 square 130 vol 0.4 fade q 0.005 0.28 0.05
  gen "$(t ne4)" synth 0.28 square 138 vol 0.4 fade q 0.005 0.28 0.05
  mix_to "$(t buzz2)" "$(t ne3)" "$(t ne4)"
  cat_to "$(t notenough)" "$(t buzz1)" "$(t negap)" "$(t buzz2)"
  effect NotEnough "$(t notenough)" lowpass 2000

  gen "$(t ul1)" synth 0.02 whitenoise vol 0.6 highpass 1500 fade q 0 0.02 0.015
  silence "$(t ulgap)" 0.06
  gen "$(t ul2)" synth 0.3 sine E5:B5 vol 0.6 fade q 0.005 0.3 0.2
  gen "$(t ul3)" synth 0.3 sine E6:B6 vol 0.2 fade q 0.005 0.3 0.2
  mix_to "$(t ulchime)" "$(t ul2)" "$(t ul3)"
  cat_to "$(t unlock)" "$(t ul1)" "$(t ulgap)" "$(t ul1)" "$(t ulgap)" "$(t ulchime)"
  effect Unlock "$(t unlock)"

  # The bosses: the brute's dying roar, the thrower crumbling to rubble, the flyer's screech
  # as it dives and its whistling fall.
  gen "$(t br1)" synth 0.9 sawtooth 120:55 vol 0.5 tremolo 14 60 fade q 0.02 0.9 0.4
  gen "$(t br2)" synth 0.9 brownnoise vol 0.6 lowpass 600 fade q 0.02 0.9 0.5
  mix_to "$(t roar)" "$(t br1)" "$(t br2)"
  effect BossRoar "$(t roar)" lowpass 1800 reverb 20

  parts=()
  for i in 0 1 2 3; do
    gen "$(t "cr$i")" synth 0.12 brownnoise vol 0.8 lowpass 1200 fade q 0 0.12 0.1
    silence "$(t "crgap$i")" 0.04
    parts+=("$(t "cr$i")" "$(t "crgap$i")")
  done
  gen "$(t crthud)" synth 0.35 sine 90:40 vol 0.9 fade q 0 0.35 0.3
  cat_to "$(t crumble)" "${parts[@]}" "$(t crthud)"
  effect BossCrumble "$(t crumble)" lowpass 2500

  gen "$(t sc1)" synth 0.45 square 1900:900 vol 0.35 tremolo 40 50 fade q 0.01 0.45 0.2
  gen "$(t sc2)" synth 0.45 whitenoise vol 0.25 highpass 2500 fade q 0.01 0.45 0.3
  mix_to "$(t screech)" "$(t sc1)" "$(t sc2)"
  effect BossScreech "$(t screech)" lowpass 6000

  gen "$(t bf1)" synth 0.7 sine 1200:150 vol 0.5 fade q 0.01 0.7 0.1
  gen "$(t bf2)" synth 0.25 sine 110:40 vol 0.9 fade q 0 0.25 0.2
  gen "$(t bf3)" synth 0.25 brownnoise vol 0.6 lowpass 800 fade q 0 0.25 0.2
  mix_to "$(t bfthud)" "$(t bf2)" "$(t bf3)"
  cat_to "$(t bossfall)" "$(t bf1)" "$(t bfthud)"
  effect BossFall "$(t bossfall)"

  # A minion's poison spray: a wet, hissing puff, looped while its cloud is out.
  gen "$(t mh)" synth 0.6 pinknoise vol 0.5 highpass 1200 lowpass 5000 tremolo 9 35
  effect MinionHiss "$(t mh)" fade q 0.03 0.6 0.03
}

# ---------------------------------------------------------------------------------------
# Music: the tracker is in tools/music_kit.sh.
source "$(dirname "${BASH_SOURCE[0]}")/music_kit.sh"

make_music() {
  echo "music:"

  # The park: cheerful, C major, 126 beats a minute (an eighth is 5250 samples), 16 bars.
  local e=5250
  local park=(C G Am F C G F G Am F C G Am F G C)
  part "$WORK/MusicPark_lead.wav" square 0.22 $e \
    C5:1 E5:1 G5:2 E5:1 G5:1 C6:2   B5:2 A5:1 G5:1 D5:2 G5:2 \
    A5:2 C6:1 A5:1 E5:2 A5:2        F5:1 G5:1 A5:2 G5:2 R:2 \
    C5:1 E5:1 G5:2 E5:1 G5:1 C6:2   D6:2 C6:1 B5:1 G5:2 B5:2 \
    A5:2 C6:2 A5:1 G5:1 F5:2        E5:1 F5:1 G5:2 D5:2 R:2 \
    E5:2 A5:2 B5:1 C6:1 B5:2        A5:2 F5:2 G5:1 A5:1 G5:2 \
    E5:2 G5:2 C6:2 E6:2             D6:3 C6:1 B5:2 G5:2 \
    A5:1 B5:1 C6:2 B5:1 A5:1 E5:2   F5:1 G5:1 A5:2 C6:2 A5:2 \
    B5:2 D6:2 G5:2 B5:2             C6:4 G5:2 E5:2
  # shellcheck disable=SC2046
  part "$WORK/MusicPark_bass.wav" triangle 0.6 $e $(for_chords bass_bar "${park[@]}")
  # shellcheck disable=SC2046
  part "$WORK/MusicPark_arp.wav" triangle 0.2 $e $(for_chords arp_bar "${park[@]}")
  # shellcheck disable=SC2046
  drums "$WORK/MusicPark_drums.wav" $e $(repeat 15 K H S H K H S H) K H S H K S S S
  song MusicPark $e lowpass 6000

  # The menu: calm, G major, 105 beats a minute (6300 samples an eighth), 12 bars.
  e=6300
  local menu=(G D Em C G D C D Em C Am D)
  part "$WORK/MusicMenu_lead.wav" pluck 0.5 $e \
    B4:2 D5:2 G5:3 R:1              F#5:2 E5:1 D5:1 A4:3 R:1 \
    G5:2 E5:2 B4:2 E5:2             E5:3 D5:1 C5:2 R:2 \
    B4:2 D5:2 G5:2 A5:2             B5:2 A5:1 F#5:1 D5:3 R:1 \
    E5:2 G5:2 E5:1 D5:1 C5:2        D5:4 A4:2 R:2 \
    E5:2 G5:2 B5:3 A5:1             G5:2 E5:2 C5:2 E5:2 \
    A5:2 G5:1 E5:1 C5:2 E5:2        F#5:2 E5:1 D5:1 A4:2 R:2
  # shellcheck disable=SC2046
  part "$WORK/MusicMenu_bass.wav" triangle 0.5 $e $(for_chords bass_bar "${menu[@]}")
  # shellcheck disable=SC2046
  part "$WORK/MusicMenu_arp.wav" pluck 0.25 $e $(for_chords arp_bar "${menu[@]}")
  # shellcheck disable=SC2046
  drums "$WORK/MusicMenu_drums.wav" $e $(repeat 12 K . H . . . H .)
  song MusicMenu $e reverb 25

  # The cave: dark and sparse, A minor, 90 beats a minute (7350 samples an eighth), 12 bars,
  # with water dripping somewhere.
  e=7350
  local cave=(Am F Dm E Am F G E Dm Am E E)
  part "$WORK/MusicCave_lead.wav" triangle 0.45 $e \
    A4:3 C5:1 E5:2 R:2              F5:3 E5:1 C5:2 R:2 \
    D5:3 F5:1 A5:2 F5:2             G#5:4 E5:2 R:2 \
    A5:3 G5:1 E5:2 C5:2             F5:2 A5:2 C6:2 A5:2 \
    G5:3 F5:1 D5:2 B4:2             E5:4 G#4:2 B4:2 \
    D5:2 F5:2 A5:3 G5:1             E5:2 C5:2 A4:4 \
    B4:2 E5:2 G#5:2 B5:2            G#5:4 R:4
  local drone=() ch
  for ch in "${cave[@]}"; do
    case "$ch" in
      Am) drone+=(A2:8) ;; F) drone+=(F2:8) ;; Dm) drone+=(D2:8) ;;
      E) drone+=(E2:8) ;; G) drone+=(G2:8) ;;
    esac
  done
  part "$WORK/MusicCave_drone.wav" sine 0.7 $e "${drone[@]}"
  # shellcheck disable=SC2046
  drums "$WORK/MusicCave_drums.wav" $e \
    $(repeat 2 K . . . . . D . K . . . . . . . K . . . . D . . K . . . . . . .) \
    $(repeat 1 K . . . . . D . K . . . . . . . K . . D . . . . K . . . K . . .)
  song MusicCave $e reverb 60 50 100
}

# ---------------------------------------------------------------------------------------
# Voice lines: espeak-ng says them, sox gives each speaker a character.

make_voices() {
  echo "voices:"
  # The bunny: a bright, quick, friendly voice.
  voice VO_BunnyThanks "-v en-us+f4 -p 70 -s 150" \
    "Thank you, Fennick! You cleaned up our park!" \
    pitch 300 treble +3 pad 0 0.15
  # The wolf: slow and low, with a rasp (a fast flutter) and a little grit.
  voice VO_WolfThreat "-v en-us+m3 -p 20 -s 120" \
    "Hmph. Enjoy it while it lasts, little dog. This park will be mine!" \
    pitch -350 overdrive 8 8 tremolo 38 35 bass +4 reverb 15 pad 0 0.2
  # The hero: young and eager.
  voice VO_HeroStart "-v en-us+m4 -p 60 -s 165" \
    "Let's clean up this park!" \
    pitch 150 pad 0 0.15
}

# The ones the spray cures: a plant, a bee and a child.
make_cured_voices() {
  echo "cured voices:"
  voice VO_PlantThanks "-v en-us+f2 -p 55 -s 140" \
    "Ahh, I can breathe again. Thank you!" \
    pitch 120 treble +2 reverb 20 pad 0 0.15
  voice VO_BeeThanks "-v en-us+f5 -p 90 -s 175" \
    "Bzz! My wings feel light again!" \
    pitch 500 tremolo 24 30 pad 0 0.15
  voice VO_ChildThanks "-v en-us+f3 -p 80 -s 160" \
    "Thank you, doggy! No more coughing!" \
    pitch 350 pad 0 0.15
}

make_effects
make_music
make_voices
make_cured_voices

total=$(du -cb "$OUT"/*.wav "$OUT"/*.ogg | tail -1 | cut -f1)
echo "content/audio: $((total / 1024)) KB"
# Every script's sounds together; a phone download should stay small.
if ((total > 8 * 1024 * 1024)); then
  echo "make_sounds: content/audio is over 8 MB" >&2
  exit 1
fi
