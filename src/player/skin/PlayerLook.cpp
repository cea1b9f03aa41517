/*
 * Drives the colours, alpha and outline of the player's mesh. SetSkin must come first, as it
 * supplies the mesh and records the base colours on which the blink is built. Update then runs the
 * one-way fade of outline and silhouette and blends the blinking materials toward their target,
 * while invisibility and disguise are switched by separate calls. The blink and the invisibility
 * switch take their alpha from one method, so neither undoes the other.
 */
#include "player/skin/PlayerLook.h"

#include "flow/config/CharacterSettings.h"
#include "flow/config/PrefabsContainer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/material/Material.h"
#include "platform/time/Time.h"
#include "player/skin/Skin.h"

namespace quietus {
namespace {

constexpr int kSteadyMaterials = 2; // a skin's last ones, its accents and its face, never blink
constexpr int kDisguiseQueue = 3000;
constexpr float kInvisibleAlpha = 0.3f;
constexpr float kDepthViewFadeRate = 2.5f; // per second

} // namespace

PlayerLook::PlayerLook(const PlayerDamagedViewSettings& settings, const PrefabsContainer& prefabs, Material& silhouette)
    : _settings(settings), _prefabs(prefabs), _silhouetteMaterial(silhouette) {
    SetSilhouetteAlpha(1.f); // the material is shared, and the last level's exit faded it
}

void PlayerLook::SetSkin(Skin& skin, const Ref<Outline>& outline) {
    _mesh = skin.MainMesh;
    _outline = outline;
    _defaultOutlineWidth = outline ? outline->Width() : 0.f;
    _isInvisibleVisual = false;
    _isCurrentlyInEnemyDisguise = false;
    _defaultColors.clear();
    // With five materials, slots 0 to 2 are recorded. The length of this list also decides which
    // slots UpdateBlink paints.
    for (int slot = 0; slot < _mesh->MaterialCount() - kSteadyMaterials; ++slot) {
        _defaultColors.push_back(_mesh->SharedMaterial(slot).Tint());
    }
}

void PlayerLook::Update(float healthFraction, bool mayBlink) {
    if (_isDissapearPlayerDepthView) {
        UpdateDepthView();
    }
    // The setting acts as a threshold here: the highest health fraction at which the skin blinks.
    UpdateBlink(mayBlink && healthFraction <= _settings.PlayerViewColorTweenStep);
}

void PlayerLook::UpdateDepthView() {
    // Falls from 1 to 0 in 0.4 seconds and stays there, even when the skin changes.
    _currentDissapearPercentage = Clamp01(_currentDissapearPercentage - kDepthViewFadeRate * Time::DeltaTime());
    if (_outline) {
        _outline->SetWidth(_defaultOutlineWidth * _currentDissapearPercentage);
    }
    SetSilhouetteAlpha(_currentDissapearPercentage);
}

void PlayerLook::SetSilhouetteAlpha(float alpha) const {
    _silhouetteMaterial->SetTint(_silhouetteMaterial->Tint().WithAlpha(alpha));
}

void PlayerLook::UpdateBlink(bool blinks) const {
    const float speed = _settings.PlayerViewColorChangeSpeed;
    const auto wave = static_cast<float>((std::sin(Time::Now() * speed) + 1.0) / 2.0);
    // 1 means the plain colour and 0 the full highlight, so 0.25 adds three quarters of it. When
    // the blink stops the target is the plain colour, and the skin fades back instead of jumping.
    const float calm = blinks ? _settings.PlayerViewColorCurve.Evaluate(wave) : 1.f;
    const Color highlight = _settings.PlayerDamagedHighlightColor * _settings.PlayerViewColorBrightness;

    for (int slot = 0; slot < std::ssize(_defaultColors); ++slot) {
        Material& material = _mesh->OwnMaterial(slot);
        const Color target = Lerp(_defaultColors[slot] + highlight, _defaultColors[slot], calm);
        // Alpha is set after the blend, or the recorded colours would pull an invisible skin back
        // toward their own alpha.
        material.SetTint(Lerp(material.Tint(), target, speed * Time::DeltaTime()).WithAlpha(Alpha()));
    }
}

void PlayerLook::SetVisuallyInvisible(bool invisible) {
    if (std::exchange(_isInvisibleVisual, invisible) == invisible) {
        return;
    }
    // Goes through all slots, as the blink never reaches the last ones.
    for (int slot = 0; slot < _mesh->MaterialCount(); ++slot) {
        Material& material = _mesh->OwnMaterial(slot);
        material.SetTint(material.Tint().WithAlpha(Alpha()));
    }
    if (invisible) {
        Puff(_prefabs->DisappearanceDustFX);
    }
}

void PlayerLook::SetDisguiseVisual(const Template<>& enemyModel) {
    // A second disguise is ignored until SetSkin clears the flag.
    if (std::exchange(_isCurrentlyInEnemyDisguise, true)) {
        return;
    }
    const MeshRenderer& enemy = *enemyModel.Prototype().GetComponentInChildren<MeshRenderer>();
    _mesh->SetModel(enemy.GetModel());
    _mesh->SetMaterials({enemy.SharedMaterial()});
    _mesh->OwnMaterial().SetQueue(kDisguiseQueue);
    // These colours belonged to the old materials. With the list empty, the blink leaves the
    // enemy's material alone.
    _defaultColors.clear();
    Puff(_prefabs->FirstPlayerAppearanceDust);
}

float PlayerLook::Alpha() const {
    return _isInvisibleVisual ? kInvisibleAlpha : 1.f;
}

void PlayerLook::Puff(const Template<>& effect) const {
    effect.Instantiate(_mesh->Position() + kUp);
}

} // namespace quietus
