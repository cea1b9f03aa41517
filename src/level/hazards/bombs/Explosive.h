#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Configs;
class EnemiesController;
class PrefabsContainer;

// What the level's bombs and mines share: a disc on the floor that shows their reach, and a blast that hurts everyone
// inside it.
class Explosive : public Component {
public:
    void Describe(FieldVisitor& fields) override;

protected:
    void Connect(const Configs& configs, const PrefabsContainer& prefabs, EnemiesController& enemiesController);
    void LayRangeOnFloor() const;
    // Destroys the node. `effectHeight` is measured from it.
    void BlowUp(std::string reason, float effectHeight) const;

    Ref<Node> _explosionRange; // one unit in radius
    Ref<EnemiesController> _enemiesController;
    Ref<const Configs> _configs;
    float _explosionRadius = 0.f;

private:
    Ref<const PrefabsContainer> _prefabs;
};

} // namespace quietus
