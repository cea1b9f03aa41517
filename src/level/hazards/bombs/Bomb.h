#pragma once

#include "level/hazards/bombs/Explosive.h"
#include "platform/math/Curve.h"

namespace quietus {

class CameraController;
class CanvasGroup;
class Image;

// A charge that the player arms by waiting beside it. From then on it counts down, whoever stays or goes.
class Bomb final : public Explosive {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const Configs& configs, const PrefabsContainer& prefabs, CameraController& camera,
              EnemiesController& enemiesController);
    bool IsActivated() const { return _isActivated; }
    void SetActivation(bool isActive);
    void Explode() const;

private:
    void OnFrame() override;
    void UpdateArming();
    void CountDown();

    Curve _timerAlphaCurve; // the indicator's opacity by arming progress
    Ref<Node> _timer;
    Ref<Image> _fillImage;
    Ref<CanvasGroup> _canvasGroup;

    Ref<CameraController> _camera;
    float _explosionTimer = 0.f;  // seconds left
    float _activationTimer = 0.f; // seconds of presence so far
    bool _isActivated = false;
};

} // namespace quietus
