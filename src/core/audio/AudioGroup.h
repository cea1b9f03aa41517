#pragma once

#include "platform/audio/AudioSource.h"

#include <string>
#include <vector>

namespace quietus {

// One named sound of the game: its clips, and how they are played.
struct AudioGroup {
    std::string Name;
    Ref<AudioMixerGroup> OutputAudioMixer;
    bool Loop = false;
    bool PlayOneShot = false; // all requests share one source
    bool KeepAcrossScenes = false;
    bool DontDestroy = false; // the source stays after its clip has played
    float FadeInTime = 0.f;   // real seconds
    float FadeOutTime = 0.f;  // real seconds; it starts as soon as the fade-in ends
    float SpacialBlend = 1.f; // 0 flat, 1 wholly positional
    float MinDistance = 1.f;
    float MaxDistance = 100.f;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float Volume = 0.f;
    bool UsePitch = false; // each new source draws a pitch from the range
    float MinimumPith = 0.f;
    float MaximumPitch = 0.f;
    std::vector<Ref<AudioClip>> AudioClips;

    void Describe(FieldVisitor& fields);
};

} // namespace quietus
