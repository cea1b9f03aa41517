#pragma once

#include "platform/object/Component.h"

namespace quietus {

class EnemiesController;
class Text;

// How many enemies are left, and a tick once there are none.
class TasksPanel final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init();
    void ChangeEnemiesCounterText(int amount);
    void CheckCompleted(int enemiesLeft);
    void SetCompleted(bool value);

private:
    Ref<Text> _counter;
    Ref<Node> _completedIcon;

    Ref<EnemiesController> _enemiesController;
};

} // namespace quietus
