#pragma once

namespace quietus {

// Flags that the flow and the screens share for one run of the game. None is saved.
struct GameStates {
    static GameStates& Get();

    bool IsGameWasStarted = false;
    bool IsStartupPopupsShowed = false; // or no longer to be shown, once a level has been played
    bool IsSameAsBoxesTutorialSession = false;
    bool IsSameAsUpgradeTutorialSession = false;
    bool IsSlideNewEnvire = false; // the missions map has yet to slide to a new environment
    bool HasLevelBoxOnScene = false;
    bool IsLevelBoxOpened = false;
    bool IsRewardsFree = false; // for developers: rewarded videos pay without being shown

    static bool IsThrowableTutorialLevel();
    static bool IsCanGenerateThrowables();
    static bool IsThrowableTutorialPassed();
    static bool IsTeachingToThrow() { return IsThrowableTutorialLevel() && !IsThrowableTutorialPassed(); }
};

} // namespace quietus
