/*
 * Turns a request by name into a playing sound object. The public play methods differ only in
 * which clips they ask for and where the sound stands; all go through `Play`, which finds the
 * group, reuses or creates a source and starts it. The list of current sources serves for sharing
 * one-shot sources and for stopping sounds. Sources can be destroyed at any time by their own
 * timers or with a node they follow, so whoever reads the list must test each entry for null.
 */
#include "core/audio/AudioManager.h"

#include "core/audio/AudioSourceSettings.h"
#include "core/container/DIContainer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/object/Log.h"

namespace quietus {

void AudioManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _mainMixer);
    fields("AudioGroup", _groups);
    fields.Needs(_groups, 1); // what the game plays is found by name, and a file without any would be silent
}

void AudioManager::Inject() {
    DIContainer::RegisterAsSingle<IAudioManager>(this);
}

void AudioManager::OnStart() {
    _senser = Senser::Find(SenserType::Audio);
    _senser->OnProductUpdated().Subscribe(this);
    // The present state is applied at once, so that the mixer matches the switch before its first
    // change.
    OnSenserUpdated(_senser->IsEnable());
}

void AudioManager::OnSenserUpdated(bool isEnable) {
    // Only the mixer is silenced: while the switch is off, sources are still created, played and
    // removed as usual.
    _mainMixer->SetFloat("Volume", isEnable ? 0.f : AudioMixer::kSilence);
}

void AudioManager::OnFrame() {
    // At most one dead entry is dropped a frame. When three sources end together, the list is
    // clear of them after three frames.
    const auto removed = std::ranges::find_if(_currentAudioSources, [](const auto& source) { return !source; });
    if (removed != _currentAudioSources.end()) {
        _currentAudioSources.erase(removed);
    }
}

void AudioManager::PlaySound(std::string_view name) {
    Play(name, Clips::First);
}

void AudioManager::PlayGroup(std::string_view name) {
    Play(name, Clips::All);
}

void AudioManager::PlayRandomFromGroup(std::string_view name) {
    Play(name, Clips::Random);
}

void AudioManager::PlaySoundInPosition(std::string_view name, const Vec3& position) {
    Play(name, Clips::First, position);
}

void AudioManager::PlayGroupInPosition(std::string_view name, const Vec3& position) {
    Play(name, Clips::All, position);
}

void AudioManager::PlayRandomFromGroupInPosition(std::string_view name, const Vec3& position) {
    Play(name, Clips::Random, position);
}

void AudioManager::PlayFollowSound(std::string_view name, Node& followed) {
    Play(name, Clips::First, {}, followed);
}

void AudioManager::PlayFollowGroup(std::string_view name, Node& followed) {
    Play(name, Clips::All, {}, followed);
}

void AudioManager::PlayFollowRandomFromGroup(std::string_view name, Node& followed) {
    Play(name, Clips::Random, {}, followed);
}

void AudioManager::PlayMusic(std::string_view name) {
    // The old music goes before the new is looked up, so an unknown name leaves silence. Going
    // first also keeps a one-shot group from picking the old source again as its shared one.
    if (_musicSource) {
        _musicSource->GetNode().DestroyNow();
    }
    _musicSource = Play(name, Clips::First);
}

void AudioManager::StopAllWithName(std::string_view name, bool stopKeptAcrossScenes) {
    Stop(name, stopKeptAcrossScenes);
}

void AudioManager::StopAll(bool stopKeptAcrossScenes) {
    Stop(std::nullopt, stopKeptAcrossScenes);
}

void RequireSound(const IAudioManager& audio, const Asset& holder, std::string_view field, std::string_view name) {
    if (!audio.CanPlay(name)) {
        holder.Refuse(field, fmt::format("there is no audio group \"{}\" with clips to play", name));
    }
}

// Gives the complaint, or nothing when the name can be played. Where no manager is registered, it
// climbs from the node to the top of its tree and looks for one there, inactive nodes included. If
// there is none either, the name can't be checked and counts as fine.
std::optional<std::string> MissingSound(const Node& own, std::string_view field, std::string_view name) {
    Ref<const IAudioManager> audio = DIContainer::AsSingle<IAudioManager>();
    if (!audio) {
        const Node* top = &own;
        while (const Ref<Node> parent = top->Parent()) {
            top = parent.Get();
        }
        audio = top->GetComponentInChildren<AudioManager>(Search::IncludeInactive);
    }
    if (!audio || audio->CanPlay(name)) {
        return std::nullopt;
    }
    return fmt::format("\"{}\" to name an audio group with clips to play, and \"{}\" names none", field, name);
}

const AudioGroup* AudioManager::FindGroup(std::string_view name) const {
    // The search runs backwards, so a later group hides earlier ones of the same name, even when
    // the later one has no clips and the result is therefore null.
    const auto group =
        std::find_if(_groups.rbegin(), _groups.rend(), [name](const auto& each) { return each.Name == name; });
    return group == _groups.rend() || group->AudioClips.empty() ? nullptr : &*group;
}

Ref<AudioSourceSettings> AudioManager::Play(std::string_view name, Clips clips, const Vec3& position,
                                            const Ref<Node>& followed) {
    // A group that is found has at least one clip, on which the calls to `front` and `Pick`
    // further on rely.
    const AudioGroup* group = FindGroup(name);
    if (!group) {
        Log::Error("There is no audio group \"{}\" with clips to play", name);
        return nullptr;
    }
    // The position and the followed node count only for a new source; a shared one stays where it
    // was created.
    Ref<AudioSourceSettings> source = SharedSource(*group);
    if (!source) {
        source = AudioSourceSettings::Create(*group, clips == Clips::Random, position, followed);
        _currentAudioSources.push_back(source);
    }

    // `PlayAllClips` arranges the removal itself after the last clip, so `RemoveAfterClip` must
    // not start its timer here.
    if (clips == Clips::All) {
        source->PlayAllClips();
        return source;
    }
    if (group->PlayOneShot) {
        source->PlayOneShot(clips == Clips::Random ? *Random::Pick(group->AudioClips) : *group->AudioClips.front());
    }
    // A one-shot group asked for at random plays the source's own clip as well.
    if (!group->PlayOneShot || clips == Clips::Random) {
        source->PlayFading();
    }
    source->RemoveAfterClip();
    return source;
}

Ref<AudioSourceSettings> AudioManager::SharedSource(const AudioGroup& group) const {
    // The newest match is taken. Groups that are not one-shot never match, so each of their
    // requests gets its own source.
    const auto shared =
        std::find_if(_currentAudioSources.rbegin(), _currentAudioSources.rend(), [&group](const auto& source) {
            return group.PlayOneShot && source && source->Name() == group.Name;
        });
    return shared == _currentAudioSources.rend() ? nullptr : *shared;
}

void AudioManager::Stop(std::optional<std::string_view> name, bool stopKeptAcrossScenes) {
    // No name means every sound. Destroyed entries stay in the list for `OnFrame` to drop, as
    // erasing them here would upset the loop.
    for (const Ref<AudioSourceSettings>& source : _currentAudioSources) {
        if (source && (!name || source->Name() == name) && (stopKeptAcrossScenes || !source->IsKeptAcrossScenes())) {
            source->GetNode().DestroyNow();
        }
    }
}

} // namespace quietus
