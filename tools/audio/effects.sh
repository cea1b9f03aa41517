# shellcheck shell=bash
# One recipe for each sound effect, in the words that `make` defines. Everything that has a pitch is in C major, so
# that rewards heard together agree.

readonly ROOM=(pad 0 0.4 reverb 35 60 40 0 channels 1)
readonly HALL=(pad 0 0.9 reverb 55 50 80 0 channels 1)

# Interface

sound_ButtonPop() {
    tone 0 0 0.10 sine 330/760
    tone 0 -14 0.03 triangle 1400/900
    save ButtonPop
}

sound_SpinTick() {
    tone 0 0 0.06 sine 1180/1040
    tone 0 -9 0.03 sine 2350
    burst 0 -12 0.015 1500 5000
    save SpinTick
}

sound_SpinBoost() {
    swell 0 -6 0.6 0.35 1500 1200 flanger 0 4 40 80 1.2
    layer 0 -4 0.55 triangle 196/1046 gain -6 tremolo 22 60 fade h 0.15 -0 0.2
    bell 0.42 -3 0.6 "$(note 31)"
    save SpinBoost "${ROOM[@]}"
}

sound_AbilityRoll() {
    local step=0 pitch
    for pitch in 12 19 16 21 14 21 19 24 16 24 21 26 19 26 24 28; do
        tone "$(calc "$step * 0.055")" 0 0.09 triangle "$(note $pitch)" lowpass 3500
        step=$((step + 1))
    done
    save AbilityRoll
}

sound_MoneyFillPop() {
    local take=1 pitch
    for pitch in 24 26 28; do
        tone 0 -5 0.05 sine 500/1100
        bell 0 -4 0.09 "$(note "$pitch - 5")"
        bell 0.04 0 0.22 "$(note $pitch)"
        save MoneyFillPop$((take++))
    done
}

# arpeggio START GAP LEVEL LENGTH SEMITONES...
arpeggio() {
    local step=0 pitch
    for pitch in "${@:5}"; do
        bell "$(calc "$1 + $step * $2")" "$3" "$4" "$(note "$pitch")"
        step=$((step + 1))
    done
}

sound_BoxOpen() {
    tone 0 0 0.2 sine 170/70
    burst 0 -8 0.07 300 2000
    layer 0.08 -14 0.3 sawtooth 70/130 gain -12 bandpass 900 300 fade h 0.05 -0 0.12
    swell 0.1 -12 0.8 0.45 3500 2500
    arpeggio 0.25 0.06 -7 0.6 7 12 16 19 24
    save BoxOpen "${HALL[@]}"
}

sound_TriggerBox() {
    tone 0 0 0.13 sine 220/700
    swell 0 -12 0.25 0.04 3000 2500
    arpeggio 0.05 0.045 -4 0.55 19 24 28 31
    save TriggerBox "${ROOM[@]}"
}

# brass START LEVEL LENGTH SEMITONES [EFFECT...]
brass() {
    layer "$1" "$2" "$3" sawtooth "$(note "$4")" synth "$3" sawtooth mix "$(note "$4 + 0.08")" gain -9 lowpass 1700 \
        "${@:5}" fade h 0.02 -0 "$(calc "$3 * 0.55")"
}

sound_Win() {
    local pitch
    brass 0 -3 0.14 7
    brass 0.13 -3 0.14 12
    brass 0.26 -3 0.14 16
    brass 0.39 -2 0.24 19
    brass 0.65 -3 0.14 16
    for pitch in 0 7 16 19 24; do brass 0.78 -8 1.1 $pitch tremolo 6 15; done
    tone 0.78 -3 0.5 sine 131/98
    arpeggio 0.78 0.07 -10 0.9 24 28 31 36
    save Win "${HALL[@]}"
}

sound_Lose() {
    brass 0 0 0.3 -2 lowpass 1100
    brass 0.3 0 0.3 -3 lowpass 1000
    brass 0.6 0 0.3 -4 lowpass 900
    brass 0.9 0 1.1 -5 lowpass 800 tremolo 6 55
    tone 0.9 -3 0.8 sine 98/60
    save Lose "${ROOM[@]}"
}

# The player

