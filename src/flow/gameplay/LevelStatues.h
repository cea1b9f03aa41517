#pragma once

#include "core/events/GameStatue.h"
#include "core/events/LevelReports.h"

namespace quietus {

// Starting one of these switches the pointer input on or off, and tells the status's listeners.

class LevelStatueStarted final : public GameStatue<ILevelStarted> {
public:
    void Start() override;
};

class LevelStatueFailed final : public GameStatue<ILevelFailed> {
public:
    void Start() override;
};

class LevelStatueCompleted final : public GameStatue<ILevelCompleted> {
public:
    void Start() override;
};

} // namespace quietus
