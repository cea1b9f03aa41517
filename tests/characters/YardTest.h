/*
 * Gives the character tests one fixed yard and short ways to reach what is in it. A test calls
 * PlayYard first, then finds guards by index, changes shared settings, deals blows and lets time
 * run until a state or condition is met.
 */
#pragma once

#include "characters/enemies/default/DefaultEnemy.h"
#include "characters/registry/EnemiesController.h"
#include "core/states/UpdateStateMachine.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "platform/content/Content.h"
#include "platform/time/Time.h"
#include "player/PlayerContainer.h"
#include "support/game/GameplayTest.h"

#include <fmt/core.h>

namespace quietus {

// A yard for enemies: the player starts at [1, 1], a short wall stands at x = 6 from z = 7 to 9, and the strip from
// x = 14 on can be seen but not walked to.
class YardTest : public GameplayTest {
protected:
    // Takes the things as JSON objects parted by commas, without the brackets around them. Braces
    // of the JSON itself are doubled because fmt reads single ones as placeholders. The plan's top
    // row is z = 12 and its bottom row z = 0, so the P in the last row but one stands at z = 1.
    void PlayYard(std::string_view things, const RoomOptions& room = {}) {
        Play(fmt::format(R"({{"things": [{}], "plan": [
            "############  ####",
            "#...........  ...#",
            "#...........  ...#",
            "#.....#.....  ...#",
            "#.....#.....  ...#",
            "#.....#.....  ...#",
            "#...........  ...#",
            "#...........  ...#",
            "#...........  ...#",
            "#...........  ...#",
            "#...........  ...#",
            "#P..........  ...#",
            "##########X#  ####"]}})",
                         things),
             room);
    }

    // Counts every DefaultEnemy, whatever its kind, so a Veteran listed second is Guard(1). A
    // slain guard keeps its index while its body is there.
    static DefaultEnemy& Guard(std::size_t index = 0) { return Find<DefaultEnemy>(index); }
    static EnemiesController& Enemies() { return Service<EnemiesController>(); }
    // This is the loaded object itself, so a test that writes to it changes the rules for the
    // running game.
    static Configs& Settings() { return *Content::Load<Configs>("configs/Configs"); }
    static EnemyData& GuardData() { return *Content::Load<EnemyData>("characters/enemies/data:Guard"); }

    template <class State>
    static bool IsIn(std::size_t guard = 0) {
        return Guard(guard).StateMachine().IsIn<State>();
    }
    template <class State>
    [[nodiscard]] bool Reaches(float limitSeconds, std::size_t guard = 0) {
        return RunUntil([guard] { return IsIn<State>(guard); }, limitSeconds);
    }

    // Ten if it never comes.
    float SecondsUntil(const std::function<bool()>& condition) {
        float seconds = 0.f;
        // The condition is tested before any frame runs, so one that already holds gives 0. Each
        // pass adds the length of the frame it has just run.
        for (; seconds < 10.f && !condition(); seconds += Time::DeltaTime()) {
            RunFrames();
        }
        return seconds;
    }

    // Counts from a full health of 100, so it is right only for a player who started with that.
    static float HealthLost() { return 100.f - Player().GetCurrentHealth(); }
    // The default source is the player's starting point in the yard.
    static bool Hit(AbstractCharacter& victim, float damage, const Vec3& from = Vec3(1.f, 0.f, 1.f)) {
        return victim.TakeDamage(damage, DamageTypes::Physical, {"Player", from, true}, from);
    }
    static void Slay(AbstractCharacter& victim) { Hit(victim, 1000.f); }
    static float DistanceTo(const Component& thing, float x, float z) {
        return HorizontalDistance(thing.Position(), {x, 0.f, z});
    }
};

} // namespace quietus
