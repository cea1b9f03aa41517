/*
 * Ends a level by running the player up to a prize and opening it. The win is reported before the
 * run starts, and the virtual StopPlayer sets the pose at its end. The arrow appears on the kill
 * that leaves no enemy alive, and goes when the cut-scene begins.
 */
#include "level/exits/PrizeExit.h"

#include "characters/registry/EnemiesController.h"
#include "platform/animation/Animator.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "player/PlayerContainer.h"

namespace quietus {

void PrizeExit::Describe(FieldVisitor& fields) {
    ExitController::Describe(fields);
    DESCRIBE(fields, _animator, _arrow);
}

void PrizeExit::Init(EnemiesController& enemiesController, const Configs& configs, Ref<CameraController> camera,
                     const PrefabsContainer& prefabsContainer) {
    ExitController::Init(enemiesController, configs, std::move(camera), prefabsContainer);
    enemiesController.OnEnemyKilled.Connect(this, [this] {
        // An exit forced early can leave enemies to die later, and IsQuitting keeps the arrow from
        // coming back then.
        if (_enemiesController->IsAllEnemiesKilled() && !IsQuitting()) {
            _arrow->SetActive(true);
        }
    });
}

void PrizeExit::EndLevelCutscene() {
    HideInterface();
    CallWin();
    _arrow->SetActive(false);
    StartRoutine(RunUpAndOpen());
}

Routine PrizeExit::RunUpAndOpen() {
    const Ref<PlayerContainer> player = TakeOverPlayer();
    player->SetActiveDepthView(false);
    const Vec3 start = player->Position();
    // The stop distance can end the run early: from 4 away, a distance of 1 is reached at t =
    // 0.75. A player already that close does not move.
    for (float t = 0.f; t <= 1.f && Distance(player->Position(), ExitPoint()) > _stopDistance;) {
        t += Time::DeltaTime(); // the whole way would take a second
        player->GetNode().SetPosition(Lerp(start, ExitPoint(), t));
        TurnToward(player->GetNode(), ExitPoint() - player->Position());
        AWAIT(NextFrame{});
    }
    StopPlayer(*player);
    _animator->SetBool("IsOpen", true);
}

void PrizeExit::StopPlayer(PlayerContainer& player) const {
    player.SetStopAnimation();
}

void SafeExit::StopPlayer(PlayerContainer& player) const {
    player.SetAttackStopAnimation();
    PrizeExit::StopPlayer(player);
}

} // namespace quietus
