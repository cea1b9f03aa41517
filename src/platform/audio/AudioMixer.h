#pragma once

#include "platform/content/Asset.h"

namespace quietus {

// Sources play into a mixer group, and groups into their mixer. Levels are decibels, and add up along the way.
class AudioMixer final : public Asset {
public:
    static constexpr float kSilence = -80.f; // decibels

    void Describe(FieldVisitor& fields) override;

    // The mixer exposes its level under an authored name; any other name throws.
    void SetFloat(std::string_view parameter, float decibels);
    float Level() const { return _level; }

private:
    std::string _levelParameter;
    float _level = 0.f;
};

class AudioMixerGroup final : public Asset {
public:
    void Describe(FieldVisitor& fields) override;

    // The factor on everything played into the group; exactly 0 while the mixer is at silence.
    float Gain() const;

private:
    Ref<AudioMixer> _mixer;
    float _level = 0.f;
};

} // namespace quietus
