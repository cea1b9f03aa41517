#pragma once

#include "core/audio/AudioGroup.h"

namespace quietus {

// One sound object of the audio manager: a source set up as its group says, with the group's fades and lifetime.
class AudioSourceSettings final : public Component {
public:
    // The followed node, if any, becomes the parent once the object stands at the position.
    static Ref<AudioSourceSettings> Create(const AudioGroup& group, bool randomClip, const Vec3& position,
                                           const Ref<Node>& followed);

    const std::string& Name() const { return _group.Name; }
    Ref<AudioMixerGroup> OutputAudioMixerGroup() const { return _group.OutputAudioMixer; }
    bool IsKeptAcrossScenes() const { return _group.KeepAcrossScenes; }

    void PlayOneShot(const AudioClip& clip);
    // The source's own clip, with the fades.
    void PlayFading();
    // Every clip of the group in turn, each with the fades; then as `RemoveAfterClip`.
    void PlayAllClips();

    // After the length of the source's own clip, unless the group's sources are persistent.
    void RemoveAfterClip();

private:
    Routine Fade();
    Routine PlayInTurn();

    AudioGroup _group;
    Ref<AudioSource> _audioSource;
};

} // namespace quietus
