#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;

namespace quietus {

// An open sound file of one or two channels, decoded piece by piece into interleaved 16-bit samples.
class SoundFile {
public:
    // Throws, naming the file, when it cannot be read.
    explicit SoundFile(const std::filesystem::path& path);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::int64_t Frames() const { return _frames; }
    float Seconds() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }

    // Fills as much as the file has left and answers how many samples that was.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    int _channels = 0;
    int _sampleRate = 0;
    std::int64_t _frames = 0;
};

} // namespace quietus
