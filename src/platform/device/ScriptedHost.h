#pragma once

#include "platform/audio/SilentOutput.h"
#include "platform/device/Host.h"
#include "platform/net/ScriptedLink.h"

#include <optional>
#include <vector>

namespace quietus {

// A host for tests and the playtest tool: no window, no sound card and no network. It behaves the same on every
// machine and writes down what the game asked of it.
class ScriptedHost final : public Host {
public:
    glm::ivec2 size = Surface::kDefaultSize;
    std::optional<PixelArea> safeArea;
    DeviceFacts facts{.uniqueId = "00000000000000000000000000000001",
                      .advertisingId = "",
                      .model = "Scripted device",
                      .operatingSystem = "Scripted system",
                      .processorType = "Scripted processor",
                      .processorCount = 8,
                      .processorMegahertz = 2000,
                      .memoryMegabytes = 4096,
                      .language = "en"};

    ScriptedLink link;
    NetworkLink* otherLink = nullptr; // takes the scripted one's place, for a test against a loopback server
    SilentOutput speakers;
    std::vector<Haptic> haptics;
    std::vector<std::string> openedUrls;
    bool isKeptAwake = false;
    bool isKeyboardShown = false;

    glm::ivec2 SurfaceSize() const override { return size; }
    PixelArea SafeArea() const override { return safeArea.value_or(Host::SafeArea()); }
    const DeviceFacts& Facts() override { return facts; }

    void Vibrate(Haptic haptic) override { haptics.push_back(haptic); }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    void SetKeepAwake(bool keepAwake) override { isKeptAwake = keepAwake; }
    void SetTextEntry(bool active) override { isKeyboardShown = active; }

    NetworkLink& Link() override { return otherLink ? *otherLink : link; }
    AudioOutput& Speakers() override { return speakers; }
};

} // namespace quietus
