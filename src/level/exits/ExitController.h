#pragma once

#include "platform/object/Component.h"
#include "platform/physics/ContactListener.h"

namespace quietus {

class CameraController;
class Configs;
class DropableTimer;
class EnemiesController;
class PlayerContainer;
class PrefabsContainer;

// The place that the player must reach to win. Once it is active, touching its trigger starts the closing cut-scene; a
// progressive exit instead wants the player to stay near it for a while. Only a living player counts, and only while
// the level is being played.
class ExitController : public Component, public ContactListener {
public:
    void Describe(FieldVisitor& fields) override;

    // Before the player exists. The camera may be null.
    virtual void Init(EnemiesController& enemiesController, const Configs& configs, Ref<CameraController> camera,
                      const PrefabsContainer& prefabsContainer);

    void Activate();
    bool IsActive() const { return _isActive; }
    bool IsQuitting() const { return _isQuitting; }
    // Where the cut-scene takes the player.
    Vec3 ExitPoint() const { return _exitPoint->Position(); }

    virtual void StartEndCutscene();
    // Starts the cut-scene of an active exit, whatever its kind would wait for.
    void ForceActivateExit();
    // Shows the exit opening, for a camera that looks at it.
    virtual void ActivateOpenAnimation() {}

protected:
    virtual void EndLevelCutscene() = 0;

    static void HideInterface();
    static void CallWin();
    // Takes control away from the player and sets them running.
    PlayerContainer& TakeOverPlayer() const;
    static void TurnToward(Node& runner, const Vec3& direction);

    Ref<EnemiesController> _enemiesController;

private:
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

    bool CanBeReached() const;
    void ShowFill() const;

    Ref<Node> _exitPoint;
    bool _useProgressiveActivation = false;
    float _activationDistance = 3.f; // horizontal
    float _activationTime = 2.f;     // seconds
    Ref<Node> _fillSliderPoint;      // holds the indicator; optional
    Ref<Node> _activeView;           // shown from the moment the exit is active; optional

    Ref<CameraController> _camera;
    Ref<DropableTimer> _timer;
    float _currentFillTime = 0.f;
    bool _isActive = false;
    bool _isQuitting = false;
};

} // namespace quietus
