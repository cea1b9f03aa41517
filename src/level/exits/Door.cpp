/*
 * Opens and closes a door as the living player comes and goes, and plays the run through it that
 * ends the level. Trigger events reach the virtual waiting and leaving handlers, which set the
 * animator's IsOpen flag, and IsOpen() reads the state back from there. EndLevelCutscene reports
 * the win and then starts the run, which a subclass can also await in a sequence of its own.
 */
#include "level/exits/Door.h"

#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/animation/Animator.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "player/PlayerContainer.h"

namespace quietus {
namespace {

constexpr float kRunBeforeFadingOut = 0.75f; // the share of the run-out

} // namespace

void Door::Describe(FieldVisitor& fields) {
    ExitController::Describe(fields);
    DESCRIBE(fields, _animatorDoor, _openDoorsTriggerCatcher, _runDuration);
}

void Door::OnCreate() {
    // A call through the member pointer is still virtual, so a subclass's handler runs. Stay
    // events catch a player who was already there when the exit became active.
    const auto forLivingPlayer = [this](void (Door::*handler)()) {
        return [this, handler](const AbstractCharacter& character) {
            if (IsActive() && character.IsPlayer() && !character.IsKilled()) {
                (this->*handler)();
            }
        };
    };
    _openDoorsTriggerCatcher->OnCharacterEntered.Connect(this, forLivingPlayer(&Door::OnPlayerWaiting));
    _openDoorsTriggerCatcher->OnCharacterStay.Connect(this, forLivingPlayer(&Door::OnPlayerWaiting));
    _openDoorsTriggerCatcher->OnCharacterExit.Connect(this, forLivingPlayer(&Door::OnPlayerLeft));
}

void Door::EndLevelCutscene() {
    SetOpen(true); // the player may have been standing against them when the exit became active
    HideInterface();
    CallWin();
    StartRoutine(RunningAwaySequence());
}

bool Door::IsOpen() const {
    return _animatorDoor->GetBool("IsOpen");
}

void Door::SetOpen(bool open) const {
    _animatorDoor->SetBool("IsOpen", open);
}

Routine Door::RunningAwaySequence() {
    const Ref<PlayerContainer> player = TakeOverPlayer();
    const Vec3 start = player->Position();
    // The player's death ends the run where they are. With a _runDuration of 1.4 seconds the depth
    // view goes off after about 1.05.
    for (float t = 0.f; t <= 1.f && !player->IsKilled();) {
        t += Time::DeltaTime() / _runDuration;
        player->GetNode().SetPosition(Lerp(start, ExitPoint(), t));
        TurnToward(player->GetNode(), Normalized(ExitPoint() - player->Position()));
        if (t >= kRunBeforeFadingOut) {
            player->SetActiveDepthView(false);
        }
        AWAIT(NextFrame{});
    }
}

} // namespace quietus
