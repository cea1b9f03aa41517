/*
 * Plays the sound of a launch and runs the flight that lifts a body and its balloons out of the
 * level. Init must supply the coroutine runner before the first launch, since the flight is
 * started on it.
 */
#include "level/liquidation/LiquidationAnimations.h"

#include "characters/base/AbstractCharacter.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/scenes/ICoroutineRunner.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr float kFlyingAwaySpeed = 1.6f; // units a second
constexpr float kFlightTime = 10.f;      // seconds
constexpr float kHangsBelow = 0.5f;
constexpr float kBodyFollowRate = 15.f; // per second

} // namespace

void LiquidationAnimations::Inject() {
    DIContainer::Register<LiquidationAnimations>(this);
}

void LiquidationAnimations::Init(ICoroutineRunner& routineRunner) {
    _routineRunner = routineRunner;
}

void LiquidationAnimations::RemoveEnemyFromSceneByBalloons(AbstractCharacter& body, Node& balloons) {
    DIContainer::AsSingle<IAudioManager>()->PlaySound("ThrowWhoosh");
    _routineRunner->StartCoroutine(FlyAway(body, balloons));
}

// Takes its references by value, because the routine goes on long after the caller's arguments are
// gone.
Routine LiquidationAnimations::FlyAway(Ref<AbstractCharacter> body, Ref<Node> balloons) const {
    body->DeactivateNavAgent();
    // Ten seconds at 1.6 units a second lift the balloons about 16 units.
    for (float timer = kFlightTime; timer >= 0.f; timer -= Time::DeltaTime()) {
        const Vec3 hangingPoint = balloons->Position() + kDown * kHangsBelow;
        // Closes a share of the gap each frame, so the body trails the balloons: at 60 frames a
        // second, 15 / 60 is a quarter.
        body->GetNode().SetPosition(Lerp(body->Position(), hangingPoint, kBodyFollowRate * Time::DeltaTime()));
        balloons->Translate(kUp * kFlyingAwaySpeed * Time::DeltaTime());
        AWAIT(NextFrame{});
    }
    body->GetNode().Destroy();
    balloons->Destroy();
}

} // namespace quietus
