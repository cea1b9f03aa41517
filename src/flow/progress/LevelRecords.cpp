/*
 * Fills the analytics records from the level progress: Menu() reads the position from ILevelsData,
 * and Level() copies it, adding the game mode and some fixed labels.
 */
#include "flow/progress/LevelRecords.h"

#include "core/container/DIContainer.h"
#include "core/scene/Timer.h"
#include "flow/progress/ILevelsData.h"
#include "platform/math/Math.h"

#include <fmt/core.h>

namespace quietus {

// The global level serves as both PlayerLevel and LevelCount. Missions and levels are numbered
// from 0, so the first names are "mission_0" and "level_0".
apps::MenuProgressOpenInfo LevelRecords::Menu() {
    const ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    return {.PlayerLevel = progress.GlobalLevelID(),
            .MissionName = fmt::format("mission_{}", progress.MissionID()),
            .LevelName = fmt::format("level_{}", progress.MissionLevelID()),
            .LevelCount = progress.GlobalLevelID(),
            .LevelLoop = progress.GetCyclesAmount()};
}

apps::ProgressStartInfo LevelRecords::Level(std::string gameMode) {
    const apps::MenuProgressOpenInfo position = Menu();
    return {.PlayerLevel = position.PlayerLevel,
            .MissionName = position.MissionName,
            .LevelName = position.LevelName,
            .LevelCount = position.LevelCount,
            .Difficulty = "easy",
            .LevelLoop = position.LevelLoop,
            .IsRandom = false,
            .LevelType = "standard",
            .GameMode = std::move(gameMode)};
}

// Truncates rather than rounds, so 59.9 on the clock gives "59".
std::string LevelRecords::Seconds() {
    return std::to_string(TruncateToInt(Timer::LevelTime()));
}

} // namespace quietus
