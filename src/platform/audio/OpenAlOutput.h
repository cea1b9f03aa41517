#pragma once

#include "platform/audio/AudioOutput.h"

#include <map>
#include <vector>

namespace quietus {

// Real sound, through OpenAL Soft. A short sound is decoded when first played and then kept; a long one is streamed.
// Without a sound card nothing is played and the game goes on in silence. There is one at a time.
class OpenAlOutput final : public AudioOutput {
public:
    enum class Target { SoundCard, Memory };
    static constexpr int kMemorySampleRate = 44100;

    explicit OpenAlOutput(Target target = Target::SoundCard);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    std::unique_ptr<Voice> Play(const std::filesystem::path& file, bool loop, VoiceMix mix) override;
    void SetSuspended(bool suspended) override;

    // With the memory as target: mixes the next frames, as left and right samples in turn.
    std::vector<float> Render(int frames);

private:
    struct Handles;

    std::unique_ptr<Handles> _al;
    std::map<std::filesystem::path, unsigned> _decoded;
};

} // namespace quietus
