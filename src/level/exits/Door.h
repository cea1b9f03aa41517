#pragma once

#include "level/exits/ExitController.h"

namespace quietus {

class AbstractCharacter;
class Animator;
class DoorsTriggerCatcher;

// An exit whose doors are open while the player stands before them. The level is won as the player starts to run in.
class Door : public ExitController {
public:
    void Describe(FieldVisitor& fields) override;
    void ActivateOpenAnimation() override { SetOpen(true); }

protected:
    void OnCreate() override;
    void EndLevelCutscene() override;

    // Called on every physics step that the living player spends before the active exit.
    virtual void OnPlayerWaiting() { SetOpen(true); }
    virtual void OnPlayerLeft() { SetOpen(false); }

    bool IsOpen() const;
    void SetOpen(bool open) const;
    Routine RunningAwaySequence();

    Ref<Animator> _animatorDoor;

private:
    Ref<DoorsTriggerCatcher> _openDoorsTriggerCatcher;
    float _runDuration = 1.4f; // seconds
};

} // namespace quietus
