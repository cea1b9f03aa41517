/*
 * Keeps the state shared by characters of each kind and looks after their optional parts. OnCreate
 * gathers the cones and the collider, and OnStart finds the outline, without which StyleOutline
 * does nothing. A routine measures movement frame by frame for GetVelocity. Noise arrives through
 * the listener given to Listen and is passed to TrySetToCheckPlace, which a kind may override.
 * Kill sets the status flags first and then shuts the parts down, while OnDestroy removes what no
 * longer hangs under the character.
 */
#include "characters/base/AbstractCharacter.h"

#include "characters/bars/AbstractHealthbar.h"
#include "characters/base/AttentionToDisguiseCounter.h"
#include "characters/noise/NoiseListener.h"
#include "characters/registry/EnemiesController.h"
#include "characters/registry/SlowmoHelperController.h"
#include "characters/vision/FieldOfView.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/config/FirstOfType.h"
#include "platform/content/Describe.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Outline.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kAgentOutlivesDeath = 0.5f; // seconds

} // namespace

// Defined here, where NoiseListener is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
AbstractCharacter::AbstractCharacter() = default;
AbstractCharacter::~AbstractCharacter() = default;

void AbstractCharacter::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _weaponPoints, _outlineUserType, _healthBar, _attentionToDisguise, _headTransform, _shadow);
    fields.MayBeEmpty(_healthBar);
    fields.MayBeEmpty(_attentionToDisguise);
    fields.MayBeEmpty(_headTransform);
    fields.MayBeEmpty(_shadow);
}

void AbstractCharacter::OnCreate() {
    _fovResolver = FieldOfViewRadiusesResolver(GetComponentsInChildren<FieldOfView>());
    _collider = GetComponent<Collider>();
    if (_healthBar) {
        _healthBar->GetNode().SetParent(nullptr);
    }
    // Starts hidden, and the counter ignores percentages until it is activated.
    if (_attentionToDisguise) {
        _attentionToDisguise->SetActive(false);
    }
    StartRoutine(VelocityCalculationRoutine());
}

void AbstractCharacter::OnStart() {
    SetupOutline();
}

// The cones and the bar have left the character's tree, and would outlive it.
void AbstractCharacter::OnDestroy() {
    // After a death this is the second call, as Kill has already destroyed the cones.
    _fovResolver.Destroy();
    if (_healthBar) {
        _healthBar->GetNode().Destroy();
    }
}

bool AbstractCharacter::IsBonus() const {
    return _outlineUserType == OutlineUserType::Bonus;
}

void AbstractCharacter::SetupOutline() {
    _outline = GetComponentInChildren<Outline>(Search::IncludeInactive);
    if (_outline) {
        _outline->SetMode(Outline::Mode::OnlyWhereHidden);
    }
}

void AbstractCharacter::StyleOutline(const Configs& configs) {
    if (!_outline) {
        return;
    }
    const OutlineColorMap& style =
        NeededOfType(configs.OutlineSettings.OutlineColorMaps, &OutlineColorMap::UserType, _outlineUserType,
                     {configs, "OutlineSettings.OutlineColorMaps", "UserType"});
    _outline->SetTint(style.Color);
    _outline->SetWidth(style.OutlineWidth);
}

Routine AbstractCharacter::VelocityCalculationRoutine() {
    // The level puts characters in their places after it has created them; that is not movement.
    AWAIT(NextFrame{});
    Vec3 previous = Position();
    while (true) {
        AWAIT(NextFrame{});
        _velocity = Position() - previous;
        previous = Position();
    }
}

// A step of 0.05 units in a frame of 0.02 s reads as 2.5 units a second. A frame time of zero
// gives no velocity instead of a division by zero.
Vec3 AbstractCharacter::GetVelocity() const {
    const float deltaTime = Time::DeltaTime();
    return deltaTime > 0.f ? _velocity / deltaTime : Vec3(0.f);
}

// Calls the base version by name, so a kind that overrides GetVelocity does not change this result
// unless it overrides this method as well.
float AbstractCharacter::GetMovementMagnitude() const {
    return Length(AbstractCharacter::GetVelocity());
}

