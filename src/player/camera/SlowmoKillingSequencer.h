#pragma once

#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace quietus {

class CameraController;
class Component;
class Configs;
class EnemiesController;

// Closes the camera in and slows the game down for a level's last kill, and undoes both when any enemy dies.
class SlowmoKillingSequencer final : public Object {
public:
    void Init(CameraController& camera, EnemiesController& enemiesController, Component& runner,
              const Configs& configs);

    // The slowing begins after the delay. Nothing happens while a sequence is in force.
    void StartSlowmo(float delay);
    void ResumeGame();

private:
    Routine SlowDown(float delay);
    Routine SpeedUp();
    Routine RampGameSpeed(float from, float to) const;

    Ref<const Configs> _configs;
    Ref<CameraController> _camera;
    Ref<Component> _runner;
    RoutineHandle _slowdownRoutine;
    bool _isRunningSequence = false;
};

} // namespace quietus
