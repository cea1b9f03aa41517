#include "flow/progress/GameStates.h"

#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/PrefsContainer.h"
#include "flow/root/ProjectContext.h"
#include "platform/storage/Preferences.h"

namespace quietus {
namespace {

bool AskThrowableConfigs(bool (ThrowableConfigs::*question)(int mission, int level) const) {
    const ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    const ThrowableConfigs& throwables = ProjectContext::Current().GetConfigs().ThrowableConfigs;
    return (throwables.*question)(progress.GlobalMissionID(), progress.MaxMissionLevelID());
}

} // namespace

GameStates& GameStates::Get() {
    return Statics::Get<GameStates>();
}

bool GameStates::IsThrowableTutorialLevel() {
    return AskThrowableConfigs(&ThrowableConfigs::IsThrowableTutorial);
}

bool GameStates::IsCanGenerateThrowables() {
    return AskThrowableConfigs(&ThrowableConfigs::IsCanGenerateThrowable);
}

bool GameStates::IsThrowableTutorialPassed() {
    return Preferences::GetInt(PrefsContainer::THROWABLES_TUTORIAL_PASSED) == 1;
}

} // namespace quietus
