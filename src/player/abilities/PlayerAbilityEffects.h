#pragma once

#include "platform/object/Node.h"

namespace quietus {

class GrassChunk;
class PlayerLook;
class PlayerStateMachine;
class PrefabsContainer;
struct PlayerParts;

// What owning invisibility, the disguise or grass on demand does to the player. Only the first of these that is owned
// acts.
class PlayerAbilityEffects {
public:
    // How the player is found by vision cones.
    struct Visibility {
        Ref<Node> viewTrigger;
        Layer visibleLayer;
        Layer invisibleLayer;
    };

    PlayerAbilityEffects(const PlayerStateMachine& states, PlayerLook& look, const PrefabsContainer& prefabs,
                         Visibility visibility);

    void Update();

private:
    void UpdateInvisibility();
    void UpdateDisguise();
    void UpdateGrass();

    bool IsCaughtInTheAct() const;
    bool IsExposed() const;
    bool HasJustStruck() const;
    void SetInvisibleForEnemies(bool invisible) const;

    const PlayerStateMachine& _states;
    const PlayerParts& _parts;
    PlayerLook& _look;
    Ref<const PrefabsContainer> _prefabs;
    Visibility _visibility;
    Ref<GrassChunk> _pendingGrass; // sprouted, but not yet hiding the player
};

} // namespace quietus
