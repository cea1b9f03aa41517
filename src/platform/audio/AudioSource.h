#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/object/Component.h"

namespace quietus {

class AudioClip;
class AudioMixerGroup;

enum class AudioRolloffMode {
    Logarithmic, // halves each time the distance doubles, and fades no further beyond the maximum distance
    Linear,      // silent at the maximum distance
};

// Plays its own clip, and any number of one-shots over it, from where its node is. Sounds run in real time whatever the
// time scale, and stop when the source is disabled or destroyed. The settings may be changed while it plays.
class AudioSource final : public Component {
public:
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> output;
    bool loop = false;
    float volume = 1.f;
    float pitch = 1.f;
    float spatialBlend = 0.f; // 0 flat, 1 wholly positional
    float minDistance = 1.f;  // at full volume within this
    float maxDistance = 100.f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    void Describe(FieldVisitor& fields) override;

    // Starts the source's own clip, from the beginning if it is playing already.
    void Play();
    void PlayOneShot(const AudioClip& oneShot);
    bool IsPlaying() const { return !_playbacks.empty(); }

private:
    struct Playback {
        std::unique_ptr<Voice> voice; // null without a sound card
        float secondsLeft = 0.f;      // of the clip at its own pitch; infinite for a loop
        bool isOneShot = false;
    };

    void OnLateFrame() override;
    void OnDisable() override;

    void Start(const AudioClip& sound, bool isOneShot);
    VoiceMix Mix() const;
    float GainAt(float distance) const;

    std::vector<Playback> _playbacks;
};

} // namespace quietus
