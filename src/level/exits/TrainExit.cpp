/*
 * Wins the level by taking the player away on a train, and shows on a sign what the next level is.
 * The train is called in while the living player waits at the active exit, and the cut-scene
 * normally starts only once the doors are open. Unlike at a plain door, the win is reported after
 * the run, and not if the player dies on the way. TrainEnterence handles the arrival side, opening
 * and closing the doors before its train leaves.
 */
#include "level/exits/TrainExit.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "platform/animation/Animator.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace quietus {
namespace {

constexpr float kArrivalDoorsOpenFor = 1.f; // real seconds
constexpr float kArrivalDoorsCloseIn = 0.5f;

} // namespace

void TrainExit::Describe(FieldVisitor& fields) {
    Door::Describe(fields);
    DESCRIBE(fields, _animatorTrain, _levelWallsParent, _trainAnimationSpeed, _doorAnimationSpeed, _nextLevelText,
             _bossTextColor, _defaultLevelTextColor, _bonusTextColor, _bossText, _bonusText);
}

void TrainExit::StartEndCutscene() {
    // With the doors shut the request is dropped and nothing is marked, so the trigger or the
    // timer can ask again until they open.
    if (IsOpen()) {
        Door::StartEndCutscene();
    }
}

void TrainExit::SetupWalls(const PropertyBlock& block) const {
    for (const Ref<Node>& wall : _levelWallsParent->Children()) {
        if (const auto renderer = wall->GetComponent<Renderer>()) {
            renderer->SetPropertyBlock(block);
        }
    }
}

void TrainExit::OnCreate() {
    Door::OnCreate();
    _animatorTrain->SetTrigger("WillArive");
    _animatorDoor->SetSpeed(_doorAnimationSpeed);
    _animatorTrain->SetSpeed(_trainAnimationSpeed);
}

void TrainExit::OnStart() {
    const ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    const auto& levels = DIContainer::AsSingle<ILevelsGroup>()->GetMissionDefinitions(progress.MissionID());
    const int next = progress.MissionLevelID() + 1;
    // The last level gets the boss sign, and testing for it first keeps levels[next] in range.
    // With five levels, a MissionLevelID of 0 gives LEVEL 2, unless that one is a bonus, while 3
    // gives next = 4 and the boss sign.
    if (next + 1 >= std::ssize(levels)) {
        WriteSign(_bossText, _bossTextColor);
    } else if (levels[next].IsBonusLevel()) {
        WriteSign(_bonusText, _bonusTextColor);
    } else {
        WriteSign(fmt::format("LEVEL {}", next + 1), _defaultLevelTextColor);
    }
}

void TrainExit::OnPlayerWaiting() {
    if (IsQuitting()) {
        return; // or the passenger would hold the doors open
    }
    _animatorTrain->SetBool("IsArriving", true);
    const AnimatorStateInfo state = _animatorTrain->CurrentState();
    if (state.normalizedTime > state.length && state.clipName != "OutsideIdle") {
        SetOpen(true);
    }
}

void TrainExit::EndLevelCutscene() {
    HideInterface();
    StartRoutine(TakePlayerAway());
}

Routine TrainExit::TakePlayerAway() {
    AWAIT(RunningAwaySequence());
    if (_enemiesController->GetPlayer()->IsKilled()) {
        co_return; // by a blast, on the way in
    }
    SetOpen(false);
    CallWin();
    // The doors get time to close before the player is hidden and the train goes. The wait follows
    // their speed, half a second at 2, so the speed must be above zero.
    AWAIT(RealSeconds{1.f / _doorAnimationSpeed});
    _enemiesController->GetPlayer()->GetNode().SetActive(false);
    _animatorTrain->SetBool("IsLeaving", true);
}

void TrainExit::WriteSign(std::string text, const Color& color) const {
    _nextLevelText->SetText(std::move(text));
    _nextLevelText->SetTint(color);
}

void TrainEnterence::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _animatorDoor, _animatorTrain);
}

Routine TrainEnterence::Depart() {
    _animatorDoor->SetTrigger("OpenOdle");
    AWAIT(RealSeconds{kArrivalDoorsOpenFor});
    _animatorDoor->SetTrigger("ClosingNow");
    AWAIT(RealSeconds{kArrivalDoorsCloseIn});
    _animatorTrain->SetBool("IsLeaving", true);
}

} // namespace quietus
