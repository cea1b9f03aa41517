/*
 * Shows the number of live enemies, and swaps it for a tick at zero. Init takes the first count
 * itself, and from then on the controller's signal drives the text.
 */
#include "ui/screens/hud/TasksPanel.h"

#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "platform/content/Describe.h"
#include "platform/ui/Text.h"

namespace quietus {

void TasksPanel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _counter, _completedIcon);
}

void TasksPanel::Init() {
    _enemiesController = DIContainer::AsSingle<EnemiesController>();
    // Disconnecting first keeps a repeated Init from subscribing twice.
    _enemiesController->OnEnemyAmountChanged.Disconnect(this);
    _enemiesController->OnEnemyAmountChanged.Connect(this, &TasksPanel::ChangeEnemiesCounterText);
    // This has to come before the first count, because CheckCompleted only ever turns the tick on.
    SetCompleted(false);
    ChangeEnemiesCounterText(static_cast<int>(_enemiesController->LiveEnemies().size()));
}

void TasksPanel::ChangeEnemiesCounterText(int amount) {
    _counter->SetText(std::to_string(amount));
    CheckCompleted(amount);
}

void TasksPanel::CheckCompleted(int enemiesLeft) {
    if (enemiesLeft == 0) {
        SetCompleted(true);
    }
}

void TasksPanel::SetCompleted(bool value) {
    _completedIcon->SetActive(value);
    _counter->GetNode().SetActive(!value);
}

} // namespace quietus
