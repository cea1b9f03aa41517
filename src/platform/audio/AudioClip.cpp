/*
 * Finds a sound file by name and measures it on demand.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/SoundFile.h"
#include "platform/content/Content.h"

namespace quietus {

std::unique_ptr<AudioClip> AudioClip::FromName(std::string_view name) {
    if (!Content::HasFile(name)) {
        throw ContentError("there is no sound file " + std::string(name));
    }
    return std::make_unique<AudioClip>(Content::FileAt(name));
}

float AudioClip::Length() const {
    // The file is open only for this one measurement; later calls answer from the stored value.
    if (!_length) {
        _length = SoundFile(_file).Seconds();
    }
    return *_length;
}

} // namespace quietus
