#pragma once

#include <string>
#include <string_view>

namespace quietus {

struct DeviceFacts {
    std::string uniqueId;      // the same at every launch, and of no use outside this game
    std::string advertisingId; // empty where the system has none
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    std::string language; // ISO 639-1 in lower case, such as "en"; empty when unknown
};

struct ApplicationFacts {
    std::string name;
    std::string identifier;
    std::string version;
    std::string installer; // empty unless a store installed the game
    bool isDebugBuild = false;
};

struct Haptic {
    float amplitude = 0.f; // 0 to 1
    float frequency = 0.f; // 0 (a dull rumble) to 1 (a sharp buzz)
    float seconds = 0.f;
};

// The machine the game runs on: facts about it and about this build, its vibrator, its browser and its screen saver.
class Device {
public:
    static const DeviceFacts& Facts();
    static const ApplicationFacts& App();

    static void Vibrate(Haptic haptic);
    // Shows a page in the browser. Anything but an http or https address is refused with a warning.
    static bool OpenUrl(std::string_view url);
    static void SetKeepAwake(bool keepAwake);

    // Frames a second; 0 leaves the pace to the display.
    static void SetFrameCap(int framesPerSecond);
    static int FrameCap();
};

} // namespace quietus
