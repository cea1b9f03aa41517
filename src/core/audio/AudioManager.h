#pragma once

#include "core/audio/AudioGroup.h"
#include "core/audio/IAudioManager.h"
#include "core/settings/Senser.h"

#include <optional>

namespace quietus {

class AudioMixer;
class AudioSourceSettings;

// Plays the authored groups, each request on a short-lived sound object, and mutes the mixer while the sound switch is
// off. It lives with the composition root. Asking for a group that does not exist, or has no clips, logs an error.
class AudioManager final : public Component, public IDependency, public IAudioManager, public ISenserUpdated {
public:
    void Describe(FieldVisitor& fields) override;
    void Inject() override;
    void OnSenserUpdated(bool isEnable) override;

    const std::vector<AudioGroup>& Groups() const { return _groups; }
    // The last of that name; null when there is none, or it has no clips.
    const AudioGroup* FindGroup(std::string_view name) const;

    void PlaySound(std::string_view name) override;
    void PlayGroup(std::string_view name) override;
    void PlayRandomFromGroup(std::string_view name) override;
    void StopAllWithName(std::string_view name, bool stopKeptAcrossScenes) override;
    void StopAll(bool stopKeptAcrossScenes) override;
    void PlaySoundInPosition(std::string_view name, const Vec3& position) override;
    void PlayFollowSound(std::string_view name, Node& followed) override;
    void PlayGroupInPosition(std::string_view name, const Vec3& position) override;
    void PlayFollowGroup(std::string_view name, Node& followed) override;
    void PlayRandomFromGroupInPosition(std::string_view name, const Vec3& position) override;
    void PlayFollowRandomFromGroup(std::string_view name, Node& followed) override;
    void PlayMusic(std::string_view name) override;
    bool CanPlay(std::string_view name) const override { return FindGroup(name) != nullptr; }

private:
    enum class Clips { First, Random, All };

    void OnStart() override;
    void OnFrame() override;

    Ref<AudioSourceSettings> Play(std::string_view name, Clips clips, const Vec3& position = {},
                                  const Ref<Node>& followed = nullptr);
    Ref<AudioSourceSettings> SharedSource(const AudioGroup& group) const;
    void Stop(std::optional<std::string_view> name, bool stopKeptAcrossScenes);

    Ref<AudioMixer> _mainMixer;
    std::vector<AudioGroup> _groups;
    std::vector<Ref<AudioSourceSettings>> _currentAudioSources;
    Ref<ISenser> _senser;
    Ref<AudioSourceSettings> _musicSource;
};

} // namespace quietus
