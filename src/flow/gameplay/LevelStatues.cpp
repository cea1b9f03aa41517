#include "flow/gameplay/LevelStatues.h"

#include "core/input/ControllerInputs.h"

namespace quietus {

void LevelStatueStarted::Start() {
    ControllerInputs::SetEnableInputs(true);
    Invoke(&ILevelStarted::LevelStarted);
}

void LevelStatueFailed::Start() {
    ControllerInputs::SetEnableInputs(false);
    Invoke(&ILevelFailed::LevelFailed);
}

void LevelStatueCompleted::Start() {
    ControllerInputs::SetEnableInputs(false);
    Invoke(&ILevelCompleted::LevelCompleted);
}

} // namespace quietus
