#pragma once

#include "characters/enemies/default/DefaultEnemy.h"
#include "flow/config/Configs.h"
#include "flow/root/ProjectContext.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/Navigation.h"
#include "player/PlayerContainer.h"
#include "support/game/GameplayTest.h"

namespace quietus {

// A tiny level whose guards, if it says so, are only there to be hurt or to weigh something down.
class ObjectTest : public GameplayTest {
protected:
    static const Configs& Tuning() { return ProjectContext::Current().GetConfigs(); }
    static DefaultEnemy& Guard(std::size_t index = 0) { return Find<DefaultEnemy>(index); }

    void PlayWithBlindGuards(std::string_view levelFile) {
        Play(levelFile);
        for (const Ref<DefaultEnemy>& guard : Scenes::FindAll<DefaultEnemy>()) {
            guard->SetBlind(true);
        }
    }

    // These two then let the triggers notice.
    void Visit(float x, float z) {
        Game().Place(x, z);
        RunFrames(kFramesToNotice);
    }
    void Put(const Component& thing, float x, float z) {
        thing.GetNode().SetPosition({x, 0.f, z});
        RunFrames(kFramesToNotice);
    }

    static bool CanWalk(const Vec2& from, const Vec2& to) {
        return Navigation::CalculatePath({from.x, 0.f, from.y}, {to.x, 0.f, to.y}).IsComplete();
    }

    // Of the player, from here on.
    static auto WatchDamage() {
        return [before = Player().GetCurrentHealth()] { return before - Player().GetCurrentHealth(); };
    }

private:
    static constexpr int kFramesToNotice = 6;
};

} // namespace quietus
