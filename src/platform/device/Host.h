#pragma once

#include "platform/device/Device.h"
#include "platform/device/Surface.h"

#include <string>

namespace quietus {

class AudioOutput;
class NetworkLink;

// Everything that differs between a real machine and a scripted one. The application runs on exactly one host; the
// game reaches it only through `Device`, `Surface`, `Input`, `Network` and the audio components. A port to another
// system is one more class of this kind.
class Host {
public:
    virtual ~Host() = default;

    virtual glm::ivec2 SurfaceSize() const = 0;
    virtual PixelArea SafeArea() const { return {.size = SurfaceSize()}; }
    virtual const DeviceFacts& Facts() = 0;

    virtual void Vibrate(Haptic haptic) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    virtual void SetTextEntry(bool active) = 0;

    virtual NetworkLink& Link() = 0;
    virtual AudioOutput& Speakers() = 0;

    // The running application's host. Setting none puts a scripted one in its place.
    static Host& Current();
    static void SetCurrent(Host* host);
};

} // namespace quietus
