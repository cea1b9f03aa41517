/*
 * Wraps a libsndfile handle, which closes itself with the object, and refuses unsuitable files on
 * opening.
 */
#include "platform/audio/SoundFile.h"

#include <sndfile.h>

#include <stdexcept>

namespace quietus {

SoundFile::SoundFile(const std::filesystem::path& path) : _file(nullptr, sf_close) {
    SF_INFO info{};
    _file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!_file) {
        throw std::runtime_error(path.string() + ": " + sf_strerror(nullptr));
    }
    // The length must be known and above zero, as buffers are sized and durations worked out from
    // it.
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        throw std::runtime_error(path.string() + ": not a whole mono or stereo sound");
    }
    _channels = info.channels;
    _sampleRate = info.samplerate;
    _frames = info.frames;
}

std::size_t SoundFile::Read(std::span<std::int16_t> samples) {
    // Counts single samples, not frames: a stereo frame is two.
    return static_cast<std::size_t>(sf_read_short(_file.get(), samples.data(), std::ssize(samples)));
}

void SoundFile::Rewind() {
    sf_seek(_file.get(), 0, SEEK_SET);
}

} // namespace quietus
