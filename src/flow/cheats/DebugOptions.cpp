/*
 * Fills the options sheet beside this component, once, on creation. Each group method adds named
 * entries, and each entry pairs its name with a callback that runs only when it is chosen. Some
 * callbacks go through the shared cheats; others fetch a service from the container when they run,
 * so the sheet can be filled before a level exists.
 */
#include "flow/cheats/DebugOptions.h"

#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "economy/slots/BoxesInterlayer.h"
#include "economy/store/IStore.h"
#include "economy/store/StoreExtension.h"
#include "flow/cheats/Cheats.h"
#include "flow/progress/GameStates.h"
#include "platform/console/OptionsSheet.h"
#include "platform/content/Describe.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "services/ads/ADSManager.h"

namespace quietus {
namespace {

// Passed to each product in one call, whatever it already holds.
constexpr int kPiecesForAnySkin = 1000;
// Four hours, against the one hour that the cheat key takes off.
constexpr int kSheetMinutes = 240;

void UnlockAllSkins() {
    for (const Ref<Product>& product : StoreExtension::SkinStore().Products()) {
        product->AddPuzzles(kPiecesForAnySkin);
    }
}

// An ability is given to the level's player, so there has to be a level.
void GiveAbility(AbilityType type) {
    // The enemies' controller stands for a running level here: when the container has none, no
    // ability is given.
    if (DIContainer::AsSingle<EnemiesController>()) {
        DIContainer::AsSingle<AbilitiesSystem>()->AddNewAbility(type);
    }
}

void TryOpenBox(BoxType type) {
    DIContainer::AsSingle<BoxesInterlayer>()->OpenBox(type, /*isShowIcons=*/true);
}

} // namespace

void DebugOptions::Describe(FieldVisitor& fields) {
    // `OnCreate` dereferences the sheet without a check, so it has to be declared as needed.
    fields.Needs<OptionsSheet>();
}

void DebugOptions::OnCreate() {
    OptionsSheet& sheet = *GetComponent<OptionsSheet>();
    // The methods share one signature, so pointers to them fit one list. Groups are added in its
    // order, and a space follows each, the last included.
    for (const auto addGroup : {&DebugOptions::AddWealth, &DebugOptions::AddAbilities, &DebugOptions::AddProgress,
                                &DebugOptions::AddBoxes, &DebugOptions::AddThrowables, &DebugOptions::AddSwitches}) {
        (this->*addGroup)(sheet);
        sheet.AddSpace();
    }
}

void DebugOptions::AddWealth(OptionsSheet& sheet) {
    sheet.Add("Add100Money", {this, [] { Cheats::AddCurrency(CurrencyType::Money, 100); }});
    sheet.Add("Add10Cards", {this, [] { Cheats::AddCurrency(CurrencyType::Cards, 10); }});
    sheet.Add("Add100Diamonds", {this, [] { Cheats::AddCurrency(CurrencyType::Diamonds, 100); }});
    sheet.Add("UnlockAllSkins", {this, UnlockAllSkins});
}

void DebugOptions::AddAbilities(OptionsSheet& sheet) {
    using enum AbilityType;
    // The name is only the label; the type decides what is given, as with "Spy", which gives
    // `EnemyDisguise`.
    const std::pair<const char*, AbilityType> abilities[] = {
        {"AddArmor", Armor},
        {"AutomaticBalloonsLiquidation", AutomaticBalloonsLiquidation},
        {"CarryingEnemiesOnBack", CarryingEnemiesOnBack},
        {"Spy", EnemyDisguise},
        {"GrassHide", GrassHide},
        {"HealStrong", HealStrong},
        {"HealWeak", HealWeak},
        {"Invisibility", Invisibility},
        {"Revive", Revive},
        {"Speedup", Speedup},
    };
    for (const auto& [name, type] : abilities) {
        // `bind_front` copies the type into the callback, which outlives this array.
        sheet.Add(name, {this, std::bind_front(GiveAbility, type)});
    }
}

void DebugOptions::AddProgress(OptionsSheet& sheet) {
    sheet.Add("Restart", {this, Cheats::Revive});
    sheet.Add("PreviousLevel", {this, [] { Cheats::MoveLevels(-1); }});
    sheet.Add("NextLevel", {this, [] { Cheats::MoveLevels(1); }});
    sheet.Add("WinCurrentLevel", {this, Cheats::WinLevel});
}

void DebugOptions::AddBoxes(OptionsSheet& sheet) {
    sheet.Add("AddBoxSmall", {this, [] { Cheats::AddBox(BoxType::BoxSlotSmall); }});
    sheet.Add("AddBoxNinja", {this, [] { Cheats::AddBox(BoxType::BoxNinja); }});
    sheet.Add("ReduceSmallBoxTimer", {this, [] { Cheats::ReduceBoxTimer(BoxType::BoxSlotSmall, kSheetMinutes); }});
    sheet.Add("ReduceNinjaBoxTimer", {this, [] { Cheats::ReduceBoxTimer(BoxType::BoxNinja, kSheetMinutes); }});
    sheet.Add("TryOpenSmallBox", {this, [] { TryOpenBox(BoxType::BoxSlotSmall); }});
    // The big box of this label is `BoxNinja`, the one that "AddBoxNinja" adds.
    sheet.Add("TryOpenBigBox", {this, [] { TryOpenBox(BoxType::BoxNinja); }});
}

void DebugOptions::AddThrowables(OptionsSheet& sheet) {
    const auto add = [&](const char* name, ThrowableTypes type) {
        // `type` is captured by value because the entry is chosen after `add` has returned.
        sheet.Add(name, {this, [type] { DIContainer::AsSingle<ThrowablesInterlayer>()->AddThrowables(type, 1); }});
    };
    add("AddBombs", ThrowableTypes::Bomb);
    add("AddBottles", ThrowableTypes::Bottle);
    add("AddGasToxic", ThrowableTypes::ToxicGas);
    add("AddSmoke", ThrowableTypes::Smoke);
}

void DebugOptions::AddSwitches(OptionsSheet& sheet) {
    sheet.Add("SwitchGameSpeed", {this, Cheats::SwitchGameSpeed});
    sheet.Add("SwitchAds", {this, apps::ADSManager::SwitchAds});
    // Sets the flag rather than flipping it, so choosing it twice leaves rewards free.
    sheet.Add("SetFreeRewards", {this, [] { GameStates::Get().IsRewardsFree = true; }});
}

} // namespace quietus
