#pragma once

#include "characters/YardTest.h"
#include "characters/enemies/states/WorkStates.h"
#include "platform/object/EnumNames.h"
#include "platform/time/Tweens.h"
#include "player/abilities/AbilitiesSystem.h"

namespace quietus {

// The yard, played with the thumb.
class StealthTest : public YardTest {
protected:
    // Adds a guard out of reach, so that no kill is the level's last.
    void PlayWith(std::string_view things, const RoomOptions& room = {}) {
        PlayYard(fmt::format(R"({}, {{"kind": "Guard", "at": [16, 11, 90]}})", things), room);
        RunSeconds(0.2f);
    }

    static void Grant(AbilityType ability) { Service<AbilitiesSystem>().AddNewAbility(ability); }

    // Leaves the stick held.
    [[nodiscard]] bool Steer(const Vec3& goal, const std::function<bool()>& isDone, float limitSeconds = 8.f) {
        for (float time = 0.f; time < limitSeconds && !isDone(); time += Playtest::kFrameSeconds) {
            const Vec3 way = Normalized(Flat(goal - Player().Position()));
            Game().Stick({way.x, way.z});
        }
        return isDone();
    }
    void HeadFor(float x, float z) {
        ASSERT_TRUE(Steer({x, 0.f, z}, [&] { return DistanceTo(Player(), x, z) < 0.15f; }));
    }
    void WalkTo(float x, float z) {
        HeadFor(x, z);
        LetGo();
    }
    void LetGo() {
        Game().Stick({});
        RunSeconds(0.4f);
    }
    void Stab(AbstractCharacter& victim) {
        ASSERT_TRUE(Steer(victim.Position(), [&] { return victim.IsKilled(); }));
        LetGo();
    }
    void PickUp(const AbstractCharacter& body) {
        ASSERT_TRUE(
            Steer(body.Position(), [] { return static_cast<bool>(Enemies().CurrentNearestEnemyToPlayerForDrag()); }));
        LetGo();
        Game().Tap("DragBody");
        RunFrames();
        ASSERT_TRUE(body.IsDragging() || body.IsLiquidated());
    }

    // Whether, in that time, the guard drops his work for any reason.
    [[nodiscard]] bool IsDisturbedWithin(float seconds, std::size_t guard = 0) {
        const std::string work = Guard(guard).StateMachine().ActiveStateName();
        return RunUntil([&] { return Guard(guard).StateMachine().ActiveStateName() != work; }, seconds);
    }
    // Has the guard face that way for as long as he stands at his post.
    static void Stare(DefaultEnemy& guard, float yaw) {
        Tweens::Value(guard, 0.f, 1.f, 1000.f, [&guard, yaw](float) {
            if (guard.StateMachine().IsIn<DefaultEnemyIdleState>()) {
                guard.GetNode().SetForward(DirectionOfYaw(yaw));
            }
        });
    }
};

} // namespace quietus
