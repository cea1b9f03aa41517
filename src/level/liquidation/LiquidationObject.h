#pragma once

#include "level/liquidation/LiquidationType.h"
#include "platform/object/Component.h"

namespace quietus {

class EnemiesController;

// A place in the level where a body is disposed of for good.
class LiquidationObject : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(EnemiesController& enemiesController);

protected:
    explicit LiquidationObject(LiquidationType type) : _type(type) {}

    LiquidationType _type;
    Ref<EnemiesController> _enemiesController;
};

} // namespace quietus
