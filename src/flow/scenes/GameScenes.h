#pragma once

#include "platform/time/Routine.h"

#include <string>

namespace quietus {

// Changes scenes. It never touches the curtain: cover the screen first, and load from the cover's callback.
class GameScenes {
public:
    static constexpr const char* s_BootScene = "Boot";
    static constexpr const char* s_LoadingScene = "Loading";
    static constexpr const char* s_MenuScene = "Menu";
    static constexpr const char* s_MainScene = "Gameplay";

    static void LoadScene(std::string sceneName, bool async);
    static void LoadMainSceneAsync() { LoadScene(s_MainScene, true); }
    static void LoadMenuSceneAsync() { LoadScene(s_MenuScene, true); }
    static void ReloadScene(bool async);
    static bool IsCurrentSceneMenu();

    // One asynchronous load, which feeds its progress to the loading screen.
    static Routine LoadSceneRoutine(std::string sceneName);
};

} // namespace quietus
