#pragma once

#include "platform/audio/AudioOutput.h"

#include <string>
#include <vector>

namespace quietus {

// Plays nothing and decodes nothing, but writes down what would have been heard.
class SilentOutput final : public AudioOutput {
public:
    struct Heard {
        std::string clip; // the file's name without folder and extension
        VoiceMix mix;     // the latest
        bool isStopped = false;
    };

    std::vector<Heard> heard; // the last few thousand, so that a long run does not grow
    bool isSuspended = false;

    std::unique_ptr<Voice> Play(const std::filesystem::path& file, bool loop, VoiceMix mix) override;
    void SetSuspended(bool suspended) override { isSuspended = suspended; }

private:
    class SilentVoice;

    std::size_t _forgotten = 0; // sounds that came before `heard`
};

} // namespace quietus
