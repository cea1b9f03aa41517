#include "flow/config/AbilitiesContainer.h"

#include "flow/config/FirstOfType.h"
#include "platform/content/Describe.h"
#include "platform/ui/Sprite.h"

namespace quietus {

Ref<AbilityConfig> AbilitiesContainer::GetAbilityByType(AbilityType type) const {
    const Ref<AbilityConfig>* ability = FirstOfType(_abilities, &AbilityConfig::Type, type);
    return ability ? *ability : nullptr;
}

std::vector<AbilityType> AbilitiesContainer::GetAbilityTypes() const {
    std::vector<AbilityType> types;
    for (const Ref<AbilityConfig>& ability : _abilities) {
        types.push_back(ability->Type);
    }
    return types;
}

std::span<const AbilityType> AbilitiesContainer::GetConflictingTypesForAbility(AbilityType type) const {
    const ConflictAbilityMap* entry = FirstOfType(_conflicts, &ConflictAbilityMap::Type, type);
    return entry ? entry->Conflicts : std::span<const AbilityType>();
}

void AbilityConfig::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type);
    fields("Section", Section, Within{1, 3}); // each has its colour on a card
    DESCRIBE(fields, StartLevel, ActivationType, SomeValue, Object);
    fields("Chance", Chance, kAnyAmount); // a weight: below 0, a roll can find no ability at all
    DESCRIBE(fields, Cost, Name, UIValue, AbilityIcon, UnderIcon, TextInsteadOfValue, TextOfDescription);
    fields.MayBeEmpty(Object);
    fields.MayBeEmpty(UnderIcon);
}

void AbilitiesContainer::ConflictAbilityMap::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, Conflicts);
}

void AbilitiesContainer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _abilities, _conflicts);
}

// The roll shows the face of any ability while it spins, so the catalogue holds every one.
void AbilitiesContainer::OnLoaded() {
    for (const AbilityType type : EnumValues<AbilityType>()) {
        if (type != AbilityType::None) {
            NeededOfType(_abilities, &AbilityConfig::Type, type, {*this, "abilities", "Type"});
        }
    }
}

} // namespace quietus
