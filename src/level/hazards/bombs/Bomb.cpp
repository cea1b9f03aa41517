/*
 * Runs a bomb through two phases chosen by _isActivated. While it is off, UpdateArming gathers the
 * player's presence and shows it on the indicator; once it is on, CountDown fills the range disc
 * and ends in Explode. Init supplies the settings and both timers.
 */
#include "level/hazards/bombs/Bomb.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "flow/config/Configs.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "player/camera/CameraController.h"

namespace quietus {
namespace {

constexpr float kRangeGrowSeconds = 0.4f;
constexpr float kBombEffectHeight = 0.4f;

} // namespace

void Bomb::Describe(FieldVisitor& fields) {
    Explosive::Describe(fields);
    DESCRIBE(fields, _timerAlphaCurve, _timer, _fillImage, _canvasGroup);
    // CountDown scales Child(0) of this node, so a range without a child is reported here. A
    // missing range is passed over by this check.
    fields.NeedsThat([this](const Node&) -> std::optional<std::string> {
        if (_explosionRange && _explosionRange->ChildCount() == 0) {
            return "\"explosionRange\" to name a node with a child, the disc that fills as the countdown runs";
        }
        return std::nullopt;
    });
}

void Bomb::Init(const Configs& configs, const PrefabsContainer& prefabs, CameraController& camera,
                EnemiesController& enemiesController) {
    Connect(configs, prefabs, enemiesController);
    _camera = camera;
    _explosionTimer = configs.BombsSettings.BombTimer;
    _explosionRadius = configs.BombsSettings.BombExplosionRadius;
    _activationTimer = 0.f;
    _timer->SetActive(true);
    SetActivation(false);
}

// The countdown is not touched here, as Init alone refills it: switching off and on again resumes
// it where it stood.
void Bomb::SetActivation(bool isActive) {
    _isActivated = isActive;
    _explosionRange->SetActive(isActive);
    if (isActive) {
        _explosionRange->SetLocalScale(0.f);
        // The disc is one unit in radius, so its scale equals the blast radius.
        Tweens::Scale(*_explosionRange, _explosionRadius, kRangeGrowSeconds);
    }
}

void Bomb::OnFrame() {
    // Before Init there is no camera, player or setting to work with.
    if (!_configs) {
        return;
    }
    _timer->SetForward(_camera->GetCameraForward());
    if (_isActivated) {
        CountDown();
    } else {
        UpdateArming();
    }
}

void Bomb::UpdateArming() {
    const BombsSettings& settings = _configs->BombsSettings;
    if (HorizontalDistance(_enemiesController->GetPlayer()->Position(), Position()) > settings.BombActivationRadius) {
        // Leaving drains progress at the rate it was gained, never below zero: 1.5 s beside the
        // bomb and then 0.5 s away leave 1 s.
        _activationTimer = std::max(0.f, _activationTimer - Time::DeltaTime());
    } else {
        _activationTimer += Time::DeltaTime();
        if (_activationTimer >= settings.BombActivationTimer) {
            SetActivation(true);
            _timer->SetActive(false);
        }
    }
    const float progress = InverseLerp(0.f, settings.BombActivationTimer, _activationTimer);
    _fillImage->SetFillAmount(progress);
    _canvasGroup->SetAlpha(_timerAlphaCurve.Evaluate(progress));
}

void Bomb::CountDown() {
    LayRangeOnFloor();
    // The bounds are reversed so that the disc grows as time runs out: with a 4 s timer and 1 s
    // left it is at 0.75. The child's scale is relative to the range, so 1 fills it exactly.
    _explosionRange->Child(0).SetLocalScale(InverseLerp(_configs->BombsSettings.BombTimer, 0.f, _explosionTimer));
    _explosionTimer -= Time::DeltaTime();
    if (_explosionTimer <= 0.f) {
        Explode();
    }
}

void Bomb::Explode() const {
    BlowUp("Bomb", kBombEffectHeight);
}

} // namespace quietus
