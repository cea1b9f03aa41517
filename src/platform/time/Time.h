#pragma once

#include <cstdint>

namespace quietus {

// The frame clock. Game time follows the time scale; unscaled time is what the player's watch says, less stalls and
// time spent suspended. Both stand still within a frame.
class Time {
public:
    // Game seconds since the last frame; inside a physics step, the step's length. 0 while the game is paused.
    static float DeltaTime();
    static float UnscaledDeltaTime();

    // Seconds since launch.
    static double Now();
    static double UnscaledNow();
    static std::int64_t FrameCount();

    // Takes effect from the next frame. Negative and non-finite values are ignored.
    static float Scale();
    static void SetScale(float scale);

    // Game seconds from one physics step to the next; never less than a millisecond.
    static float PhysicsStep();
    static void SetPhysicsStep(float seconds);

    // For `Application`.
    static void BeginFrame(float realSeconds);
    // True while another physics step is due; between a true and the next call, the frame time is the step's.
    static bool NextPhysicsStep();
};

} // namespace quietus
