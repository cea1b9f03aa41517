#include "core/audio/AudioGroup.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/Describe.h"

namespace quietus {

void AudioGroup::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Name, OutputAudioMixer, Loop, PlayOneShot, KeepAcrossScenes, DontDestroy, FadeInTime, FadeOutTime,
             SpacialBlend, MinDistance, MaxDistance, RolloffMode, Volume, UsePitch, MinimumPith, MaximumPitch,
             AudioClips);
    fields.MayBeEmpty(OutputAudioMixer);
}

} // namespace quietus
