# The tiny music tracker the sound scripts share, sourced after tools/sound_kit.sh: notes,
# parts, drums, chord helpers and `song`, which mixes the parts into a seamless Ogg loop.
# A part is a list of NOTE:EIGHTHS tokens (R is a rest); every part
# of a song adds up to the same number of eighths, so the parts line up and the song loops.

# note OUT WAVE NOTE SAMPLES VOL: one note, exactly SAMPLES long, with a short attack and a
# release so notes do not click.
note() {
  local out="$1" wave="$2" name="$3" samples="$4" vol="$5"
  if [[ "$name" == R ]]; then
    gen "$out" trim 0 "${samples}s"
  elif [[ "$wave" == pluck ]]; then
    # sox only plucks at 44.1 kHz and up.
    "${SOX[@]}" -r 44100 -c 1 -n -b 16 "$out" synth "$((samples * 2))s" pluck "$(freq "$name")" \
      vol "$vol" fade q 0.003 "$((samples * 2))s" 0.03 rate "$RATE"
  else
    gen "$out" synth "${samples}s" "$wave" "$(freq "$name")" vol "$vol" \
      fade q 0.004 "${samples}s" 0.05
  fi
}

# part OUT WAVE VOL EIGHTH_SAMPLES TOKENS...: renders a part; notes are cached by shape.
part() {
  local out="$1" wave="$2" vol="$3" eighth="$4"; shift 4
  local files=() tok name len file
  for tok in "$@"; do
    name="${tok%%:*}"; len="${tok##*:}"
    file="$WORK/n_${wave}_${vol}_${name}_$((len * eighth)).wav"
    [[ -f "$file" ]] || note "$file" "$wave" "$name" "$((len * eighth))" "$vol"
    files+=("$file")
  done
  cat_to "$out" "${files[@]}"
}

# drums OUT EIGHTH_SAMPLES HITS...: one hit (K kick, S snare, H hat, . rest) per eighth.
drums() {
  local out="$1" eighth="$2"; shift 2
  local d="$WORK/drums_$eighth"
  if [[ ! -d "$d" ]]; then
    mkdir -p "$d"
    gen "$d/K.wav" synth 0.09 sine 150:45 vol 0.9 fade q 0 0.09 0.07 pad 0 "$((eighth))s" \
      trim 0 "${eighth}s"
    gen "$d/S.wav" synth 0.1 pinknoise vol 0.5 highpass 900 fade q 0 0.1 0.09 pad 0 \
      "${eighth}s" trim 0 "${eighth}s"
    gen "$d/H.wav" synth 0.03 whitenoise vol 0.25 highpass 6000 fade q 0 0.03 0.025 pad 0 \
      "${eighth}s" trim 0 "${eighth}s"
    gen "$d/D.wav" synth 0.12 sine 1900:1100 vol 0.3 fade q 0 0.12 0.1 pad 0 "${eighth}s" \
      trim 0 "${eighth}s"
    gen "$d/..wav" trim 0 "${eighth}s"
  fi
  local files=() h
  for h in "$@"; do files+=("$d/$h.wav"); done
  cat_to "$out" "${files[@]}"
}

# repeat N WORDS...: the words, N times over.
repeat() {
  local n="$1" i; shift
  for ((i = 0; i < n; i++)); do echo -n "$* "; done
}

# Bass and broken chords follow a list of chords, one per bar of eight eighths.
bass_bar() {
  case "$1" in
    C) echo "C3:2 G3:2 C3:2 G3:2" ;;  G) echo "G2:2 D3:2 G2:2 D3:2" ;;
    Am) echo "A2:2 E3:2 A2:2 E3:2" ;; F) echo "F2:2 C3:2 F2:2 C3:2" ;;
    Em) echo "E2:2 B2:2 E2:2 B2:2" ;; D) echo "D3:2 A2:2 D3:2 A2:2" ;;
    Dm) echo "D3:2 A2:2 D3:2 A2:2" ;; E) echo "E2:2 B2:2 E2:2 B2:2" ;;
  esac
}
chord_tones() {
  case "$1" in
    C) echo "C4 E4 G4" ;;  G) echo "B3 D4 G4" ;;  Am) echo "A3 C4 E4" ;; F) echo "A3 C4 F4" ;;
    Em) echo "B3 E4 G4" ;; D) echo "A3 D4 F#4" ;; Dm) echo "A3 D4 F4" ;; E) echo "B3 E4 G#4" ;;
  esac
}
arp_bar() {
  local a b c
  read -r a b c <<<"$(chord_tones "$1")"
  echo "$a:1 $b:1 $c:1 $b:1 $a:1 $b:1 $c:1 $b:1"
}
for_chords() {
  local fn="$1" ch; shift
  for ch in "$@"; do "$fn" "$ch"; done | tr '\n' ' '
}

# song NAME EIGHTH_SAMPLES EFFECTS...: mixes $WORK/NAME_*.wav, lets the effects (reverb) ring
# across the loop point by rendering two passes and keeping the second, and writes the Ogg.
song() {
  local name="$1" eighth="$2"; shift 2
  local parts=("$WORK/${name}"_*.wav) p samples=""
  for p in "${parts[@]}"; do
    local s; s="$(soxi -s "$p")"
    if [[ -n "$samples" && "$s" != "$samples" ]]; then
      echo "make_sounds: $name: parts differ in length ($p: $s, not $samples)" >&2
      exit 1
    fi
    samples="$s"
  done
  mix_to "$WORK/mix_$name.wav" "${parts[@]}"
  cat_to "$WORK/twice_$name.wav" "$WORK/mix_$name.wav" "$WORK/mix_$name.wav"
  "${SOX[@]}" "$WORK/twice_$name.wav" -r "$RATE" -c 1 -C 3 "$OUT/$name.ogg" "$@" \
    trim "${samples}s" "${samples}s" norm -2
  echo "  $name.ogg ($(soxi -d "$OUT/$name.ogg"))"
}

