#pragma once

#include "platform/animation/AnimationTrack.h"
#include "platform/content/Asset.h"

#include <map>
#include <string>
#include <vector>

namespace quietus {

class FieldReader;

enum class BoneChannel { Rotation, Position, Scale };

// What a track drives. Content writes it as "Head", "Head.position" or "Head.scale".
struct TrackTarget {
    std::string bone;
    BoneChannel channel = BoneChannel::Rotation;

    auto operator<=>(const TrackTarget&) const = default;
};

// Keyframed offsets from the rest pose, for bones found by name; see docs/animation.md.
struct AnimationClip {
    struct Event {
        float time = 0.f; // fraction of the clip
        std::string name;
        int argument = 0;
    };

    std::string name;
    float length = 1.f; // seconds
    bool loops = false;
    std::vector<Event> events; // in order of time
    std::map<TrackTarget, AnimationTrack> tracks;
};

// Clips by name. Each read adds to it, replacing any clip of the same name.
struct AnimationClipSet {
    void Read(const FieldReader& reader);

    std::map<std::string, AnimationClip, std::less<>> clips;
};

// A file of clips that controllers share.
class AnimationLibrary final : public Asset {
public:
    void Describe(FieldVisitor& fields) override;

    const AnimationClipSet& Clips() const { return _clips; }

private:
    AnimationClipSet _clips;
};

} // namespace quietus
