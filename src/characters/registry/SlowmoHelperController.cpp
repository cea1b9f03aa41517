/*
 * Keeps one shared speed multiplier in step with whether the player is dragging a body while an
 * enemy calls for slow motion. Inject resets the multiplier, and Init supplies the enemies,
 * without which Update does nothing. Update compares the wanted state with the last one and
 * touches the multiplier and the vignette only on a change.
 */
#include "characters/registry/SlowmoHelperController.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "platform/object/Statics.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/gameplay/PanelPlay.h"

namespace quietus {

namespace {

struct SharedSlowmo {
    float multiplier = 1.f;
};

} // namespace

float SlowmoHelperController::CurrentSlowmoMultiplier() {
    return Statics::Get<SharedSlowmo>().multiplier;
}

void SlowmoHelperController::Inject() {
    _isCurrentlySlowmo = false;
    Statics::Get<SharedSlowmo>().multiplier = 1.f;
    DIContainer::Register<SlowmoHelperController>(this);
}

void SlowmoHelperController::Init(const Configs& configs, EnemiesController& enemiesController) {
    _configs = configs;
    _enemiesController = enemiesController;
    // Without a canvas the panel stays null, and the slow motion works without its vignette.
    if (const auto canvas = DIContainer::AsSingle<GameplayCanvas>()) {
        _panelPlay = canvas->PlayPanel();
    }
}

void SlowmoHelperController::Update() {
    if (!_enemiesController) {
        return;
    }
    const bool isSlowmo =
        _enemiesController->IsHasAtleastOneSlowmoHelper() && _enemiesController->GetPlayer()->IsDragging();
    if (isSlowmo == _isCurrentlySlowmo) {
        return;
    }
    _isCurrentlySlowmo = isSlowmo;
    SetSlowmo(isSlowmo);
    if (_panelPlay) {
        _panelPlay->SetActiveVignette(isSlowmo, false);
    }
}

void SlowmoHelperController::SetSlowmo(bool value) {
    const SlowmoHelperSettings& settings = _configs->SlowmoHelperSettings;
    // With the helper off in the settings, the multiplier keeps whatever value it had.
    if (settings.IsUseSlowmoHelper) {
        Statics::Get<SharedSlowmo>().multiplier = value ? settings.SlowmoHelperPowerMultiplier : 1.f;
    }
}

} // namespace quietus
