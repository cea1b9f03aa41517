#pragma once

#include "platform/content/Asset.h"
#include "platform/content/Template.h"
#include "player/abilities/AbilityType.h"

#include <span>
#include <string>
#include <vector>

namespace quietus {

class Sprite;

// One ability as it is offered.
class AbilityConfig final : public Asset {
public:
    AbilityType Type = AbilityType::HealWeak;
    int Section = 0;    // the slot group of the roll, 1 to 3
    int StartLevel = 0; // the first global level at which it is offered
    quietus::ActivationType ActivationType = quietus::ActivationType::Instant;
    float SomeValue = 0.f; // its amount: health, armour, a speed factor
    Template<> Object;     // a model that it uses, such as the disguise
    float Chance = 0.f;    // its weight in the roll
    int Cost = 0;
    std::string Name;
    std::string UIValue;
    Ref<Sprite> AbilityIcon;
    Ref<Sprite> UnderIcon;
    bool TextInsteadOfValue = false;
    std::string TextOfDescription;

    void Describe(FieldVisitor& fields) override;
};

// The catalogue of abilities, and which of them are never offered together.
class AbilitiesContainer final : public Asset {
public:
    struct ConflictAbilityMap {
        AbilityType Type = AbilityType::HealWeak;
        std::vector<AbilityType> Conflicts;

        void Describe(FieldVisitor& fields);
    };

    // Null when there is none.
    Ref<AbilityConfig> GetAbilityByType(AbilityType type) const;
    std::vector<AbilityType> GetAbilityTypes() const;
    std::vector<Ref<AbilityConfig>> GetAbilities() const { return _abilities; }
    std::span<const AbilityType> GetConflictingTypesForAbility(AbilityType type) const;

    void Describe(FieldVisitor& fields) override;

protected:
    void OnLoaded() override;

private:
    std::vector<Ref<AbilityConfig>> _abilities;
    std::vector<ConflictAbilityMap> _conflicts;
};

} // namespace quietus
