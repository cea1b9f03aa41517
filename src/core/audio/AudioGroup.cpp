/*
 * Lists the fields of an audio group for a visitor, with the limits that authored values must
 * keep.
 */
#include "core/audio/AudioGroup.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/Describe.h"

namespace quietus {

void AudioGroup::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Name, OutputAudioMixer, Loop, PlayOneShot, KeepAcrossScenes, DontDestroy, FadeInTime, FadeOutTime,
             SpacialBlend, RolloffMode, Volume, UsePitch, AudioClips);
    fields("MinDistance", MinDistance, kAnyAmount);
    fields("MaxDistance", MaxDistance, kAnyAmount);
    fields.InOrder(MinDistance, MaxDistance);
    fields("MinimumPith", MinimumPith, kAnyAmount);
    fields("MaximumPitch", MaximumPitch, kAnyAmount);
    fields.InOrder(MinimumPith, MaximumPitch);
    // Without a mixer group, `AudioSourceSettings::Create` gives the source an empty output.
    fields.MayBeEmpty(OutputAudioMixer);
}

} // namespace quietus