sound_DefaultStep() {
    local take=1 pitch
    for pitch in 150 172 136 161; do
        tone 0 0 0.09 sine $pitch/70
        burst 0 -9 0.07 200 $((pitch * 6))
        save DefaultStep$take
        tone 0 0 0.10 sine $((pitch + 50))/80
        burst 0 -3 0.06 400 $((pitch * 14))
        burst 0.035 -13 0.05 900 3500
        save DefaultStepLoud$((take++))
    done
}

sound_GrassStep() {
    local take=1 centre
    for centre in 2600 3200 2200; do
        swell 0 0 0.2 0.05 $centre 1800 tremolo $((centre / 70)) 55 lowpass 6000
        tone 0 -10 0.08 sine 120/70
        save GrassStep$take
        swell 0 0 0.17 0.02 $((centre + 500)) 2600 tremolo $((centre / 55)) 70 lowpass 7500
        tone 0 -4 0.09 sine 150/70
        save GrassStepLoud$((take++))
    done
}

# swish CENTRE LENGTH: air parting, from low to high and back.
swish() {
    swell 0 -6 "$(calc "$2 * 0.6")" "$(calc "$2 * 0.3")" $(($1 / 2)) $(($1 / 3))
    swell "$(calc "$2 * 0.15")" 0 "$(calc "$2 * 0.6")" "$(calc "$2 * 0.2")" "$1" $(($1 / 2))
    swell "$(calc "$2 * 0.4")" -9 "$(calc "$2 * 0.6")" "$(calc "$2 * 0.1")" $(($1 * 2 / 3)) $(($1 / 2))
}

sound_Slash() {
    local take=1 centre
    for centre in 2600 3100 2200; do
        swish $centre 0.2
        tone 0.06 -16 0.28 sine $((centre + 900))
        tone 0.06 -20 0.2 sine $((centre * 2 + 130))
        tone 0.06 -4 0.12 sine 240/80
        save Slash$((take++))
    done
}

sound_HeavySlash() {
    local take=1 centre
    for centre in 1100 1350 950; do
        swish $centre 0.28
        tone 0.09 0 0.22 sine 170/50 overdrive 8
        tone 0.09 -18 0.35 sine $((centre + 600))
        save HeavySlash$((take++))
    done
}

sound_Punch() {
    local take=1 pitch
    for pitch in 230 270 200; do
        swell 0 -10 0.08 0.05 1200 900
        tone 0.05 0 0.17 sine $pitch/55 overdrive 10
        burst 0.05 -4 0.06 300 $((pitch * 9))
        save Punch$((take++))
    done
}

sound_ThrowWhoosh() {
    swish 1300 0.42
    layer 0.03 -16 0.35 sine 380/900 fade h 0.15 -0 0.18
    save ThrowWhoosh tremolo 14 35
}

sound_PickupEnemy() {
    local take=1 pitch
    for pitch in 110 130; do
        swell 0 -5 0.24 0.08 1100 1200 tremolo 28 50
        tone 0.06 0 0.2 triangle $pitch/$((pitch * 3)) lowpass 900
        save PickupEnemy$((take++))
    done
}

sound_PlayerPickUp() {
    tone 0 -3 0.08 sine 400/950
    arpeggio 0.03 0.055 0 0.3 19 24
    save PlayerPickUp
}

# The level

sound_ButtonSwitcher() {
    local take=1 pitch
    for pitch in 520 600; do
        burst 0 -6 0.025 1200 5000
        tone 0 -3 0.05 triangle $((pitch * 2))/$pitch
        burst 0.07 -5 0.04 500 3000
        tone 0.07 0 0.14 sine $((pitch / 2))/110
        save ButtonSwitcher$((take++))
    done
}

sound_DropBounce() {
    local take=1 pitch
    for pitch in 392 440 523; do
        tone 0 0 0.07 sine $pitch/$((pitch / 2))
        tone 0 -12 0.09 sine $((pitch * 4))
        burst 0 -14 0.02 900 4000
        save DropBounce$((take++))
    done
}

sound_KeyPickup() {
    tone 0 -9 0.12 sine 3730
    tone 0.04 -11 0.12 sine 4410
    tone 0.07 -12 0.14 sine 3190
    arpeggio 0.06 0.08 0 0.5 16 21 28
    save KeyPickup "${ROOM[@]}"
}

