/*
 * Holds health and armour, and sends their shares to the bar through Show. A killing hit is only
 * reported: TakeDamage returns true, and the owner has to carry out the death.
 */
#include "characters/base/HealthContainer.h"

#include "characters/bars/AbstractHealthbar.h"

#include <algorithm>

namespace quietus {

namespace {

// A maximum of zero gives 0, which is what a character without armour shows.
float ShareOf(float value, float maximum) {
    return maximum > 0.f ? value / maximum : 0.f;
}

} // namespace

HealthContainer::HealthContainer(Ref<AbstractHealthbar> healthBar, float defaultHealth, float currentHealth,
                                 float defaultArmor, float currentArmor, std::vector<DamageTypes> ignoreDamageMap)
    : _ignoreDamageMap(std::move(ignoreDamageMap)),
      _healthBar(std::move(healthBar)),
      _defaultHealth(defaultHealth),
      _currentHealth(currentHealth),
      _defaultArmor(defaultArmor),
      _currentArmor(currentArmor) {
    Show();
}

bool HealthContainer::TakeDamage(float damage, DamageTypes damageType) {
    if (IsIgnoreDamage(damageType)) {
        return false;
    }
    // With 30 armour, a hit of 50 loses 30 to it and takes 20 from health.
    const float absorbed = std::min(_currentArmor, damage);
    _currentArmor -= absorbed;
    _currentHealth -= damage - absorbed;
    // A killing hit returns before Show, so the bar keeps its last fill.
    if (_currentHealth <= 0.f) {
        return true;
    }
    Show();
    return false;
}

void HealthContainer::Heal(float value) {
    _currentHealth = std::clamp(_currentHealth + value, 0.f, _defaultHealth);
    Show();
}

// The default armour is the ceiling, so with a default of 0 nothing is gained.
void HealthContainer::AddArmor(float armor) {
    _currentArmor = std::clamp(_currentArmor + armor, 0.f, _defaultArmor);
    Show();
}

float HealthContainer::GetCurrentHealthPercentage() const {
    return ShareOf(_currentHealth, _defaultHealth);
}

bool HealthContainer::IsIgnoreDamage(DamageTypes damageType) const {
    return std::ranges::find(_ignoreDamageMap, damageType) != _ignoreDamageMap.end();
}

void HealthContainer::Show() const {
    if (_healthBar) {
        _healthBar->SetHealthFill(GetCurrentHealthPercentage());
        _healthBar->SetArmorFill(ShareOf(_currentArmor, _defaultArmor));
        _healthBar->Activate();
    }
}

} // namespace quietus
