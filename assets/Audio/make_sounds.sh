#!/usr/bin/env bash
# Makes the sounds in this folder with sox. The same script gives the same bytes.
#
# Each sound is a few layers, mixed. "fade l" is an exponential decay of 100 dB over its length.
# The shots and the explosion leave headroom, since they play at full volume and overlap. The hit
# and the death play at less than a tenth of that, so they are dense and sit where hearing is keen.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
layers=$(mktemp -d)
trap 'rm -r "$layers"' EXIT
count=0

# layer PEAK_DB EFFECTS...
layer() { sox -R -V1 -n -r 44100 -c 1 -b 32 "$layers/$((count += 1)).wav" "${@:2}" gain -n "$1"; }

# sound NAME SECONDS PEAK_DB EFFECTS...: mixes the layers made since the last sound.
sound() {
  sox -R -D -V1 -m "$layers"/*.wav -b 16 "$1.wav" gain -n -9 pad 0 "$2" "${@:4}" \
    highpass 35 trim 0 "$2" fade q 0.0005 0 0.06 gain -n "$3"
  rm "$layers"/*.wav
  count=0
}

# Rifle: crack, blast, thump, the bolt, and the street's answer.
layer -4 synth 0.10 whitenoise gain -9 highpass 1800 lowpass 9000 fade l 0 0 0.10
layer 0 synth 0.45 pinknoise gain -9 highpass 140 lowpass 3200 equalizer 650 1q 6 fade l 0 0 0.45
layer -2 synth 0.40 sine 170/20 fade l 0 0 0.40
layer -19 synth 0.06 square 2350 synth 0.06 square mix 3470 gain -9 lowpass 6000 fade l 0 0 0.06 pad 0.045
layer -17 synth 1.20 pinknoise gain -9 highpass 120 lowpass 1300 fade l 0.02 0 1.18 pad 0.02
sound akmShot1 0.55 -7 overdrive 17 0 reverb 30 70 45 0 12 -6

# Pistol: shorter and brighter, with the slide's two clicks.
layer -2 synth 0.08 whitenoise gain -9 highpass 2400 lowpass 11000 fade l 0 0 0.08
layer 0 synth 0.30 pinknoise gain -12 highpass 260 lowpass 4800 equalizer 1250 1q 7 fade l 0 0 0.30
layer -3 synth 0.26 sine 260/40 fade l 0 0 0.26
layer -17 synth 0.05 square 3100 synth 0.05 square mix 4390 gain -9 lowpass 8000 fade l 0 0 0.05 pad 0.05
layer -21 synth 0.05 square 2050 synth 0.05 square mix 2930 gain -9 lowpass 7000 fade l 0 0 0.05 pad 0.10
layer -21 synth 0.90 pinknoise gain -9 highpass 250 lowpass 2200 fade l 0.02 0 0.88 pad 0.015
sound UMP-45_Shot_01_shouQiang 0.42 -7 overdrive 15 0 reverb 25 60 40 0 10 -7

# A bullet in a body: slap, thud and a wet tail. It peaks just after the shot that caused it.
layer 0 synth 0.22 whitenoise gain -9 bandpass 2200 1q fade l 0 0 0.22 pad 0.02
layer -2 synth 0.35 triangle 480-50 fade l 0 0 0.35 pad 0.02
layer -6 synth 0.50 pinknoise gain -9 bandpass 1100 1.5q tremolo 55 85 fade l 0.02 0 0.48 pad 0.04
sound Damage_1 0.24 -0.5 overdrive 26 0 lowpass 6500

# A bullet on metal: a tick, a plate's uneven partials and the ricochet.
layer -2 synth 0.05 whitenoise gain -9 highpass 3000 fade l 0 0 0.05
layer -3 synth 0.70 sine 1180 fade l 0 0 0.70
layer -2 synth 0.55 sine 1873 synth 0.55 sine mix 1901 fade l 0 0 0.55
layer -6 synth 0.40 sine 3169 fade l 0 0 0.40
layer -10 synth 0.25 sine 4783 fade l 0 0 0.25
layer -5 synth 0.16 triangle 410-250 fade l 0 0 0.16
layer -18 synth 0.30 sine 4200/1900 tremolo 70 60 fade t 0.03 0 0.27 pad 0.02
sound jinshuJizhong 0.38 -5 overdrive 8 0

# A death: a rough falling groan on "aah", its breath, and the fall.
layer 0 synth 0.62 sawtooth 185-72 synth 0.62 sawtooth mix 194-68 gain -30 tremolo 31 65 \
  equalizer 680 4q 16 equalizer 1120 5q 14 equalizer 2550 6q 13 highpass 180 lowpass 3400 \
  fade q 0.05 0 0.40
layer -11 synth 0.65 pinknoise gain -9 bandpass 1300 1.2q tremolo 23 70 fade q 0.04 0 0.50
layer -5 synth 0.40 triangle 190-30 synth 0.40 brownnoise mix fade l 0 0 0.40 pad 0.52
sound enemy_dead1 0.75 -0.5 overdrive 14 0 lowpass 5000

# Explosion: crack, fireball, a deep drop, rolling rumble and falling debris.
layer -5 synth 0.30 whitenoise gain -9 highpass 900 lowpass 7000 fade l 0 0 0.30
layer 0 synth 1.60 pinknoise gain -9 lowpass 1500 fade l 0.004 0 1.59
layer -1 synth 1.80 sine 110/12 fade l 0 0 1.80
layer -7 synth 1.40 brownnoise gain -9 highpass 45 lowpass 380 tremolo 9 45 fade t 0.08 0 1.32
layer -25 synth 1.00 whitenoise gain -9 bandpass 2800 1q tremolo 17 100 tremolo 29 100 \
  fade t 0.15 0 0.85 pad 0.15
sound explosion 1.45 -5 overdrive 16 0 reverb 45 80 80 0 20 -6
