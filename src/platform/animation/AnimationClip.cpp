/*
 * Reads animation clips from content and checks them on the way. A clip may start as a copy of an
 * earlier one; its timing is read next, then its events, then its bones, because a track built
 * from keys needs to know whether the clip loops. A track is either keys written out or a short
 * phrase that derives it from a track already in the clip. The finished clip goes into the set,
 * where later clips can extend it.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/content/Describe.h"

#include <fmt/core.h>
#include <sstream>

namespace quietus {
namespace {

TrackTarget ReadTrackTarget(std::string_view key) {
    // A suffix is cut off and picks the channel: "Head.scale" gives the bone "Head" and `Scale`,
    // and a bare ".position" gives the bone ".". Any other key is taken whole, as a bone to
    // rotate.
    for (const auto& [suffix, channel] : {std::pair<std::string_view, BoneChannel>{".position", BoneChannel::Position},
                                          {".scale", BoneChannel::Scale}}) {
        if (key.ends_with(suffix)) {
            key.remove_suffix(suffix.size());
            return {key.empty() ? "." : std::string(key), channel};
        }
    }
    return {std::string(key), BoneChannel::Rotation};
}

Vec3 ToChannelValue(std::vector<float> numbers, BoneChannel channel, const FieldReader& place) {
    if (numbers.empty() || numbers.size() > 3) {
        place.Fail("expected one to three values");
    }
    // Missing numbers become 0, but for a scale they repeat the first: a single 2 becomes (2, 2,
    // 2) as a scale and (2, 0, 0) otherwise.
    numbers.resize(3, channel == BoneChannel::Scale ? numbers.front() : 0.f);
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<AnimationTrack::Key> ReadTrackKeys(const FieldReader& track, BoneChannel channel) {
    const std::vector<FieldReader> elements = track.Elements();
    // A flat list is one value for the whole clip, stored as a single key at time 0. An empty list
    // also goes this way and fails in `ToChannelValue`.
    if (elements.empty() || !elements.front().Value().IsArray()) {
        return {{0.f, ToChannelValue(track.As<std::vector<float>>(), channel, track)}};
    }
    std::vector<AnimationTrack::Key> keys;
    for (const FieldReader& element : elements) {
        const auto numbers = element.As<std::vector<float>>();
        // Times must rise strictly, since `AnimationTrack` divides by the gap between neighbouring
        // keys.
        if (numbers.empty() || numbers[0] != Clamp01(numbers[0]) || (!keys.empty() && numbers[0] <= keys.back().time)) {
            element.Fail("a key begins with its time, and times rise from 0 to 1");
        }
        keys.push_back({numbers[0], ToChannelValue({numbers.begin() + 1, numbers.end()}, channel, element)});
    }
    return keys;
}

// Reflects across the plane where x is 0: a position changes sign on x, while a rotation keeps its
// turn about x and reverses those about y and z. Scale is unaffected.
Vec3 MirrorFactor(BoneChannel channel) {
    switch (channel) {
    case BoneChannel::Rotation: return {1.f, -1.f, -1.f};
    case BoneChannel::Position: return {-1.f, 1.f, 1.f};
    case BoneChannel::Scale: break;
    }
    return Vec3{1.f};
}

// "mirror LegL 0.5"
AnimationTrack ReadDerivedTrack(const FieldReader& track, BoneChannel channel, const AnimationClip& clip) {
    std::istringstream words(track.As<std::string>());
    std::string verb;
    std::string bone;
    float delay = 0.f;
    words >> verb >> bone;
    // The text must be used up after the bone or after the delay, so "mirror LegL 0.5 x" is
    // refused.
    const bool isWellFormed = words.eof() || ((words >> delay) && words.eof());
    if (!isWellFormed || (verb != "mirror" && verb != "copy")) {
        track.Fail(R"(expected "mirror Bone" or "copy Bone", and perhaps a delay)");
    }
    track.Locating([&] { RequireWithin(delay, kAnyNumber); });
    // The source has to be in this clip already, inherited or read earlier, and on the same
    // channel.
    const auto source = clip.tracks.find({bone, channel});
    if (source == clip.tracks.end()) {
        track.Fail(fmt::format("\"{}\" has no such track before this one", bone));
    }
    return source->second.Derived(verb == "mirror" ? MirrorFactor(channel) : Vec3{1.f}, delay);
}

std::vector<AnimationClip::Event> ReadClipEvents(const FieldReader& list) {
    std::vector<AnimationClip::Event> events;
    for (const FieldReader& event : list.Elements()) {
        const std::vector<FieldReader> parts = event.Elements();
        if (parts.size() < 2 || parts.size() > 3 || parts[0].As<float>() != Clamp01(parts[0].As<float>())) {
            event.Fail("expected [time, name] or [time, name, integer], with a time from 0 to 1");
        }
        events.push_back(
            {parts[0].As<float>(), parts[1].As<std::string>(), parts.size() == 3 ? parts[2].As<int>() : 0});
    }
    // Events at the same time keep the order in which they are written.
    std::ranges::stable_sort(events, {}, &AnimationClip::Event::time);
    return events;
}

void ReadClipEntries(const FieldReader& source, AnimationClip& clip) {
    struct Timing {
        void Describe(FieldVisitor& fields) {
            fields("length", clip.length);
            fields("loop", clip.loops);
        }

        AnimationClip& clip;
    };
    FieldList::Of(Timing{clip}).Read(source, {"extends", "events", "bones"});
    if (clip.length <= 0.f) {
        source.Fail("a clip's length is above 0");
    }
    if (source.Has("events")) {
        clip.events = ReadClipEvents(source.Member("events"));
    }
    if (source.Has("bones")) {
        for (const auto& [key, track] : source.Member("bones").Members()) {
            const TrackTarget target = ReadTrackTarget(key);
            // An inherited track with the same target is replaced; the others stay.
            clip.tracks.insert_or_assign(
                target, track.Value().IsString() ? ReadDerivedTrack(track, target.channel, clip)
                                                 : AnimationTrack(ReadTrackKeys(track, target.channel), clip.loops));
        }
    }
}

} // namespace

void AnimationClipSet::Read(const FieldReader& reader) {
    for (const auto& [name, source] : reader.Members()) {
        AnimationClip clip;
        if (source.Has("extends")) {
            const auto base = clips.find(source.Member("extends").As<std::string>());
            if (base == clips.end()) {
                source.Member("extends").Fail("there is no such clip before this one");
            }
            clip = base->second;
        }
        clip.name = name;
        ReadClipEntries(source, clip);
        clips.insert_or_assign(std::string(name), std::move(clip));
    }
}

void AnimationLibrary::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _clips);
}

} // namespace quietus
