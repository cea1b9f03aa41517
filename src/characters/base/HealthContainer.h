#pragma once

#include "flow/config/DamageTypes.h"
#include "platform/object/Ref.h"

#include <vector>

namespace quietus {

class AbstractHealthbar;

// A character's health and armour. Armour takes a hit first, and only the rest reaches health. The bar is optional, and
// is shown at every change.
class HealthContainer {
public:
    HealthContainer(Ref<AbstractHealthbar> healthBar, float defaultHealth, float currentHealth,
                    float defaultArmor = 0.f, float currentArmor = 0.f, std::vector<DamageTypes> ignoreDamageMap = {});

    // True when the hit killed; it is then for the owner to die.
    bool TakeDamage(float damage, DamageTypes damageType);
    void Heal(float value);
    void AddArmor(float armor);

    // 0..1.
    float GetCurrentHealthPercentage() const;
    float GetMaxHealth() const { return _defaultHealth; }
    float GetCurrentHealthAbsolute() const { return _currentHealth; }
    float GetCurrentArmorAbsolute() const { return _currentArmor; }
    // Leaves armour out of account.
    bool IsLastHit(float damage) const { return damage >= _currentHealth; }
    bool IsIgnoreDamage(DamageTypes damageType) const;

private:
    void Show() const;

    std::vector<DamageTypes> _ignoreDamageMap;
    Ref<AbstractHealthbar> _healthBar;
    float _defaultHealth;
    float _currentHealth;
    float _defaultArmor;
    float _currentArmor;
};

} // namespace quietus
