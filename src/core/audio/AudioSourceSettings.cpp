/*
 * Builds a node with an audio source for a request, plays clips on it and times its removal.
 * `Create` must come first, since the other methods read the group and the source that it stores.
 * The fades run as routines beside the sound and write the source's volume frame by frame.
 */
#include "core/audio/AudioSourceSettings.h"

#include "platform/audio/AudioClip.h"
#include "platform/math/Random.h"
#include "platform/object/Scenes.h"
#include "platform/time/Time.h"

namespace quietus {

Ref<AudioSourceSettings> AudioSourceSettings::Create(const AudioGroup& group, bool randomClip, const Vec3& position,
                                                     const Ref<Node>& followed) {
    const Ref<Node> node = Node::Create(group.Name + "_AudioSource");
    const Ref<AudioSourceSettings> settings = node->AddComponent<AudioSourceSettings>();
    // The object keeps its own copy of the group, which `Name`, the fades and the removal read
    // later.
    settings->_group = group;
    settings->_audioSource = node->AddComponent<AudioSource>([&](AudioSource& source) {
        // The pitch is drawn once for each source, so all requests that share a one-shot source
        // sound at the same pitch.
        source.pitch = group.UsePitch ? Random::Range(group.MinimumPith, group.MaximumPitch) : 1.f;
        source.clip = randomClip ? Random::Pick(group.AudioClips) : group.AudioClips.front();
        source.output = group.OutputAudioMixer;
        source.volume = group.Volume;
        source.loop = group.Loop;
        source.rolloffMode = group.RolloffMode;
        source.minDistance = group.MinDistance;
        source.maxDistance = group.MaxDistance;
        source.spatialBlend = group.SpacialBlend;
    });

    node->SetPosition(position);
    // Following takes precedence: a source with a parent is not itself kept across scene loads,
    // whatever its group says.
    if (followed) {
        node->SetParent(followed);
    } else if (group.KeepAcrossScenes) {
        Scenes::KeepAcrossLoads(*node);
    }
    return settings;
}

void AudioSourceSettings::PlayOneShot(const AudioClip& clip) {
    _audioSource->PlayOneShot(clip);
}

// The fade's first step comes first, so that a sound which fades in does not begin with a blip at full volume.
void AudioSourceSettings::PlayFading() {
    StartRoutine(Fade());
    _audioSource->Play();
}

void AudioSourceSettings::PlayAllClips() {
    StartRoutine(PlayInTurn());
}

void AudioSourceSettings::RemoveAfterClip() {
    // Any one of the three flags keeps the object until something else destroys it.
    if (!_group.KeepAcrossScenes && !_group.Loop && !_group.DontDestroy) {
        GetNode().DestroyAfter(_audioSource->clip->Length());
    }
}

// Unscaled time keeps the fades at their real length in slow motion. With a fade-in of 0.5 seconds
// and frames of 0.1, the volume rises by a fifth of `full` each frame. A time of 0 skips its loop,
// and with it the division by zero.
Routine AudioSourceSettings::Fade() {
    const float full = _audioSource->volume;
    for (float time = 0.f; time < _group.FadeInTime;) {
        time += Time::UnscaledDeltaTime();
        _audioSource->volume = Lerp(0.f, full, time / _group.FadeInTime);
        AWAIT(NextFrame{});
    }
    // Fading out starts from the volume actually reached, which without a fade-in is the full one.
    const float reached = _audioSource->volume;
    for (float time = 0.f; time < _group.FadeOutTime;) {
        time += Time::UnscaledDeltaTime();
        _audioSource->volume = Lerp(reached, 0.f, time / _group.FadeOutTime);
        AWAIT(NextFrame{});
    }
}

Routine AudioSourceSettings::PlayInTurn() {
    for (const Ref<AudioClip>& clip : _group.AudioClips) {
        StartRoutine(Fade());
        PlayOneShot(*clip);
        // The wait lasts as long as the clip, so that clips follow each other without overlapping.
        AWAIT(Seconds{clip->Length()});
    }
    // The removal timer starts only now, so it can't cut off clips still waiting for their turn.
    RemoveAfterClip();
}

} // namespace quietus
