#pragma once

#include "characters/base/PingPongIndex.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/object/Component.h"

namespace quietus {

class AbstractCharacter;
class AlarmController;
class CameraController;
class Configs;
class CustomPath;
class EnemiesController;
class FieldOfView;
class LineRenderer;

// A security camera. Its spot of light sweeps to and fro along a path on the floor; catching the player or a body there
// raises the alarm and calls the enemies nearby. Without a path the spot stays where it was placed.
class EnemyCamera final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const Configs& configs, EnemiesController& enemiesController, CameraController& camera);
    void SetBlind(bool value);

private:
    void OnFrame() override;

    bool HasPath() const;
    void Sweep();
    void UpdateBeam();
    void SetBeamEndWidth(float width);
    void SetLightColor(const Color& color);
    void CheckEnteredCharacter(AbstractCharacter& character);

    Ref<CustomPath> _path;
    Ref<FieldOfView> _fov; // on the spot
    Ref<Node> _cameraHead;
    Ref<LineRenderer> _lightScatteringRenderer;
    Ref<Node> _lightStartPoint;
    Curve _viewportValue;             // taken off the beam's width, by the spot's height on the screen (0..1)
    float _lightWidthKoef = 2.f;      // the beam's end width for each unit of radius
    float _viewVerticalOffset = 0.1f; // the spot travels this far above the path
    float _fovRadius = 1.f;
    float _lookSpeed = 1.f; // units a second

    Ref<CameraController> _camera;
    Ref<const Configs> _configs;
    Ref<EnemiesController> _enemiesController;
    Ref<AlarmController> _alarmController;
    PingPongIndex _currentLookTargetPoint;
    float _currentBlindValue = 1.f; // 1 sees fully
    bool _isBlind = false;
};

} // namespace quietus
