#pragma once

namespace quietus {

// The level clock, and ways to change the game's speed that take the physics step along.
class Timer {
public:
    // Restarts the clock at normal speed, and keeps the screen awake.
    static void Initialize();

    // Game seconds since the scene's manager was created.
    static float LevelTime();
    static double StartLevelTime();
    static void SetStartLevelTime(double gameTime);

    // The speed that `ContinueGame` returns to.
    static float DefaultScale();
    static void SetDefaultScale(float scale);

    static void SetTimeScale(float scale);
    static void PauseGame();
    static void PauseSlow();
    static void ContinueGame();
};

} // namespace quietus
