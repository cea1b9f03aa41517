/*
 * Applies blended channel values to the nodes of a model as offsets from its rest pose. The
 * constructor finds the nodes and records how they rest, track samples become `ChannelValue`s that
 * `Toward` blends, and `Write` combines the result with the recorded pose.
 */
#include "platform/animation/Rig.h"

namespace quietus {

ChannelValue ChannelValue::Rest(BoneChannel channel) {
    return FromTrack(channel, Vec3{channel == BoneChannel::Scale ? 1.f : 0.f});
}

ChannelValue ChannelValue::FromTrack(BoneChannel channel, const Vec3& sample) {
    if (channel != BoneChannel::Rotation) {
        return {Vec4{sample, 0.f}};
    }
    const Quat rotation = sample == Vec3{0.f} ? kNoRotation : Euler(sample);
    return {{rotation.x, rotation.y, rotation.z, rotation.w}};
}

ChannelValue ChannelValue::Toward(const ChannelValue& other, float weight, BoneChannel channel) const {
    if (weight >= 1.f) {
        return other;
    }
    if (channel != BoneChannel::Rotation) {
        return {Lerp(numbers, other.numbers, weight)};
    }
    // A quaternion and its negative are the same rotation; flipping on a negative dot product
    // keeps the blend from going the long way round.
    const Vec4 shortWay = glm::dot(numbers, other.numbers) < 0.f ? -other.numbers : other.numbers;
    return {glm::normalize(Lerp(numbers, shortWay, weight))};
}

Rig::Rig(Node& root, std::span<const TrackTarget> targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto& [bone, kind] = targets[i];
        if (const Ref<Node> node = bone == "." ? root : root.FindDescendant(bone)) {
            // Missing bones shift the channels against the targets, so each channel keeps its
            // target's index `i`.
            _channels.push_back({i, kind, node, node->LocalRotation(),
                                 kind == BoneChannel::Scale ? node->LocalScale() : node->LocalPosition()});
        }
    }
}

std::vector<bool> Rig::Mask(const Node& root, std::span<const std::string> bones) const {
    std::vector<bool> mask(_channels.size(), bones.empty());
    for (const std::string& name : bones) {
        const Ref<Node> bone = root.FindDescendant(name);
        // A name that is not found adds nothing, so a list of only such names leaves every channel
        // out.
        for (std::size_t i = 0; bone && i < _channels.size(); ++i) {
            mask[i] = mask[i] || _channels[i].node->IsInside(*bone);
        }
    }
    return mask;
}

void Rig::Write(const Channel& channel, const ChannelValue& value) {
    Node* node = channel.node.Get();
    if (!node) {
        return;
    }
    const Vec4& numbers = value.numbers;
    switch (channel.kind) {
    case BoneChannel::Rotation:
        node->SetLocalRotation(channel.restRotation * Quat{numbers.w, numbers.x, numbers.y, numbers.z});
        break;
    case BoneChannel::Position: node->SetLocalPosition(channel.restVector + Vec3{numbers}); break;
    // Scale multiplies, which is why its rest value is 1 and not 0.
    case BoneChannel::Scale: node->SetLocalScale(channel.restVector * Vec3{numbers}); break;
    }
}

void Rig::ReturnToRest() const {
    for (const Channel& channel : _channels) {
        Write(channel, ChannelValue::Rest(channel.kind));
    }
}

} // namespace quietus
