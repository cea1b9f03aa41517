#pragma once

#include "platform/content/Asset.h"

#include <filesystem>
#include <optional>

namespace quietus {

// A sound file under content/, named with its extension: "audio/effects/Win.ogg". Loading one only checks that it is
// there; it is opened when its length is first asked for, and decoded when it is first played.
class AudioClip final : public Asset {
public:
    static std::unique_ptr<AudioClip> FromName(std::string_view name);

    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& File() const { return _file; }
    // Seconds, with a sound card or without.
    float Length() const;

private:
    std::filesystem::path _file;
    mutable std::optional<float> _length;
};

} // namespace quietus
