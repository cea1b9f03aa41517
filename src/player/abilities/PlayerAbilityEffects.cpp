/*
 * Applies one owned ability's effect per Update, testing invisibility first, then the disguise,
 * then grass. Invisibility and the disguise are worked out afresh on each call from input, the
 * player's states and what enemies see, so they lapse and return without events. Grass alone keeps
 * something between calls: the chunk that has sprouted but does not hide the player yet.
 */
#include "player/abilities/PlayerAbilityEffects.h"

#include "characters/registry/EnemiesController.h"
#include "flow/config/AbilitiesContainer.h"
#include "flow/config/PrefabsContainer.h"
#include "level/hiding/GrassChunk.h"
#include "platform/input/Input.h"
#include "player/PlayerContainer.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/skin/PlayerLook.h"
#include "player/states/PlayerBlockedState.h"
#include "player/states/PlayerDragBodyState.h"
#include "player/states/PlayerMovementState.h"
#include "player/states/PlayerSlowmoKillingState.h"

namespace quietus {
namespace {

constexpr float kGrassReach = 0.6f; // a chunk further off than this will not come to hide the player

} // namespace

PlayerAbilityEffects::PlayerAbilityEffects(const PlayerStateMachine& states, PlayerLook& look,
                                           const PrefabsContainer& prefabs, Visibility visibility)
    : _states(states), _parts(states.Parts()), _look(look), _prefabs(prefabs), _visibility(std::move(visibility)) {}

void PlayerAbilityEffects::Update() {
    if (_parts.abilities->HasAbility(AbilityType::Invisibility)) {
        UpdateInvisibility();
    } else if (_parts.abilities->HasAbility(AbilityType::EnemyDisguise)) {
        UpdateDisguise();
    } else if (_parts.abilities->HasAbility(AbilityType::GrassHide)) {
        UpdateGrass();
    }
}

void PlayerAbilityEffects::UpdateInvisibility() {
    const bool exposed = IsExposed();
    const bool invisible = !exposed && !HasJustStruck();
    _look.SetVisuallyInvisible(invisible);
    // When the disguise is owned as well, exposure changes only the look: the layer and the view
    // trigger keep what was last set.
    if (!exposed || !_parts.abilities->HasAbility(AbilityType::EnemyDisguise)) {
        SetInvisibleForEnemies(invisible);
    }
}

void PlayerAbilityEffects::UpdateDisguise() {
    // Milder than the test for invisibility: walking or being seen does not end the disguise, but
    // dragging a body does.
    const bool disguised = !IsCaughtInTheAct() && !HasJustStruck();
    _parts.player.SetDisguised(disguised);
    if (disguised) {
        _look.SetDisguiseVisual(_parts.abilities->GetAbilityByType(AbilityType::EnemyDisguise)->Object);
    }
}

void PlayerAbilityEffects::UpdateGrass() {
    if (_parts.player.IsHide()) {
        // Only the reference is dropped here; the chunk itself stays, since it may be what hides
        // the player.
        _pendingGrass = nullptr;
        return;
    }
    const Vec3 position = _parts.player.Position();
    if (_pendingGrass && HorizontalDistance(_pendingGrass->Position(), position) > kGrassReach) {
        _pendingGrass->GetNode().DestroyNow();
    }
    // Grass hides only from the next physics step, and a paused game has none.
    if (_pendingGrass || IsExposed()) {
        // One chunk at a time: while one is pending, no other sprouts on later frames.
        return;
    }
    _pendingGrass = _prefabs->AbilityGrass.Instantiate(position);
    _pendingGrass->IsDestroyAfterExit = true;
    _pendingGrass->IsAbilityGrass = true;
    _pendingGrass->PlayAppearanceAnimation(position, _prefabs->DisappearanceDustFX);
}

bool PlayerAbilityEffects::IsCaughtInTheAct() const {
    return _parts.player.IsKilled() || _states.IsIn<PlayerDragBodyState>() || _states.IsIn<PlayerSlowmoKillingState>();
}

bool PlayerAbilityEffects::IsExposed() const {
    // Any movement input at all counts as exposure, so the player has to stand still.
    return Input::Axes() != Vec2() || IsCaughtInTheAct() || _states.IsIn<PlayerBlockedState>() ||
           _parts.enemies->IsSomeoneSeesPlayer();
}

bool PlayerAbilityEffects::HasJustStruck() const {
    // The state is fetched only once it is known to be the current one; in other states this is
    // false.
    return _states.IsIn<PlayerMovementState>() && !_states.GetState<PlayerMovementState>().IsCanInvisible();
}

void PlayerAbilityEffects::SetInvisibleForEnemies(bool invisible) const {
    _parts.player.GetNode().SetLayer(invisible ? _visibility.invisibleLayer : _visibility.visibleLayer);
    _visibility.viewTrigger->SetActive(!invisible);
}

} // namespace quietus
