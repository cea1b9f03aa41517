/*
 * Keeps the abilities the player has gathered, applies them when chosen, and draws the three
 * offered next. Owned abilities and the count of revives live in memory and are mirrored in
 * Preferences, which also hold the health and armour carried between levels. AddNewAbility applies
 * a choice and then saves; RestoreAbilities reads the owned ones back after Init has supplied the
 * container. The player is reached through EnemiesController, so applying, saving and drawing need
 * a level with a player in it.
 */
#include "player/abilities/AbilitiesSystem.h"

#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "core/random/IntelligentRandom.h"
#include "flow/config/AbilitiesContainer.h"
#include "flow/config/Configs.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ILevelsGroup.h"
#include "flow/progress/MissionData.h"
#include "flow/progress/PrefsContainer.h"
#include "platform/object/EnumNames.h"
#include "platform/storage/Preferences.h"
#include "player/PlayerContainer.h"

#include <algorithm>

namespace quietus {
namespace {

// The rows must stay in ascending order of health, because GetHealsMapByPlayerHealth searches them
// by bisection.
constexpr std::array<AbilitiesSystem::PlayerHealsMap, 5> kHealsByHealth{{
    {0.3f, 2, 0},
    {0.5f, 1, 1},
    {0.6f, 1, 0},
    {0.7f, 0, 2},
    {1.f, 0, 1},
}};
// The section that each slot draws from when no heal is needed. Section 3 comes twice, so a drawn
// ability has to be excluded before the next draw.
constexpr std::array kSectionsAtFullHealth{3, 2, 3};
constexpr int kLevelsWithHealOffer = 2;
constexpr int kMostStoredRevives = 1000;

PlayerContainer& LevelPlayer() {
    return *DIContainer::AsSingle<EnemiesController>()->GetPlayer().As<PlayerContainer>();
}

const ILevelsData& LevelProgress() {
    return *DIContainer::AsSingle<ILevelsData>();
}

std::string OwnershipKey(AbilityType type) {
    return EnumName(type) + PrefsContainer::CYCLE_TIME_ABILITY;
}

// Turns 0 into -1, which callers take as nothing saved: PlayerContainer then starts at full
// health, and no heal is proposed.
float StoredOrNone(const char* key) {
    const float value = Preferences::GetFloat(key);
    return value != 0.f ? value : -1.f;
}

} // namespace

void AbilitiesSystem::Inject() {
    DIContainer::RegisterAsSingle<AbilitiesSystem>(this);
}

void AbilitiesSystem::Init(const AbilitiesContainer& abilities, const Configs& configs) {
    _abilititesContainer = abilities;
    _configs = configs;
    // Owned abilities are forgotten here, so RestoreAbilities has to come afterwards.
    _currentAbilityConfigs.clear();
}

void AbilitiesSystem::AddNewAbility(AbilityType type) {
    // The effect comes before the saving, so that a heal or new armour is already in the figures
    // that get stored.
    ProcessNewAbility(type);
    SaveAbilities();
}

void AbilitiesSystem::ProcessNewAbility(AbilityType type) {
    const Ref<AbilityConfig> ability = GetAbilityInGlobalByType(type);
    if (!ability) {
        return;
    }
    // Only abilities that last to the end of the cycle are remembered as owned. The others act
    // once, below, and leave no entry.
    if (ability->ActivationType == ActivationType::ToEndOfCycle) {
        _currentAbilityConfigs.push_back(ability);
    }
    switch (type) {
    case AbilityType::HealWeak:
    case AbilityType::HealStrong: HealAbilityPressed(*ability); break;
    case AbilityType::Armor: ArmorAbilityPressed(*ability); break;
    case AbilityType::Revive: ReviveAbilityPressed(); break;
    case AbilityType::Speedup: SpeedupAbilityPressed(); break;
    default: break; // the others work by being owned
    }
}

void AbilitiesSystem::HealAbilityPressed(const AbilityConfig& ability) {
    LevelPlayer().Heal(ability.SomeValue);
}

void AbilitiesSystem::ArmorAbilityPressed(const AbilityConfig& ability) {
    LevelPlayer().AddArmor(ability.SomeValue);
}

void AbilitiesSystem::SpeedupAbilityPressed() {
    LevelPlayer().SetSpeedup();
}

bool AbilitiesSystem::TryRevive() {
    if (_revivesAmount <= 0) {
        return false;
    }
    --_revivesAmount;
    return true;
}

bool AbilitiesSystem::HasAbility(AbilityType type) const {
    return static_cast<bool>(GetAbilityByType(type));
}

// Null when the ability isn't owned; HasAbility rests on that.
Ref<AbilityConfig> AbilitiesSystem::GetAbilityByType(AbilityType type) const {
    const auto found = std::ranges::find(_currentAbilityConfigs, type, &AbilityConfig::Type);
    return found != _currentAbilityConfigs.end() ? *found : nullptr;
}

Ref<AbilityConfig> AbilitiesSystem::GetAbilityInGlobalByType(AbilityType type) const {
    return _abilititesContainer->GetAbilityByType(type);
}

std::vector<AbilityType> AbilitiesSystem::GetCurrentTypes() const {
    std::vector<AbilityType> types;
    std::ranges::transform(_currentAbilityConfigs, std::back_inserter(types), &AbilityConfig::Type);
    return types;
}

std::span<const AbilityType> AbilitiesSystem::GetConflictingTypesForAbility(AbilityType type) const {
    return _abilititesContainer->GetConflictingTypesForAbility(type);
}

// Heals fill the first slots according to the player's health, strong ones before weak ones, and
// draws fill the rest. At a health of 0.25 the first row applies: it holds two heals, and the
// third slot draws from section 3. At full health there is no row, and all three slots are drawn.
std::array<AbilityType, 3> AbilitiesSystem::GenerateAbilitites() const {
    std::vector<AbilityType> exclusions;
    for (const AbilityType owned : GetCurrentTypes()) {
        Exclude(owned, exclusions);
    }
    const PlayerHealsMap* heals = GetHealsMapByPlayerHealth(LevelPlayer().GetCurrentHealthPercentage());

    std::array<AbilityType, 3> offers{};
    for (int slot = 0; slot < std::ssize(offers); ++slot) {
        if (!heals) {
            offers[slot] = DrawOffer(kSectionsAtFullHealth[slot], exclusions);
            Exclude(offers[slot], exclusions);
        } else if (slot < heals->BigHeal + heals->SmallHeal) {
            offers[slot] = slot < heals->BigHeal ? AbilityType::HealStrong : AbilityType::HealWeak;
        } else {
            offers[slot] = DrawOffer(slot + 1, exclusions);
        }
    }
    return offers;
}

// A type may end up in the list twice, which does no harm, as the list is only searched.
void AbilitiesSystem::Exclude(AbilityType type, std::vector<AbilityType>& exclusions) const {
    exclusions.push_back(type);
    std::ranges::copy(GetConflictingTypesForAbility(type), std::back_inserter(exclusions));
}

// Armour is always of use, so it stands in when a section has run dry.
AbilityType AbilitiesSystem::DrawOffer(int section, std::span<const AbilityType> exclusions) const {
    const Ref<AbilityConfig> drawn = GetRandomAbilityOfSection(section, exclusions);
    return drawn ? drawn->Type : AbilityType::Armor;
}

Ref<AbilityConfig> AbilitiesSystem::GetRandomAbilityOfSection(int section,
                                                              std::span<const AbilityType> exceptions) const {
    std::vector<Ref<AbilityConfig>> candidates = _abilititesContainer->GetAbilities();
    // Drops abilities from other sections, those that open at a later level, and those excluded.
    std::erase_if(candidates, [&](const Ref<AbilityConfig>& ability) {
        return ability->Section != section || ability->StartLevel > LevelProgress().GlobalLevelID() ||
               std::ranges::find(exceptions, ability->Type) != exceptions.end();
    });
    if (candidates.empty()) {
        return nullptr;
    }
    std::vector<DataRandom> weights;
    for (const Ref<AbilityConfig>& ability : candidates) {
        // The added 1 keeps an ability with a chance of 0 in the draw: it weighs 1, against 26 for
        // a chance of 0.25. Each entry's number is its index in candidates, so both lists must
        // keep the same order.
        weights.push_back({static_cast<int>(weights.size()), 1.f + ability->Chance * 100.f});
    }
    return candidates.at(IntelligentRandom::CustomRandomWithFloatingRange(weights));
}

// Takes a fraction and finds the first row whose limit lies above it. The limits themselves are
// excluded: 0.3 falls into the 0.5 row, and 1 finds none, so the result is null.
const AbilitiesSystem::PlayerHealsMap* AbilitiesSystem::GetHealsMapByPlayerHealth(float health) {
    const auto row = std::ranges::upper_bound(kHealsByHealth, health, {}, &PlayerHealsMap::PlayerHealth);
    return row != kHealsByHealth.end() ? &*row : nullptr;
}

void AbilitiesSystem::SaveAbilities() const {
    // Stored as a percentage, so a fraction of 0.45 becomes 45. PlayerContainer divides by 100
    // when it reads it back.
    SavePlayerHealth(LevelPlayer().GetCurrentHealthPercentage() * 100.f);
    SavePlayerArmor(LevelPlayer().GetCurrentArmor());
    Preferences::SetInt(PrefsContainer::REVIVES_AMOUNT, _revivesAmount);
    for (const AbilityType owned : GetCurrentTypes()) {
        Preferences::SetInt(OwnershipKey(owned), 1);
    }
    // Marks this level's choice as made, which keeps IsShowAbliltyPanelLevel false until a later
    // level.
    Preferences::SetInt(PrefsContainer::LAST_LEVEL_OF_ABILITY, LevelProgress().GlobalLevelID());
}

void AbilitiesSystem::RestoreAbilities() {
    _revivesAmount = std::clamp(Preferences::GetInt(PrefsContainer::REVIVES_AMOUNT), 0, kMostStoredRevives);
    for (const AbilityType type : _abilititesContainer->GetAbilityTypes()) {
        // The check for ownership keeps a second call from adding the same ability twice. No
        // effect is run here, so nothing heals or adds armour again.
        if (Preferences::GetInt(OwnershipKey(type)) != 0 && !HasAbility(type)) {
            _currentAbilityConfigs.push_back(GetAbilityInGlobalByType(type));
        }
    }
}

// Clears the flags of all types in the container, not just the owned ones, so none can come back
// from storage. The saved health and armour are left alone.
void AbilitiesSystem::CleanupAbilities() {
    _revivesAmount = 0;
    _currentAbilityConfigs.clear();
    Preferences::SetInt(PrefsContainer::REVIVES_AMOUNT, 0);
    for (const AbilityType type : _abilititesContainer->GetAbilityTypes()) {
        Preferences::SetInt(OwnershipKey(type), 0);
    }
}

// Undoes the mark that SaveAbilities leaves: on level 7 it stores 6, and the panel may show again,
// as 6 is below 7.
void AbilitiesSystem::ResetLastLevel() const {
    Preferences::SetInt(PrefsContainer::LAST_LEVEL_OF_ABILITY, LevelProgress().GlobalLevelID() - 1);
}

void AbilitiesSystem::SavePlayerHealth(float health) const {
    Preferences::SetFloat(PrefsContainer::PLAYER_HEALTH, health);
}

void AbilitiesSystem::SavePlayerArmor(float armor) const {
    Preferences::SetFloat(PrefsContainer::PLAYER_ARMOR, armor);
}

void AbilitiesSystem::ResetPlayerHealth() const {
    Preferences::DeleteKey(PrefsContainer::PLAYER_HEALTH);
}

float AbilitiesSystem::GetPlayerHealth() const {
    return StoredOrNone(PrefsContainer::PLAYER_HEALTH);
}

float AbilitiesSystem::GetPlayerArmor() const {
    return StoredOrNone(PrefsContainer::PLAYER_ARMOR);
}

bool AbilitiesSystem::IsCurrentLevelIsFirstLevelOfMission() const {
    return LevelProgress().MissionLevelID() == 0;
}

bool AbilitiesSystem::IsShowAbliltyPanelLevel() const {
    return Preferences::GetInt(PrefsContainer::LAST_LEVEL_OF_ABILITY) < LevelProgress().GlobalLevelID() &&
           CurrentLevelDefinition().IsAbilityLevel();
}

// The levels left include the current one, as the mission's levels count from 0. In a mission of
// five, level 3 leaves 2 and qualifies, while level 2 leaves 3 and doesn't. The health is the
// saved one, not the live one, and without any there is no offer.
bool AbilitiesSystem::IsProposeHealToPlayer() const {
    const ILevelsData& levels = LevelProgress();
    const int levelsLeft =
        DIContainer::AsSingle<ILevelsGroup>()->GetLevelsInMissionAmount(levels.MissionID()) - levels.MissionLevelID();
    const float health = GetPlayerHealth();
    return levelsLeft <= kLevelsWithHealOffer && !CurrentLevelDefinition().IsBonusLevel() && health > 0.f &&
           health / 100.f <= _configs->PlayerSettings.PlayerHealthPercentageToProposeHeal;
}

} // namespace quietus
