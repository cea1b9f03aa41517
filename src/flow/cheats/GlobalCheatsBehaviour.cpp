/*
 * Offers the cheats shared by both scenes as keys and as console commands. Creation removes the
 * node outside developer runs; otherwise it takes the key setting and calls the virtual
 * `AddCommands`, so that a subclass can add its own. Each frame then reads the keys through the
 * virtual `ReadShortcuts` while they are enabled. Helpers turn console words into enum values,
 * with a default for unknown words.
 */
#include "flow/cheats/GlobalCheatsBehaviour.h"

#include "core/container/DIContainer.h"
#include "economy/store/SkinStatsInterlayer.h"
#include "flow/cheats/Cheats.h"
#include "platform/app/Application.h"
#include "platform/console/Console.h"
#include "platform/content/Describe.h"
#include "platform/input/Input.h"
#include "services/ads/ADSManager.h"
#include "ui/screens/canvases/CanvasesInterlayer.h"

namespace quietus {
namespace {

constexpr int kKeyMoney = 1000;
constexpr int kKeyDiamonds = 10;
constexpr int kKeyCards = 1000;
constexpr int kKeyMinutes = 60;

// Nothing for "Help", which lists the words instead.
std::optional<BoxType> BoxOfWord(const std::string& word) {
    if (word == "Help") {
        Log::Info("SlotSmall, Ninja");
        return std::nullopt;
    }
    // Any word but "Ninja" means the small slot, so a misspelt or lower-case "ninja" does too.
    return word == "Ninja" ? BoxType::BoxNinja : BoxType::BoxSlotSmall;
}

template <class E>
E OneOfOr(const std::string& word, std::initializer_list<E> known, E fallback) {
    // Matches the word against the enum names: with the list in `AddResource`, "Cards" gives
    // `Cards`, while "Gold" matches none and gives the fallback, `Money`.
    const auto found = std::ranges::find(known, word, EnumName<E>);
    return found != known.end() ? *found : fallback;
}

} // namespace

void CheatSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _usingCheatShortcuts);
}

void GlobalCheatsBehaviour::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _settings);
    // With no settings asset, `OnCreate` skips `Init` and the keys stay on.
    fields.MayBeEmpty(_settings);
}

void GlobalCheatsBehaviour::OnCreate() {
    if (!Application::Options().developer) {
        // The node takes this component with it, so no member may be touched afterwards.
        GetNode().DestroyNow();
        return;
    }
    if (_settings) {
        Init(_settings->UsingCheatShortcuts());
    }
    AddCommands();
}

void GlobalCheatsBehaviour::OnFrame() {
    // Letters typed into a text field would otherwise set off cheats.
    if (_isUsingShortcuts && !Input::IsTextEntry()) {
        ReadShortcuts();
    }
}

void GlobalCheatsBehaviour::ReadShortcuts() {
    const bool shift = Input::KeyHeld(Key::LeftShift);
    const BoxType box = shift ? BoxType::BoxNinja : BoxType::BoxSlotSmall;
    if (Input::KeyPressed(Key::Space)) {
        Cheats::SwitchGameSpeed();
    }
    if (Input::KeyPressed(Key::M)) {
        // M alone gives 1000 money, with left Shift 10 diamonds, and with left Shift and left Alt
        // those 10 diamonds plus 1000 cards.
        Cheats::AddCurrency(shift ? CurrencyType::Diamonds : CurrencyType::Money, shift ? kKeyDiamonds : kKeyMoney);
        if (shift && Input::KeyHeld(Key::LeftAlt)) {
            Cheats::AddCurrency(CurrencyType::Cards, kKeyCards);
        }
    }
    if (Input::KeyPressed(Key::K)) {
        Cheats::AddBox(box);
    }
    if (Input::KeyPressed(Key::U)) {
        DeactivateUI();
    }
    if (Input::KeyPressed(Key::L)) {
        Cheats::ReduceBoxTimer(box, kKeyMinutes);
    }
    if (shift && Input::KeyPressed(Key::B)) {
        apps::ADSManager::SwitchAds();
    }
}

void GlobalCheatsBehaviour::AddCommands() {
    // The type arguments follow the handler's parameters in order.
    Console::Add<int>("AddAllResources amount", {this, AddAllResources});
    Console::Add<std::string, int>("AddResource resourceType amount", {this, AddResource});
    Console::Add<std::string, int>("AddPuzzles character amount", {this, AddPuzzles});
    Console::Add<std::string>("AddBox boxType", {this, AddBox});
    Console::Add<std::string, int>("ReduceBoxTimer boxType minutes", {this, ReduceBoxTimer});
    Console::Add("SwitchAds", {this, apps::ADSManager::SwitchAds});
    Console::Add("DeactivateUI", {this, DeactivateUI});
}

void GlobalCheatsBehaviour::AddAllResources(int amount) {
    // `Likes` is not among these; it can be added by name with `AddResource`.
    for (const CurrencyType type : {CurrencyType::Cards, CurrencyType::Money, CurrencyType::Diamonds}) {
        Cheats::AddCurrency(type, amount);
    }
}

void GlobalCheatsBehaviour::AddResource(const std::string& resourceType, int amount) {
    if (resourceType == "Help") {
        Log::Info("Cards, Money, Diamonds, Likes");
        return;
    }
    using enum CurrencyType;
    // `Money` needs no place in the list, being the fallback.
    Cheats::AddCurrency(OneOfOr(resourceType, {Cards, Diamonds, Likes}, Money), amount);
}

void GlobalCheatsBehaviour::AddPuzzles(const std::string& character, int amount) {
    using enum UpgradableType;
    // `Agent` is what any unlisted name gives.
    DIContainer::AsSingle<SkinStatsInterlayer>()->AddPuzzlesToSkin(
        OneOfOr(character, {Sablin, Quickel, Strongman, Mortvane}, Agent), amount);
}

void GlobalCheatsBehaviour::AddBox(const std::string& boxType) {
    if (const std::optional<BoxType> box = BoxOfWord(boxType)) {
        Cheats::AddBox(*box);
    }
}

void GlobalCheatsBehaviour::ReduceBoxTimer(const std::string& boxType, int amount) {
    if (const std::optional<BoxType> box = BoxOfWord(boxType)) {
        Cheats::ReduceBoxTimer(*box, amount);
    }
}

void GlobalCheatsBehaviour::DeactivateUI() {
    CanvasesInterlayer::Instance().TotalUIDeactivation();
}

} // namespace quietus
