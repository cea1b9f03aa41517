#pragma once

#include "core/container/IDependency.h"
#include "platform/object/Ref.h"
#include "player/abilities/AbilityType.h"

#include <array>
#include <span>
#include <vector>

namespace quietus {

class AbilitiesContainer;
class AbilityConfig;
class Configs;

// The abilities on offer before a level, and those that the player owns. It also keeps the health, armour and revives
// that are carried from level to level; a mission's first level wipes the slate.
class AbilitiesSystem final : public Object, public IDependency {
public:
    // How many of the three offers are heals, for a share of health below the bound.
    struct PlayerHealsMap {
        float PlayerHealth;
        int BigHeal;
        int SmallHeal;
    };

    void Inject() override;
    void Init(const AbilitiesContainer& abilities, const Configs& configs);

    // Applies the ability, and saves.
    void AddNewAbility(AbilityType type);
    void ProcessNewAbility(AbilityType type);
    // Spends a revive, if there is one.
    bool TryRevive();

    bool HasAbility(AbilityType type) const;
    // Null unless it is owned.
    Ref<AbilityConfig> GetAbilityByType(AbilityType type) const;
    // The catalogue's entry, owned or not.
    Ref<AbilityConfig> GetAbilityInGlobalByType(AbilityType type) const;
    std::vector<AbilityType> GetCurrentTypes() const;
    std::span<const AbilityType> GetConflictingTypesForAbility(AbilityType type) const;

    // The three offers. The worse the player's wounds, the more of them are heals.
    std::array<AbilityType, 3> GenerateAbilitites() const;
    // Null when the section has nothing else to offer on this level.
    Ref<AbilityConfig> GetRandomAbilityOfSection(int section, std::span<const AbilityType> exceptions) const;
    // Null at full health.
    static const PlayerHealsMap* GetHealsMapByPlayerHealth(float health);

    void SaveAbilities() const;
    void RestoreAbilities();
    void CleanupAbilities();
    // Lets this level make its offer again.
    void ResetLastLevel() const;

    // Health is saved as a percentage. Both read as -1 when nothing is saved.
    void SavePlayerHealth(float health) const;
    void SavePlayerArmor(float armor) const;
    void ResetPlayerHealth() const;
    float GetPlayerHealth() const;
    float GetPlayerArmor() const;

    bool IsCurrentLevelIsFirstLevelOfMission() const;
    bool IsShowAbliltyPanelLevel() const;
    // On a mission's last two levels, to a player who arrives badly hurt.
    bool IsProposeHealToPlayer() const;

private:
    static void HealAbilityPressed(const AbilityConfig& ability);
    static void ArmorAbilityPressed(const AbilityConfig& ability);
    static void SpeedupAbilityPressed();
    void ReviveAbilityPressed() { ++_revivesAmount; }
    void Exclude(AbilityType type, std::vector<AbilityType>& exclusions) const;
    AbilityType DrawOffer(int section, std::span<const AbilityType> exclusions) const;

    Ref<const AbilitiesContainer> _abilititesContainer;
    Ref<const Configs> _configs;
    std::vector<Ref<AbilityConfig>> _currentAbilityConfigs;
    int _revivesAmount = 0;
};

} // namespace quietus