float AbstractCharacter::GetSlowmoMultiplier() const {
    return _isAlarmed || _isKilled ? 1.f : SlowmoHelperController::CurrentSlowmoMultiplier();
}

// Counts the places entered: two overlapping ones bring it to 2, leaving the first gives 1, which
// still hides, and leaving the second gives 0 and resets the type to None. A leave without an
// enter stays at 0.
void AbstractCharacter::SetEnteredToHidePlace(bool entered, HidePlaceType hidePlaceType) {
    _hidePlacesEnteredAmount = std::max(0, _hidePlacesEnteredAmount + (entered ? 1 : -1));
    _currentHidePlaceType = IsHide() ? hidePlaceType : HidePlaceType::None;
}

void AbstractCharacter::AddArmor(float armorValue) {
    if (_healthContainer) {
        _healthContainer->AddArmor(armorValue);
    }
}

// Without a health container, any hit counts as the last.
bool AbstractCharacter::IsLastHit(float damage) const {
    return !_healthContainer || _healthContainer->IsLastHit(damage);
}

float AbstractCharacter::GetCurrentHealth() const {
    return _healthContainer ? _healthContainer->GetCurrentHealthAbsolute() : 0.f;
}

void AbstractCharacter::Kill(const CharacterDamageInfo&, bool) {
    if (_isKilled) {
        return;
    }
    _isKilled = true;
    _isAlarmed = false;
    if (_outline) {
        _outline->SetEnabled(false);
    }
    // The agent stays enabled for half a second more, whereas the cones and the noise listener go
    // at once.
    After(kAgentOutlivesDeath, [this] { DeactivateNavAgent(); });
    if (_collider) {
        _collider->SetTrigger(true);
    }
    if (_noiseListener) {
        _noiseListener->Destroy();
    }
    _fovResolver.Destroy();
}

void AbstractCharacter::HideWeapons() {
    for (const Ref<Node>& point : _weaponPoints) {
        if (point) {
            point->SetActive(false);
        }
    }
}

void AbstractCharacter::ReturnToWork() {
    RestNoiseListener();
}

void AbstractCharacter::CalmDown() {
    RestNoiseListener();
}

void AbstractCharacter::TriggerAttentionMark(AttentionMarkType markType) {
    if (markType == AttentionMarkType::Light || !_noiseListener) {
        ShowMark(markType);
    }
}

// Takes ownership, and routes the listener's signal to ForceNoiseAttention, so a noise that
// triggers it becomes a place to check.
void AbstractCharacter::Listen(std::unique_ptr<NoiseListener> listener) {
    _noiseListener = std::move(listener);
    _noiseListener->OnAttentionTriggered.Connect(this, &AbstractCharacter::ForceNoiseAttention);
}

void AbstractCharacter::RestNoiseListener() {
    if (_noiseListener) {
        _noiseListener->SetRest();
    }
}

void AbstractCharacter::SetNoiseMaxAggro() {
    if (_noiseListener) {
        _noiseListener->SetMaxAggro();
    }
    _fovResolver.SetAggro(true);
}

void AbstractCharacter::ForceNoiseAttention(const Vec3& position) {
    if (_noiseListener) {
        TrySetToCheckPlace(position, true);
    }
}

// False while the registry or its player is absent.
bool AbstractCharacter::IsSeePlayer() const {
    const Ref<EnemiesController> enemies = DIContainer::AsSingle<EnemiesController>();
    return enemies && enemies->GetPlayer() && _fovResolver.IsSeeCharacter(*enemies->GetPlayer());
}

bool AbstractCharacter::IsSeeInSlowmoHelper() const {
    return !_isKilled && !_isAlarmed && _fovResolver.IsSeeForSlowmoHelper();
}

// Marks the body and answers false, since nothing is disposed of here; a kind that removes the
// body must override this.
bool AbstractCharacter::Liquidate(LiquidationType, bool) {
    _isLiquidated = true;
    return false;
}

void AbstractCharacter::DeactivateShadow() {
    if (_shadow) {
        _shadow->SetActive(false);
    }
}

void AbstractCharacter::DeactivateNavAgent() {
    if (const Ref<NavMeshAgent> agent = GetComponent<NavMeshAgent>()) {
        agent->SetEnabled(false);
    }
}

} // namespace quietus
