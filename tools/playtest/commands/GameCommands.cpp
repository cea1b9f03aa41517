/*
 * Describes the running game as one JSON object, and adds a few commands that alter the game or
 * wait for a panel. Everything is gathered afresh on each request, from the container and the
 * scenes. The level, the player, the camera and the wallets may each be missing, and then come out
 * as null or empty, so that the state can be asked for outside a level too.
 */
#include "characters/enemies/base/HostileCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "core/states/UpdateStateMachine.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/gameplay/GameManager.h"
#include "flow/progress/ILevelsData.h"
#include "platform/content/Json.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Scenes.h"
#include "platform/object/TypeName.h"
#include "platform/render/Camera.h"
#include "player/PlayerContainer.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/states/PlayerStateMachine.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "playtest/Playtest.h"
#include "ui/screens/panels/IPanel.h"

namespace quietus {
namespace {

Json PointJson(const Vec3& point) {
    return Json::MakeArray({Playtest::Rounded(point.x), Playtest::Rounded(point.y), Playtest::Rounded(point.z)});
}

// These are names of concrete classes, since `typeid` on a reference to a polymorphic object gives
// its dynamic type, not `IPanel`. `until panel` compares against this same list, so its CLASS must
// be spelled as `state` prints it.
Json::Array VisiblePanels() {
    Json::Array names;
    for (const Ref<IPanel>& panel : Scenes::FindAll<IPanel>()) {
        if (const IPanel& shown = *panel; shown.IsVisible()) {
            names.emplace_back(TypeName(typeid(shown)));
        }
    }
    return names;
}

// The order of the checks matters: a finished level is won or lost even though it was also
// started, and a refusal hides whether it was started.
const char* LevelStatusName() {
    // `Status` is asked only while a manager is registered. Without one, a default status goes
    // through the same checks.
    const LevelStatus status = DIContainer::AsSingle<GameManager>() ? GameManager::Status() : LevelStatus();
    if (status.IsFinished()) {
        return status.isCompleted ? "won" : "lost";
    }
    if (!status.refusal.empty()) {
        return "refused";
    }
    return status.isStarted ? "playing" : "ready";
}

Json LevelJson() {
    const Ref<ILevelsData> progress = DIContainer::AsSingle<ILevelsData>();
    // No progress service means no level to describe, which is reported as null and not as an
    // error.
    if (!progress) {
        return nullptr;
    }
    return Json::MakeObject({{"global", progress->GlobalLevelID()},
                             {"mission", progress->MissionID()},
                             {"index", progress->MissionLevelID()},
                             {"status", LevelStatusName()}});
}

Json PlayerJson() {
    // The player is reached through the enemies' controller, so the answer is null when either of
    // the two is missing.
    const Ref<EnemiesController> enemies = DIContainer::AsSingle<EnemiesController>();
    const Ref<AbstractCharacter> player = enemies ? enemies->GetPlayer() : nullptr;
    if (!player) {
        return nullptr;
    }
    return Json::MakeObject({{"position", PointJson(player->Position())},
                             {"health", Playtest::Rounded(player->GetCurrentHealth())},
                             {"state", player.As<PlayerContainer>()->States().ActiveStateName()},
                             {"hidden", player->IsHide()}});
}

Json EnemyJson(const HostileCharacter& enemy) {
    // The state machine is asked only once the enemy is initialized; until then the state is an
    // empty string. Killed enemies are not filtered out here, but marked by `killed`.
    return Json::MakeObject({{"name", enemy.GetNode().Name()},
                             {"kind", TypeName(typeid(enemy))},
                             {"position", PointJson(enemy.Position())},
                             {"yaw", Playtest::Rounded(enemy.GetNode().EulerAngles().y)},
                             {"health", Playtest::Rounded(enemy.GetCurrentHealth())},
                             {"state", enemy.IsInitialized() ? enemy.StateMachine().ActiveStateName() : ""},
                             {"alarmed", enemy.IsAlarmed()},
                             {"killed", enemy.IsKilled()}});
}

Json WalletsJson() {
    // Starts as an empty object, and stays one if the currency service is missing, so `wallets` is
    // never null.
    Json wallets = Json::MakeObject();
    if (const Ref<CurrencyInterlayer> currencies = DIContainer::AsSingle<CurrencyInterlayer>()) {
        using enum CurrencyType;
        // A currency is reported only if it is in this list, under the name of its enum value.
        for (const CurrencyType type : {Money, Diamonds, Cards, Likes}) {
            wallets[EnumName(type)] = currencies->GetCurrencyAmount(type);
        }
    }
    return wallets;
}

// Turns the text of a command into an enum value by comparing it with the name of each one. `None`
// is skipped, so asking for it fails like any unknown name, and no caller receives it.
template <class Enum>
Enum Named(const std::string& name) {
    for (const Enum value : EnumValues<Enum>()) {
        if (value != Enum::None && EnumName(value) == name) {
            return value;
        }
    }
    throw CommandFailure("there is no " + name);
}

Json StateJson(const Playtest& game) {
    Json enemies = Json::MakeArray();
    for (const Ref<HostileCharacter>& enemy : Scenes::FindAll<HostileCharacter>()) {
        enemies.Append(EnemyJson(*enemy));
    }
    const Ref<Camera> camera = Camera::Main();
    // `errors` is only the number of errors so far, and a missing main camera gives null.
    return Json::MakeObject(
        {{"scene", Scenes::ActiveName()},
         {"frame", Time::FrameCount()},
         {"timeScale", Time::Scale()},
         {"panels", VisiblePanels()},
         {"errors", game.Errors().size()},
         {"level", LevelJson()},
         {"player", PlayerJson()},
         {"camera", camera ? Json::MakeObject({{"position", PointJson(camera->Position())}}) : Json()},
         {"enemies", enemies},
         {"wallets", WalletsJson()}});
}

} // namespace

void AddGameCommands(CommandTable& table) {
    table.Add("state", [](Playtest& game, const Arguments&) { game.Print(StateJson(game)); });
    table.Add("place X Z", [](Playtest& game, const Arguments& arguments) {
        game.Place(arguments.Number("X"), arguments.Number("Z"));
    });
    table.Add("ability NAME", [](Playtest&, const Arguments& arguments) {
        DIContainer::AsSingle<AbilitiesSystem>()->AddNewAbility(Named<AbilityType>(arguments.Text("NAME")));
    });
    table.Add("throwable NAME", [](Playtest&, const Arguments& arguments) {
        DIContainer::AsSingle<ThrowablesInterlayer>()->AddThrowables(Named<ThrowableTypes>(arguments.Text("NAME")), 1);
    });
    table.Add("until panel CLASS [S]", [](Playtest& game, const Arguments& arguments) {
        const std::string& name = arguments.Text("CLASS");
        // The list holds `Json` values, so the name is wrapped in one to be compared. One visible
        // panel of that class is enough. S may be left out, and then the default patience applies.
        game.Until([&] { return std::ranges::count(VisiblePanels(), Json(name)) > 0; }, "the panel " + name,
                   arguments.Duration("S", Playtest::kDefaultPatience));
    });
}

} // namespace quietus
