/*
 * Ties a mine's armed state to its being carried. _explosionRadius doubles as that state: zero
 * means disarmed, and OnFrame eases the disc towards it, so the disc shrinks away on pick-up and
 * grows on release. Init leaves the mine disarmed, and it stays so until SetActivation(true) or a
 * release.
 */
#include "level/hazards/bombs/Mine.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/progress/ILevelsData.h"
#include "platform/animation/Animator.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"
#include "platform/render/material/Material.h"
#include "services/analytics/EventsLogger.h"

namespace quietus {
namespace {

// At 60 frames a second, each frame closes about a tenth of the remaining gap.
constexpr float kRangeResizeRate = 6.f; // per second
// Spares a character search on the other frames. The frame count is global, so all mines check on
// the same frame.
constexpr int kFramesBetweenChecks = 4;
constexpr float kMineEffectHeight = -0.4f;

} // namespace

void Mine::Describe(FieldVisitor& fields) {
    Explosive::Describe(fields);
    DESCRIBE(fields, _deactivatedColor, _activatedColor, _lightRenderer, _mineAnimator);
}

void Mine::Init(const Configs& configs, const PrefabsContainer& prefabs, EnemiesController& enemiesController) {
    Connect(configs, prefabs, enemiesController);
    SetActivation(false);
}

void Mine::OnStart() {
    // The controller comes from Connect, so Init has to run before this.
    _enemiesController->AddDraggableObject(*this);
    _explosionRange->SetLocalScale(1.f);
}

void Mine::SetActivation(bool isActive) {
    _explosionRadius = isActive ? _configs->BombsSettings.MineExplosionRadius : 0.f;
    _lightRenderer->OwnMaterial().SetColor("_BaseColor", isActive ? _activatedColor : _deactivatedColor);
}

void Mine::OnFrame() {
    LayRangeOnFloor();
    _explosionRange->SetLocalScale(
        Lerp(_explosionRange->LocalScale(), Vec3(_explosionRadius), Time::DeltaTime() * kRangeResizeRate));
    if (!_isCurrentlyDragging && Time::FrameCount() % kFramesBetweenChecks == 0) {
        TryExplode();
    }
}

bool Mine::HasEnemyInRadius() const {
    return std::ranges::any_of(
        _enemiesController->GetAllCharactersWithinRadius(Position(), _configs->BombsSettings.MineExplosionRadius),
        [](const Ref<AbstractCharacter>& character) { return !character->IsPlayer(); });
}

void Mine::TryExplode() const {
    if (IsActivated() && HasEnemyInRadius()) {
        BlowUp("Mine", kMineEffectHeight);
    }
}

bool Mine::SetDrag(bool value) {
    SetCarryingAnimation(value);
    // On level 7, picking the mine up logs "GP:Drag:Mine:7".
    apps::EventsLogger::CustomEvent(fmt::format("GP:{}:Mine:{}", value ? "Drag" : "Release",
                                                DIContainer::AsSingle<ILevelsData>()->GlobalLevelID()));
    return false;
}

// More than an animation switch: it also disarms the mine on pick-up and arms it on release. A
// direct call does this without logging the event.
void Mine::SetCarryingAnimation(bool value) {
    _isCurrentlyDragging = value;
    _mineAnimator->SetBool("IsMoving", value);
    SetActivation(!value);
}

} // namespace quietus
