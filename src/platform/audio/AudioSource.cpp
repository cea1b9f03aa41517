/*
 * Keeps one playback for each sound started. Play and PlayOneShot go through Start, which asks the
 * host's output for a voice; each late frame then works out one mix, hands it to the voices and
 * drops the playbacks that are over. Time is counted here too, so a sound also ends where there is
 * no voice.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/Describe.h"
#include "platform/device/Host.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr float kLowestPitch = 0.05f;

} // namespace

void AudioSource::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, clip, output, loop, volume, pitch, spatialBlend, rolloffMode);
    fields("minDistance", minDistance, kAnyAmount); // a gain is a quotient of the distances
    fields("maxDistance", maxDistance, kAnyAmount);
    fields.InOrder(minDistance, maxDistance);
    fields.MayBeEmpty(clip);
    fields.MayBeEmpty(output);
}

void AudioSource::Play() {
    // Dropping a playback drops its voice, which silences it; one-shots play on.
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.isOneShot; });
    Start(*clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    Start(oneShot, true);
}

void AudioSource::Start(const AudioClip& sound, bool isOneShot) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const bool loops = loop && !isOneShot;
    _playbacks.push_back({.voice = Host::Current().Speakers().Play(sound.File(), loops, Mix()),
                          .secondsLeft = loops ? std::numeric_limits<float>::infinity() : sound.Length(),
                          .isOneShot = isOneShot});
}

void AudioSource::OnLateFrame() {
    if (_playbacks.empty()) {
        return;
    }
    const VoiceMix mix = Mix();
    for (Playback& playback : _playbacks) {
        // At pitch 2, a clip of 3 seconds is over after 1.5. A loop's infinity stays infinite.
        playback.secondsLeft -= Time::UnscaledDeltaTime() * mix.pitch;
        if (playback.voice) {
            playback.voice->Update(mix);
        }
    }
    std::erase_if(_playbacks, [](const Playback& playback) {
        // The count must be out and the device done, or the tail of a lagging sound would be cut.
        return playback.secondsLeft <= 0.f && !(playback.voice && playback.voice->IsSounding());
    });
}

void AudioSource::OnDisable() {
    _playbacks.clear();
}

VoiceMix AudioSource::Mix() const {
    // The lowest pitch is above 0 so that the count of seconds left keeps falling.
    VoiceMix mix{.gain = Clamp01(volume) * (output ? output->Gain() : 1.f), .pitch = std::max(pitch, kLowestPitch)};
    if (const Ref<AudioListener> listener = AudioListener::Current()) {
        const Vec3 offset = Position() - listener->Position();
        // Half blended, a distance gain of 0.2 becomes 0.6.
        mix.gain *= Lerp(1.f, GainAt(Length(offset)), spatialBlend);
        mix.pan = Lerp(0.f, glm::dot(Normalized(offset), listener->GetNode().Right()), spatialBlend);
    }
    return mix;
}

float AudioSource::GainAt(float distance) const {
    distance = std::min(distance, maxDistance);
    if (distance <= minDistance) {
        return 1.f;
    }
    // From 1 to 100, the linear gain is 0.5 at 50.5; the other is 0.5 at 2 and stays at 0.01 from
    // 100 on.
    return rolloffMode == AudioRolloffMode::Linear ? InverseLerp(maxDistance, minDistance, distance)
                                                   : minDistance / distance;
}

} // namespace quietus
