#pragma once

#include <filesystem>
#include <memory>

namespace quietus {

struct VoiceMix {
    float gain = 1.f;
    float pitch = 1.f;
    float pan = 0.f; // -1 left to 1 right; only mono sounds can be panned
};

// One sound being played. Dropping it silences it.
class Voice {
public:
    virtual ~Voice() = default;

    // Called every frame, which also keeps a long sound streaming.
    virtual void Update(VoiceMix mix) = 0;
    // Whether the device is still working through it; the device's clock lags the game's a little.
    virtual bool IsSounding() const = 0;
};

// What a host provides for the audio components: voices that play a file at a gain, a pitch and a place between the
// ears. Distance, blending and the mixer are worked out above this, so they are the same on every host.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Null when there is nothing to play it on. A voice must not outlive its output.
    virtual std::unique_ptr<Voice> Play(const std::filesystem::path& file, bool loop, VoiceMix mix) = 0;
    virtual void SetSuspended(bool suspended) = 0;
};

} // namespace quietus
