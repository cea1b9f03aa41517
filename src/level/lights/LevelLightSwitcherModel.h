#pragma once

#include "core/container/IDependency.h"
#include "platform/object/Ref.h"

namespace quietus {

class Configs;
class GameplayCanvas;
class Light;
class LightOffOverlay;

// Whether a level's lights are on, shared by all its switches. Darkness dims the scene's light, covers the screen and
// blinds the enemies; the light comes back with a flicker.
class LevelLightSwitcherModel final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(const GameplayCanvas& gameplayCanvas, const Configs& configs, Light& mainLight);
    void Update();

    bool IsLightActive() const { return _isLightActive; }
    void SetLightActive(bool isLightActive);

private:
    // Answers how lit the level is now, from 0 to 1.
    float AdvanceLight();

    Ref<const Configs> _configs;
    Ref<LightOffOverlay> _lightOverlay;
    Ref<Light> _mainLight;
    float _turnOnLightTimer = 1.f; // 0 dark, 1 lit
    bool _isLightActive = true;
};

} // namespace quietus