sound_DoorUnlock() {
    burst 0 -7 0.03 1800 6000
    burst 0.07 -6 0.03 1400 5000
    tone 0.16 0 0.18 sine 260/90
    tone 0.16 -10 0.15 triangle 1240
    swell 0.22 -11 0.55 0.2 600 500
    arpeggio 0.26 0.1 -7 0.5 12 19
    save DoorUnlock "${ROOM[@]}"
}

# shards GAP HERTZ...: pieces of glass landing, each softer than the last.
shards() {
    local step=0 pitch
    for pitch in "${@:2}"; do
        tone "$(calc "$step * $1 + $pitch % 17 / 900")" $((-5 - step)) 0.16 sine "$pitch" synth 0.16 sine amod $((pitch / 3))
        step=$((step + 1))
    done
}

sound_GlassShatter() {
    tone 0 -4 0.12 sine 300/110
    burst 0 0 0.45 1800 8000
    shards 0.04 3120 4710 2630 5240 3870 4390 2950 5630 3480 4960 4120 5410
    save GlassShatter "${ROOM[@]}"
}

sound_BottleBreaking() {
    tone 0 -2 0.09 sine 760/520
    burst 0.01 0 0.22 1500 7000
    shards 0.035 2480 3910 3170 4630 3560 5020
    save BottleBreaking "${ROOM[@]}"
}

sound_GasTrap() {
    tone 0 -3 0.15 sine 190/70
    swell 0 0 2.2 0.08 3800 3000 tremolo 9 15 lowpass 7000
    swell 0 -7 1.8 0.2 700 600 tremolo 13 50
    save GasTrap
}

sound_GasTrap_Distance() {
    swell 0 0 2.6 0.25 2200 2000 tremolo 7 20 lowpass 4000
    swell 0 -5 2.2 0.3 450 400 tremolo 11 50
    save GasTrap_Distance "${ROOM[@]}"
}

sound_SmokePoof() {
    tone 0 0 0.2 sine 210/55
    swell 0 -1 0.4 0.02 600 800
    swell 0.03 -10 0.9 0.08 2200 2200
    save SmokePoof
}

sound_BomberExplosion() {
    local take=1 pitch
    for pitch in 130 105 155; do
        tone 0 0 0.7 sine $pitch/32 overdrive 14
        burst 0 -1 0.25 150 $((pitch * 26)) overdrive 10
        burst 0.02 -2 1.4 45 $((pitch * 5)) tremolo $((pitch / 8)) 40
        burst 0.2 -19 0.8 1200 4000 tremolo $((pitch / 5)) 95
        save BomberExplosion$((take++)) "${ROOM[@]}"
    done
}

# Enemy weapons

# shots NAME LENGTH BRIGHTNESS HERTZ...: one take for each pitch.
shots() {
    local take=1 pitch
    for pitch in "${@:4}"; do
        tone 0 0 "$(calc "$2 * 0.6")" sine "$pitch/55" overdrive 12
        tone 0 -11 "$(calc "$2 * 0.35")" triangle "$((pitch * 5))/$pitch"
        burst 0 -1 "$(calc "$2 * 0.3")" 500 "$3" overdrive 8
        burst 0.01 -10 "$2" 150 $((pitch * 5))
        save "$1$((take++))"
    done
}

sound_PistolShot() { shots PistolShot 0.26 5000 380 420 350; }
sound_RevolverShot() { shots RevolverShot 0.5 6000 300 330; }
sound_RifleShot() { shots RifleShot 0.18 5500 460 500 430; }
sound_MachineGunShot() { shots MachineGunShot 0.15 3800 260 290 240; }
sound_ShotgunShot() { shots ShotgunShot 0.65 3500 190 215; }

sound_LauncherShot() {
    tone 0 0 0.2 sine 110/380
    tone 0 -3 0.16 sine 160/50
    swell 0.02 -10 0.4 0.04 1400 1400
    save LauncherShot
}

sound_ToxicSpray() {
    layer 0 0 2.5 pinknoise gain -9 bandpass 3200 2600 tremolo 12 20 lowpass 7000
    layer 0 -5 2.5 pinknoise gain -9 bandpass 520 260 tremolo 17 85
    save_loop ToxicSpray 2
}
