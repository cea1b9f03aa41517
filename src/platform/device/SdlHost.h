#pragma once

#include "platform/audio/OpenAlOutput.h"
#include "platform/device/Host.h"
#include "platform/net/CurlLink.h"

#include <chrono>
#include <filesystem>
#include <optional>

union SDL_Event;

namespace quietus {

struct WindowOptions {
    std::optional<glm::ivec2> size; // none: to suit the display
    bool fullscreen = false;
    std::filesystem::path icon; // an SVG or PNG; the window does without one that cannot be read
};

// What the system wants of the application.
enum class RunState { Running, Suspended, Closed };

// The real machine, through SDL: a window with an OpenGL ES 3 context, touch, mouse and keys, a vibrator where there is
// one, the sound card and the network.
class SdlHost final : public Host {
public:
    // Throws one line that says what is missing and what to try, when there is no display or no OpenGL ES 3.
    explicit SdlHost(const WindowOptions& options);
    ~SdlHost() override;

    // For a launch that ends before the game can say why in its own window: shows `text` in a box of its own, which
    // needs no window of the game's, and waits until the player closes it. Does nothing where no display is named, and
    // throws where one is but the box cannot be shown there.
    static void ShowAlert(const std::string& title, const std::string& text);

    // Hands the waiting events to `Input`. While suspended it sleeps until there is one.
    RunState PumpEvents();
    // Where the surface belongs in the window, in the window's pixels.
    PixelArea Viewport() const;
    // Shows what was drawn, waits out the frame cap, and answers the seconds since it last did so.
    float Present(int frameCap);

    glm::ivec2 SurfaceSize() const override { return _surfaceSize; }
    // The unique id is read, or drawn and kept, when first asked for: by then the application has opened its data
    // folder.
    const DeviceFacts& Facts() override;
    void Vibrate(Haptic haptic) override;
    bool OpenUrl(const std::string& url) override;
    void SetKeepAwake(bool keepAwake) override;
    void SetTextEntry(bool active) override;
    NetworkLink& Link() override { return _link; }
    AudioOutput& Speakers() override { return *_speakers; }

private:
    using Clock = std::chrono::steady_clock;
    struct Screen;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void SetRunState(RunState state);
    glm::vec2 ToSurface(int windowX, int windowY) const;

    std::unique_ptr<Screen> _screen;
    glm::ivec2 _surfaceSize{0};
    DeviceFacts _facts;
    CurlLink _link;
    std::optional<OpenAlOutput> _speakers; // opened last, so that its chatter does not bury a failure
    RunState _state = RunState::Running;
    Clock::time_point _lastPresent = Clock::now();
    Clock::time_point _nextFrameDue = Clock::now();
};

} // namespace quietus
