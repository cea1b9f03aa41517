#pragma once

#include "platform/math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace quietus {

class Asset;
class Node;

// All of the game's sound, asked for by the name of an authored group (content/audio/AudioManager.json). A "sound" is
// the group's first clip, a "group" is all its clips in turn, and a "random" one is any of them.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual void PlaySound(std::string_view name) = 0;
    virtual void PlayGroup(std::string_view name) = 0;
    virtual void PlayRandomFromGroup(std::string_view name) = 0;

    virtual void StopAllWithName(std::string_view name, bool stopKeptAcrossScenes) = 0;
    virtual void StopAll(bool stopKeptAcrossScenes) = 0;

    // A following sound starts at the world's origin, not at the node, and moves as the node does from there.
    virtual void PlaySoundInPosition(std::string_view name, const Vec3& position) = 0;
    virtual void PlayFollowSound(std::string_view name, Node& followed) = 0;
    virtual void PlayGroupInPosition(std::string_view name, const Vec3& position) = 0;
    virtual void PlayFollowGroup(std::string_view name, Node& followed) = 0;
    virtual void PlayRandomFromGroupInPosition(std::string_view name, const Vec3& position) = 0;
    virtual void PlayFollowRandomFromGroup(std::string_view name, Node& followed) = 0;

    // Replaces the music that is playing.
    virtual void PlayMusic(std::string_view name) = 0;

    // Whether a group of that name has clips to play.
    virtual bool CanPlay(std::string_view name) const = 0;
};

// Refuses the asset by the field that names a group, when there is none of that name with clips to play.
void RequireSound(const IAudioManager& audio, const Asset& holder, std::string_view field, std::string_view name);
// The same for a component's field, as its need (`fields.NeedsThat`), checked as the tree that holds it is made whole:
// what it lacks. The first scene is made whole before the audio manager that it brings is there, so the tree's own is
// asked while there is none. Nothing when neither is there, as when content is checked alone.
std::optional<std::string> MissingSound(const Node& own, std::string_view field, std::string_view name);

} // namespace quietus
