#pragma once

#include "core/container/IDependency.h"
#include "platform/object/Ref.h"

namespace quietus {

class Configs;
class EnemiesController;
class PanelPlay;

// A moment of grace: while the player drags a body close to an enemy's view, all calm enemies slow down. The time scale
// is left alone; characters apply the multiplier to themselves.
class SlowmoHelperController final : public Object, public IDependency {
public:
    // 1 is normal speed.
    static float CurrentSlowmoMultiplier();

    void Inject() override;
    void Init(const Configs& configs, EnemiesController& enemiesController);
    void Update();
    void SetSlowmo(bool value);

private:
    Ref<const Configs> _configs;
    Ref<EnemiesController> _enemiesController;
    Ref<PanelPlay> _panelPlay;
    bool _isCurrentlySlowmo = false;
};

} // namespace quietus
