/*
 * Turns the levels of a mixer and its group into one linear gain.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/content/Describe.h"

namespace quietus {

void AudioMixer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _levelParameter, _level);
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    if (parameter != _levelParameter) {
        Refuse("levelParameter", fmt::format("the mixer exposes no parameter named {}", parameter));
    }
    _level = decibels;
}

void AudioMixerGroup::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _mixer, _level);
}

float AudioMixerGroup::Gain() const {
    // A mixer at -14 and a group at -6 make -20 decibels, a factor of 0.1. The power alone never
    // reaches 0: -80 would still give 0.0001.
    return _mixer->Level() <= AudioMixer::kSilence ? 0.f : std::pow(10.f, (_mixer->Level() + _level) / 20.f);
}

} // namespace quietus
