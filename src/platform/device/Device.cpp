/*
 * Passes requests about the machine to whichever host is current, after bringing their values into
 * range. The host is looked up at each call, so a change through Host::SetCurrent takes effect at
 * once. The application facts and the frame cap are kept here instead of in the host, so changing
 * hosts leaves both as they were.
 */
#include "platform/device/Device.h"

#include "platform/device/Host.h"
#include "platform/object/Log.h"
#include "platform/object/Statics.h"

#include <algorithm>

namespace quietus {
namespace {

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

struct FramePace {
    int cap = 0;
};

bool IsWebAddress(std::string_view url) {
    // The unsigned parameter keeps UTF-8 bytes above 127 from turning negative, and so passing for
    // blanks, where char is signed.
    const bool isOneWord = std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
    return isOneWord && (url.starts_with("https://") || url.starts_with("http://"));
}

} // namespace

const DeviceFacts& Device::Facts() {
    return Host::Current().Facts();
}

const ApplicationFacts& Device::App() {
    static const ApplicationFacts kFacts{
        .name = "Quietus", .identifier = "games.quietus", .version = QUIETUS_VERSION, .isDebugBuild = kIsDebugBuild};
    return kFacts;
}

void Device::Vibrate(Haptic haptic) {
    haptic.amplitude = std::clamp(haptic.amplitude, 0.f, 1.f);
    haptic.seconds = std::max(haptic.seconds, 0.f);
    Host::Current().Vibrate(haptic);
}

bool Device::OpenUrl(std::string_view url) {
    const bool opened = IsWebAddress(url) && Host::Current().OpenUrl(std::string(url));
    if (!opened) {
        Log::Warning("Could not open \"{}\" as a web page", url);
    }
    return opened;
}

void Device::SetKeepAwake(bool keepAwake) {
    Host::Current().SetKeepAwake(keepAwake);
}

void Device::SetFrameCap(int framesPerSecond) {
    Statics::Get<FramePace>().cap = std::max(framesPerSecond, 0);
}

int Device::FrameCap() {
    return Statics::Get<FramePace>().cap;
}

} // namespace quietus
