#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/object/Node.h"

#include <span>

namespace quietus {

// One channel's offset from the rest pose, in a form that blends alike for all three: a quaternion, or a vector and 0.
struct ChannelValue {
    static ChannelValue Rest(BoneChannel channel);
    static ChannelValue FromTrack(BoneChannel channel, const Vec3& sample);

    ChannelValue Toward(const ChannelValue& other, float weight, BoneChannel channel) const;

    Vec4 numbers{0.f};
};

// A controller's targets found in one model, with the pose that they rested in.
class Rig {
public:
    struct Channel {
        std::size_t target = 0; // among the controller's
        BoneChannel kind = BoneChannel::Rotation;
        Ref<Node> node;
        Quat restRotation = kNoRotation;
        Vec3 restVector{0.f};
    };

    // Bones that the model lacks get no channel.
    Rig(Node& root, std::span<const TrackTarget> targets);

    const std::vector<Channel>& Channels() const { return _channels; }
    // For each channel, whether it is one of those bones or below one. No bones stands for all.
    std::vector<bool> Mask(const Node& root, std::span<const std::string> bones) const;

    static void Write(const Channel& channel, const ChannelValue& value);
    void ReturnToRest() const;

private:
    std::vector<Channel> _channels;
};

} // namespace quietus
