/*
 * Plays the whole game from launch through loading, menu and levels, and checks what happens when
 * something on the way is broken. Most tests change a shipped content file in memory before the
 * game reads it, then run the clock and look at the outcome. A fault that the launch or a scene
 * cannot do without halts the game on a screen of its own; a fault found while a level is set up
 * refuses that level and leaves the game running. Either way the reason names the file and field.
 * TakeErrors hands over the errors logged so far, so tests with expected faults collect them.
 */
#include "characters/base/CharacterDamageInfo.h"
#include "characters/enemies/base/HostileCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "core/settings/Senser.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/Configs.h"
#include "flow/config/PlayerKillRewardsConfig.h"
#include "flow/gameplay/GameManager.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/levels/Level.h"
#include "flow/progress/DropablesCounter.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/ProgressShortcuts.h"
#include "flow/root/ProjectContext.h"
#include "flow/scenes/Curtain.h"
#include "flow/scenes/GameSceneManager.h"
#include "flow/scenes/GameScenes.h"
#include "flow/scenes/LoadingScreen.h"
#include "flow/services/TimescaleManager.h"
#include "flow/services/VibrationManager.h"
#include "level/liquidation/LiquidationRoom.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/content/TypeRegistry.h"
#include "platform/object/Halt.h"
#include "platform/object/Statics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/controls/ImmediateGui.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/events/EventSystem.h"
#include "player/PlayerContainer.h"
#include "services/analytics/EventsLogger.h"
#include "support/WithoutKind.h"
#include "support/game/GameplayTest.h"
#include "ui/screens/popups/LevelRefusedPanel.h"

#include <fstream>

namespace quietus {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::ThrowsMessage;

constexpr std::string_view kBareRoom = R"({"plan": ["##X##", "#...#", "#...#", "#.P.#", "#####"]})";

// Reads the file from disk, not from what Content::Add has replaced, so a change starts from the
// shipped text and changes of earlier cases do not pile up. The name must carry its extension. A
// file that cannot be opened gives an empty string.
std::string FileText(std::string_view contentFile) {
    std::ifstream file(Content::PathOf(contentFile));
    return {std::istreambuf_iterator<char>(file), {}};
}

// Sound JSON and a scene that can be read, but without the component that the game looks for in
// it.
constexpr std::string_view kSceneOfACameraAlone = R"({"children": [{"name": "Camera", "Camera": {}}]})";

// A shipped content file, changed before the game reads it.
struct Slip {
    // The content name without ".json", which Apply adds when it reads the file.
    std::string file;
    std::function<void(Json&)> change;
};

void Apply(const Slip& slip) {
    Json document = Json::Parse(FileText(slip.file + ".json"));
    // Changes a parsed copy and registers it under the file's own name, so the file on disk stays
    // as it is.
    slip.change(document);
    Content::Add(slip.file, document);
}

GameDefinition WithSlip(const Slip& slip, GameDefinition game = QuietusGame()) {
    // The change goes in before the game's own preparation, so that this already reads the changed
    // file. Both are captured by value, because the hook runs long after this function has
    // returned. The game must come with a hook of its own, since calling an empty std::function
    // throws.
    game.beforeFirstScene = [slip, gamesOwn = game.beforeFirstScene] {
        Apply(slip);
        gamesOwn();
    };
    return game;
}

// Of a player who has been to the menu, so that the launch goes there.
GameDefinition StartingInTheMenu(GameDefinition game) {
    // The old hook is moved into the new one before the member is overwritten. It runs first, so
    // when this wraps WithSlip the order is the changed file, the game's own preparation and then
    // the progress.
    game.beforeFirstScene = [gamesOwn = std::move(game.beforeFirstScene)] {
        gamesOwn();
        ProgressShortcuts().ReachLevel(4);
        GameStates::Get().IsStartupPopupsShowed = true;
    };
    return game;
}

// Gives the labels in the order in which they are shown, so a comparison with ElementsAre also
// catches an extra or misplaced button.
std::vector<std::string> HaltScreenButtons() {
    std::vector<std::string> texts;
    for (const auto& [text, area] : ImmediateGui::ShownButtons()) {
        texts.push_back(text);
    }
    return texts;
}

// Listens to the game's analytics from the moment it is constructed and keeps what it hears as
// plain text: names of custom events in one list, starts, failures and wins of levels in the
// other. A test that wants the start of a level must therefore create it before the level starts.
class Analyst final : public Object, public apps::IStandardEvent, public apps::IProgressEvent {
public:
    Analyst() { apps::EventsLogger::PushEvent(this); }

    // Both forms end up in the same list by name alone; the values of the second are dropped.
    void CustomEvent(const std::string& name) override { events.push_back(name); }
    void CustomEvent(const std::string& name, const apps::EventValues&) override { events.push_back(name); }
    void SessionEvent(const std::string&, apps::SessionStatue) override {}
    void ErrorEvent(apps::ErrorSeverity, const std::string&) override {}

    void ProgressStartedEvent(const apps::ProgressStartInfo& info) override { Note("start", info); }
    void ProgressFailedEvent(const apps::ProgressFailedInfo& info) override { Note("fail " + info.Reason, info); }
    void ProgressCompletedEvent(const apps::ProgressCompletedInfo& info) override { Note("win " + info.Time, info); }
    void MenuOpenedEvent(const apps::MenuProgressOpenInfo&) override {}
    void MenuClosedEvent(const apps::MenuProgressCloseInfo&) override {}

    std::vector<std::string> events;
    std::vector<std::string> levels;

private:
    // Failures and wins can be passed here too, because their info serves as a start info. A loss
    // to a laser on level 9 reads "fail Laser 9 mission_1 level_3 standard".
    void Note(const std::string& what, const apps::ProgressStartInfo& info) {
        levels.push_back(
            fmt::format("{} {} {} {} {}", what, info.PlayerLevel, info.MissionName, info.LevelName, info.GameMode));
    }
};

class SceneFlow : public GameplayTest {
protected:
    static bool CurtainShows() { return Find<Curtain>().GetNode().IsActive(); }
    // Asks what a touch in the middle of the screen would hit. This is a separate question from
    // CurtainShows, as a curtain that is fading out can still be active while touches already pass
    // through it.
    static bool CurtainTakesTouches() {
        const Ref<Node> hit = EventSystem::TopHit(Playtest::ToPixels({0.5f, 0.5f}));
        return hit && hit->IsInside(Find<Curtain>().GetNode());
    }
};

TEST_F(SceneFlow, AFreshInstallGoesFromTheLoadingScreenStraightIntoTheFirstLevel) {
    Launch();
    Game().Run("until scene Gameplay");
    // Taken once while the screen is up, so that the wait below can follow the same node until it
    // is switched off.
    const Node& loadingScreen = LoadingScreen::Instance()->GetNode();
    EXPECT_TRUE(loadingScreen.IsActive());
    EXPECT_FALSE(CurtainShows());
    EXPECT_TRUE(RunUntil([&] { return !loadingScreen.IsActive(); }, 2.f));
    EXPECT_EQ(Service<ILevelsData>().GlobalLevelID(), 1);

    GameScenes::ReloadScene(false);
    RunFrames();
    EXPECT_TRUE(CurtainShows()) << "later loads go behind the curtain";
    EXPECT_TRUE(RunUntil([] { return !CurtainShows(); }, 1.1f));
}

// Each is read before the menu could show, so the game halts on a screen of its own that names the file and the field,
// once, and offers only QUIT.
TEST_F(SceneFlow, AFileThatTheLaunchCannotDoWithoutHaltsItOnAScreenThatSaysWhyAndQuits) {
    const auto replaceScene = [](Json& scene) { scene = Json::Parse(kSceneOfACameraAlone); };
    // Each slip goes with the beginning of its reason. The texts stop after the file and field
    // where the rest is the reader's own wording, so that a rewording does not break the test.
    const std::vector<std::pair<Slip, std::string>> slips = {
        {{"ui/kit/Dim", [](Json& dim) { dim["Image"]["color"] = "#+fffff"; }}, "ui/kit/Dim.json: Image.color: "},
        {{"scenes/Boot", replaceScene}, "scenes/Boot.json: the scene holds no LoadingMainScene"},
        {{"scenes/Loading", replaceScene}, "scenes/Loading.json: the scene holds no LoadingView"},
        {{"i18n/EN", [](Json& texts) { texts["Settings"] = 7; }}, "i18n/EN.json: Settings: "},
        {{"PhysicsSettings", [](Json& physics) { physics["contacts"]["Trigger"] = Json::MakeObject(); }},
         "PhysicsSettings.json: contacts.Trigger: "},
        {{"services/VTConfigData", [](Json& config) { config["AndroidInterstitial"] = 5; }},
         "services/VTConfigData.json: AndroidInterstitial: "},
        // made only at a kill, but made whole with the canvas that names it
        {{"ui/hud/CounterChange", [](Json& change) { change["Image"]["color"] = "#+f"; }},
         "ui/hud/CounterChange.json: Image.color: "},
    };
    for (const auto& [slip, reason] : slips) {
        SCOPED_TRACE(slip.file);
        Launch({.game = WithSlip(slip)});
        RunSeconds(3.f);
        EXPECT_THAT(Halt::Reason(), HasSubstr(reason));
        // ElementsAre with one matcher also demands that the fault was logged exactly once.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(HaltScreenButtons(), ElementsAre("QUIT"));
        EXPECT_NO_THROW(Game().Tap("QUIT"));
        // The button only requests the quit, so the test can go on to the next launch.
        EXPECT_TRUE(Application::IsQuitRequested());
    }
}

// A name into another file is looked up as what holds it is read: the skins that pieces go to at the launch, the menu's
// music as the menu loads, and the sounds of the interface as the scene that holds them is made whole.
TEST_F(SceneFlow, ANameThatFindsNothingInAnotherFileHaltsTheGameByItsFileAndField) {
    const std::vector<std::pair<Slip, std::string>> slips = {
        {{"economy/SkinStore", [](Json& store) { store["info"]["ProductInfos"].AsArray()[2]["Name"] = "QUIcKEL"; }},
         R"(economy/Rewardables.json: assets.OftenPieces.info: "QUICKEL" names no product of "economy/SkinStore")"},
        {{"configs/FreePacks", [](Json& packs) { packs["MegaPackHeroName"] = "AGENt"; }},
         R"(configs/FreePacks.json: MegaPackHeroName: "AGENt" names no product of "economy/SkinStore")"},
        {{"flow/GameSettings", [](Json& settings) { settings["mainMenuMusic"] = ".."; }},
         R"(flow/GameSettings.json: mainMenuMusic: there is no audio group ".." with clips to play)"},
        {{"ui/skins/Details",
          [](Json& details) {
              std::string text = details.Dump();
              // Replaces the first "SpinBoost" in the file's text, 9 being its length. Should the
              // name vanish from the file, find gives npos and replace throws, so the case cannot
              // pass unnoticed.
              details = Json::Parse(text.replace(text.find("SpinBoost"), 9, "SpinBost"));
          }},
         R"(scenes/Menu.json: the SparkleBurst of "Menu/MenuCanvas/SkinDetails/Top/Stage/UpgradeBurst" needs "sound" )"
         R"(to name an audio group with clips to play, and "SpinBost" names none)"},
        {{"ui/kit/CloseButton", [](Json& button) { button["ButtonSoundPlayer"]["soundID"] = "Pop"; }},
         R"(scenes/Menu.json: the ButtonSoundPlayer of "Menu/MenuCanvas/Shop/Page/Shelves/Content/LimitedOffer/Close" )"
         R"(needs "soundID" to name an audio group with clips to play, and "Pop" names none)"},
    };
    for (const auto& [slip, reason] : slips) {
        SCOPED_TRACE(slip.file);
        GameDefinition game = WithSlip(slip);
        // Adds a player who has been to the menu, on top of the slip. Otherwise the launch would
        // go straight into a level, and the faults that appear as the menu loads would not be met.
        game.beforeFirstScene = [slipped = game.beforeFirstScene] {
            slipped();
            ProgressShortcuts().ReachLevel(4);
            GameStates::Get().IsStartupPopupsShowed = true;
        };
        Launch({.game = std::move(game)});
        RunSeconds(3.f);
        EXPECT_THAT(Halt::Reason(), HasSubstr(reason));
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_FALSE(errors.empty());
        // Further errors may follow the first, so only the one that came first is matched, unlike
        // in the launch test above.
        EXPECT_THAT(errors.front(), HasSubstr(reason));
        EXPECT_THAT(HaltScreenButtons(), ElementsAre("QUIT"));
    }
}

// The menu can load again, so the screen offers it too, and the game goes on from there.
TEST_F(SceneFlow, ASceneThatCannotLoadAfterTheMenuHaltsTheGameWithAWayBackToTheMenu) {
    Launch({.game = StartingInTheMenu(
                WithSlip({"scenes/Gameplay", [](Json& scene) { scene = Json::Parse(kSceneOfACameraAlone); }}))});
    ASSERT_TRUE(RunUntil(GameScenes::IsCurrentSceneMenu));
    RunSeconds(1.f);
    // The broken scene is not read before this point, so the menu came up normally and there is
    // something to go back to.
    GameScenes::LoadScene(GameScenes::s_MainScene, false);
    RunFrames(2);
    EXPECT_THAT(Halt::Reason(), HasSubstr("scenes/Gameplay.json: the scene holds no ProjectContext"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Gameplay.json")));
    EXPECT_THAT(HaltScreenButtons(), ElementsAre("QUIT", "MENU"));

    Game().Tap("MENU");
    // The halt ends with the tap itself, before the menu has loaded again; the curtain hides the
    // load until it lifts.
    EXPECT_FALSE(Halt::IsHalted());
    EXPECT_TRUE(RunUntil([] { return !CurtainShows(); }, 3.f));
    EXPECT_TRUE(GameScenes::IsCurrentSceneMenu());
    EXPECT_FALSE(Application::IsQuitRequested());
}

// MENU would only lead back to what has failed.
TEST_F(SceneFlow, AMenuThatHaltsOffersOnlyQuitEvenOnceItHasLoaded) {
    Launch({.game = StartingInTheMenu(QuietusGame())});
    ASSERT_TRUE(RunUntil(GameScenes::IsCurrentSceneMenu));
    // Reports a made-up fault directly, as nothing in the menu is really broken. The current scene
    // is the menu by now, and that is what must keep the MENU button away.
    Halt::Report(ContentError("ui/Broken.json: color: this is no colour"), "a test");
    RunFrames();
    EXPECT_THAT(HaltScreenButtons(), ElementsAre("QUIT"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ui/Broken.json")));
}

// The scene's injector is what starts its manager, its canvas and its level loader, so one that does not list them, or
// a scene without them, is the scene's fault, not a level's, and no level is shown as refused in its stead.
TEST_F(SceneFlow, ASceneWhoseInjectorDoesNotListItsManagerCanvasOrLevelLoaderHaltsTheGameByTheScenesName) {
    // Builds a change for a scene file that takes "../" and the node's name out of the injector's
    // list and, if asked, also removes the node itself from the scene.
    const auto unlisted = [](std::string node, bool isTakenAway) {
        return [node, isTakenAway](Json& scene) {
            for (Json& child : scene["children"].AsArray()) {
                if (const Json* injector = child.Find("SceneInjector")) {
                    // Find gives read access only, so the list is copied, shortened and then
                    // written back through the child.
                    Json::Array listed = injector->At("m_Dependencies").AsArray();
                    std::erase(listed, Json("../" + node));
                    child["SceneInjector"]["m_Dependencies"] = Json::MakeArray(std::move(listed));
                }
            }
            if (isTakenAway) {
                std::erase_if(scene["children"].AsArray(), [&](const Json& child) {
                    const Json* name = child.Find("template");
                    // The node is recognised by the end of its template's path. Children without a
                    // template are kept.
                    return name && name->AsString().ends_with(node);
                });
            }
        };
    };
    struct Case {
        std::string scene;
        std::string node;
        bool isTakenAway; // as well as left out of the list
    };
    const std::vector<Case> cases = {
        {"Menu", "MenuManager", false},        {"Menu", "MenuCanvas", true},
        {"Gameplay", "GameManager", false},    {"Gameplay", "LevelsManager", false},
        {"Gameplay", "GameplayCanvas", false}, {"Gameplay", "GameplayCanvas", true},
    };
    for (const auto& [scene, node, isTakenAway] : cases) {
        const std::string reason = fmt::format("scenes/{}.json: the scene holds no {} that its", scene, node);
        SCOPED_TRACE(reason);
        GameDefinition game = WithSlip({"scenes/" + scene, unlisted(node, isTakenAway)});
        // A fresh player skips the menu, so a broken menu scene would never be loaded without
        // this.
        if (scene == GameScenes::s_MenuScene) {
            game = StartingInTheMenu(std::move(game));
        }
        Launch({.game = std::move(game)});
        RunSeconds(3.f);
        EXPECT_THAT(Halt::Reason(), HasSubstr(reason));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
        // An empty refusal shows that the fault was put down to the scene and not to a level.
        EXPECT_EQ(Statics::Get<LevelStatus>().refusal, "");
    }
}

// A halted game's clock stands still, so whatever plays on until a level is in hand, or over, would wait for good.
TEST_F(SceneFlow, APlaytestOnItsWayToALevelEndsWithTheReasonWhenTheGameHaltsOnTheWay) {
    for (const std::string command : {"onward to level", "bot", "campaign 1"}) {
        SCOPED_TRACE(command);
        // A number where a list belongs makes the scene unreadable. The menu still loads, so the
        // halt comes while the command is on its way to the level.
        Launch({.game = StartingInTheMenu(WithSlip({"scenes/Gameplay", [](Json& scene) { scene["children"] = 1; }}))});
        ASSERT_TRUE(RunUntil(GameScenes::IsCurrentSceneMenu));
        // The command has to fail by itself with the halt's reason; a wait on game time would not
        // end.
        EXPECT_THAT([&] { Game().Run(command); },
                    ThrowsMessage<CommandFailure>(HasSubstr("the game halted: scenes/Gameplay.json: children: ")));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Gameplay.json")));
    }
}

// The counter's change is first made when a kill pays, in the clip event of the blow: the level stops there, once,
// rather than play on with the fault thrown at every kill, and the bot's play ends with it.
TEST_F(SceneFlow, TheLoadingBarShowsAtLeastATenthOnEveryFrameItIsUp) {
    Launch();
    int framesUp = 0;
    // Looks at single frames, because a bar that is empty for just one of them would slip through
    // a check at the end. The loop stops at the first frame without the screen once it has been
    // up, and after 600 frames at the latest.
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        const Ref<LoadingScreen> screen = Scenes::FindFirst<LoadingScreen>();
        if (screen && screen->GetNode().IsActive()) {
            ++framesUp;
            EXPECT_GE(screen->GetComponentInChildren<Slider>()->Value(), 0.1f)
                << "frame " << frame << " in " << Scenes::ActiveName();
        } else if (framesUp > 0) {
            break;
        }
    }
    // If the screen never came up, no frame would have been checked and the test would prove
    // nothing.
    EXPECT_GT(framesUp, 0);
}

TEST_F(SceneFlow, EachSceneWaitsTwoSecondsForAdsThatNeverStartAndThenGoesOn) {
    PlaytestOptions options;
    // Starts directly in the menu and drops the step after the first scene, so that the times
    // below are not mixed with those of the loading screen.
    options.game.firstScene = GameScenes::s_MenuScene;
    options.game.afterFirstScene = nullptr;
    options.game.beforeFirstScene = [gamesOwn = options.game.beforeFirstScene] {
        gamesOwn();
        // Added after the game's own preparation, so that this version of the settings is the one
        // in force when the first scene starts.
        Content::Add("services/AppsSettings", Json::MakeObject({{"Broken", 1}}));
    };
    Launch(std::move(options));
    // Brackets the two seconds from both sides: after 1.8 seconds in the scene there is no level
    // yet, and within another 0.5, so by 2.3, the level's panel is up.
    Game().Run("until scene Gameplay 2.5\nwait 1.8");
    EXPECT_FALSE(Scenes::FindFirst<Level>());
    Game().Run("until panel PanelGameplayMenu 0.5");
    EXPECT_TRUE(Scenes::FindFirst<Level>());
}

TEST_F(SceneFlow, RunWideServicesOutliveALevelAndItsOwnDoNot) {
    Launch({.level = 6});
    // Held across the change of scene, to compare the very same object later and not just one of
    // the same type.
    const Ref<TimescaleManager> runWide = Service<TimescaleManager>();
    GameScenes::LoadMenuSceneAsync();
    Game().Run("until scene Menu\nwait 1.5");

    EXPECT_TRUE(GameScenes::IsCurrentSceneMenu());
    EXPECT_FALSE(CurtainShows());
    EXPECT_FALSE(DIContainer::AsSingle<WinLoseController>());
    EXPECT_EQ(DIContainer::AsSingle<TimescaleManager>(), runWide);
    // A scene that brings its own context must not leave a second one behind, not even a
    // switched-off one, hence the search through inactive nodes too.
    EXPECT_EQ(Scenes::FindAll<ProjectContext>(Search::IncludeInactive).size(), 1U);
}

TEST_F(SceneFlow, TheCurtainCallsBackOnlyForAFadeThatEnds) {
    Play(kBareRoom);
    ICurtain& curtain = Service<ICurtain>();
    // Collects the names of the callbacks that ran. It stays empty until Cover has ended, so
    // neither the first call nor the fade that Cover interrupts may report.
    std::vector<std::string> calls;
    const auto note = [&](const char* name) { return Callback<>(this, [&calls, name] { calls.emplace_back(name); }); };

    curtain.TriggerCurtain({.IsActive = true, .Callback = note("instant")});
    curtain.TriggerCurtain({.IsActive = false, .Instantly = false, .Callback = note("interrupted")});
    // The fade-out goes on: after 0.7 seconds the curtain still blocks touches, and after 0.9 it
    // lets them through although its fade has not reported an end.
    RunSeconds(0.7f);
    EXPECT_TRUE(CurtainTakesTouches());
    RunSeconds(0.2f);
    EXPECT_FALSE(CurtainTakesTouches());

    curtain.Cover(note("covered"));
    // Covering blocks touches at once, before the curtain has become visible again.
    EXPECT_TRUE(CurtainTakesTouches());
    // The fade takes between 0.9 and 1.1 seconds, and its callback must come at the end and not
    // earlier.
    RunSeconds(0.9f);
    EXPECT_THAT(calls, ElementsAre());
    RunSeconds(0.2f);
    EXPECT_THAT(calls, ElementsAre("covered"));
}

TEST_F(SceneFlow, AWinIsPaidAndReportedOnceAndALaterDeathIsIgnored) {
    Launch({.level = 18});
    Analyst analyst;
    Start();
    RunSeconds(2.f);
    // An increment stands for something dropped and a decrement for something picked up. The card
    // is thus reported as left behind and the money as taken.
    DropablesCounter::Increment(RewardableType::Card);
    DropablesCounter::Decrement(RewardableType::Money);
    const PlayerKillRewardsConfig& pay = *ProjectContext::Current().GetConfigs().PlayerKillRewardsConfig;
    const int before = Service<CurrencyInterlayer>().GetCurrencyAmount(pay.Currency);
    // Slows the game down on purpose, to see that the win puts the speed back to 1.
    Service<TimescaleManager>().DirectlySetGameSpeed(0.3f);

    // The first call decides. The second win must not pay again, and the loss must not turn the
    // result or be reported.
    Service<WinLoseController>().CallWin();
    Service<WinLoseController>().CallWin();
    Service<WinLoseController>().CallLose({});

    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_EQ(Service<CurrencyInterlayer>().GetCurrencyAmount(pay.Currency), before + pay.CompleteMissionReward);
    // Level 18 is the third level of the fourth mission, 3 * 5 + 3, and both are counted from 0.
    // The win carries the time played in seconds, which may round to 2 or 3.
    EXPECT_THAT(analyst.levels, ElementsAre("start 18 mission_3 level_2 classic",
                                            ::testing::MatchesRegex("win [23] 18 mission_3 level_2 standard")));
    EXPECT_THAT(analyst.events, IsSupersetOf({"UI:DroppedObjects:PlayerDontTakeObjects:Card:18",
                                              "UI:DroppedObjects:PlayerTakeObjects:Money:18"}));
    EXPECT_THAT(analyst.events, Contains(::testing::StartsWith("Balance:Diamond:18:")));
    // The next level must have been saved by the win itself, as nothing else happens before the
    // relaunch.
    Game().Relaunch();
    Game().Run("until scene Menu");
    EXPECT_EQ(Service<ILevelsData>().GlobalLevelID(), 19);
}

TEST_F(SceneFlow, AfterALossAReviveReplaysTheLevelAndARestartTheMission) {
    Launch({.level = 9});
    Analyst analyst;
    // The order matters: reviving stays on level 9, so the second loss is again one on level 9.
    // Restarting then goes back to the first level of mission 1, which is 5 + 1 = 6.
    for (const auto& [goOn, expected] :
         {std::pair{&WinLoseController::Revive, 9}, std::pair{&WinLoseController::RestartPlayerLevelCycle, 6}}) {
        Service<WinLoseController>().CallLose({.Reason = "Laser"});
        EXPECT_TRUE(GameManager::Status().isFailed);
        (Service<WinLoseController>().*goOn)();
        RunFrames(2);
        EXPECT_EQ(Service<ILevelsData>().GlobalLevelID(), expected);
        // Going on must clear the failed state, or the replayed level would count as over from its
        // first frame.
        EXPECT_FALSE(GameManager::Status().IsFinished());
    }
    EXPECT_THAT(analyst.levels, ::testing::Each("fail Laser 9 mission_1 level_3 standard"));
}

TEST_F(SceneFlow, TestingModePlaysALevelPlacedInTheScene) {
    Open(kBareRoom, {.beforeLaunch = [] {
             Json scene = Json::Parse(FileText("scenes/Gameplay.json"));
             scene["children"].Append(Json::Parse(R"({"template": "levels/rooms/Safe", "name": "Placed"})"));
             Content::Add("scenes/Gameplay", scene);
         }});
    // One level in all: the placed one is played and the test's own room is not made beside it.
    ASSERT_EQ(Scenes::FindAll<Level>().size(), 1U);
    EXPECT_EQ(Find<Level>().GetNode().Name(), "Placed");
}

TEST_F(SceneFlow, ALevelWithoutWallAndFloorContainersIsSetUpEvenWithALift) {
    Play(R"({"plan": ["######", "#.lll#", "#.lll#", "#Plll#", "######"],
             "set": {"WallsContainer": null, "FloorsContainer": null}})");
    EXPECT_TRUE(Scenes::FindFirst<LiquidationRoom>());
    // The missing container is noted in the log, but it is no reason to refuse the level.
    EXPECT_THAT(Logged(), Contains(::testing::EndsWith("DONT HAVE WALLS PARENT")));
    EXPECT_TRUE(GameManager::Status().IsPlaying());
}

// A part of a level that cannot start, which it only finds once all of the level is there.
struct Balky final : Component {
    void OnStart() override { throw std::runtime_error("it will not start"); }
};

// A guard is made with the level; the sprayer's gun, whose template is sound but is no gun, only when the sprayer is
// set up after him. The balky part fails at the very end, when what the level made starts.
TEST_F(SceneFlow, ALevelWhoseSetUpFailsPartWayLeavesNothingOfItRunningAndSaysWhy) {
    // Each case names the thing placed beside the guard, the change that breaks it and the reason
    // expected.
    const struct {
        std::string thing;
        std::function<void()> breakIt;
        std::string reason;
    } cases[] = {
        {"Toxic",
         [] {
             Json weapons = Json::Parse(FileText("characters/enemies/weapons.json"));
             weapons["assets"]["Sprayer"]["WeaponPrefab"] = "art/weapons:Sprayer";
             Content::Add("characters/enemies/weapons", weapons);
         },
         "characters/enemies/weapons.json: assets.Sprayer.WeaponPrefab: the root of \"art/weapons:Sprayer\" has no "
         "WeaponController"},
        {"test/Balky",
         [] {
             // The type has to be registered before content can name it, and both must happen
             // before the launch reads the level.
             TypeRegistry::Instance().Add<Balky>();
             Content::Add("test/Balky", Json::Parse(R"({"Balky": {}})"));
         },
         "levels/TestRoom.json: it will not start (in Balky::OnStart of LevelsManager/TestRoom/Things/Balky)"},
    };
    for (const auto& [thing, breakIt, reason] : cases) {
        // The guard comes first in the list and is sound, so something has already been made when
        // the second thing fails. The doubled braces are fmt's way of writing a single one.
        Open(fmt::format(R"({{"plan": ["#####", "#PAB#", "#####"],
                              "things": [{{"kind": "Guard", "at": "A"}}, {{"kind": "{}", "at": "B"}}]}})",
                         thing),
             {.beforeLaunch = breakIt});
        ASSERT_TRUE(RunUntil([] { return !GameManager::Status().refusal.empty(); }, 3.f)) << thing;
        EXPECT_THAT(GameManager::Status().refusal, HasSubstr(reason));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
        // Inactive nodes are searched too, so a level that was merely hidden would fail the test.
        EXPECT_FALSE(Scenes::FindFirst<Level>(Search::IncludeInactive)) << thing;
        EXPECT_THAT(Scenes::FindAll<AbstractCharacter>(Search::IncludeInactive), IsEmpty()) << thing;
        EXPECT_FALSE(Service<EnemiesController>().GetPlayer()) << thing;
        EXPECT_FALSE(GameManager::Status().isStarted) << thing;

        RunSeconds(1.f); // and no enemy ticks with half a state machine
        EXPECT_THAT(TakeErrors(), IsEmpty()) << thing;
        ASSERT_TRUE(Find<LevelRefusedPanel>().IsVisible()) << thing;
        EXPECT_FALSE(Halt::IsHalted()) << "the level's own panel says why";
        Game().Tap("Menu");
        EXPECT_TRUE(RunUntil(GameScenes::IsCurrentSceneMenu, 3.f)) << thing;
    }
}

// The shop is set up with the level, and a price that its configuration lacks is a fault of that file.
TEST_F(SceneFlow, AShopWithMoreMoneyOffersThanPricesRefusesTheLevelByTheConfigurationsField) {
    Open(kBareRoom, {.beforeLaunch = [] {
             Json configs = Json::Parse(FileText("configs/Configs.json"));
             // Leaves a single price, while the shop has three money offers; the reason has to
             // state both numbers.
             configs["InAppsConfigs"]["MoneyCostPair"] = Json::Parse(R"([{"Item1": 0, "Item2": 200}])");
             Content::Add("configs/Configs", configs);
         }});
    ASSERT_TRUE(RunUntil([] { return !GameManager::Status().refusal.empty(); }, 3.f));
    const std::string reason =
        "configs/Configs.json: InAppsConfigs.MoneyCostPair: it prices 1 of the shop's 3 money offers";
    EXPECT_THAT(GameManager::Status().refusal, HasSubstr(reason));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
    EXPECT_FALSE(Scenes::FindFirst<Level>(Search::IncludeInactive));
}

TEST_F(SceneFlow, ALevelWithNowhereForThePlayerToStartIsRefusedByItsFileAndField) {
    // The P in the plan would give the player a starting point, and the "set" entry takes it away
    // again.
    Open(R"({"plan": ["###", "#P#", "###"], "set": {"PlayerPoint": null}})");
    ASSERT_TRUE(RunUntil([] { return !GameManager::Status().refusal.empty(); }, 3.f));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("levels/TestRoom.json: the Level of \"TestRoom\" needs \"PlayerPoint\" "
                                      "to name something")));
}

// What a level makes names animation layers, sounds and guns of other files, which are looked up as it is set up.
TEST_F(SceneFlow, ALevelWhoseWeaponsNameALayerOrASoundThatIsNotThereIsRefusedByTheirFileAndField) {
    struct Slipped {
        std::string file;
        std::string weapon;
        std::string field;
        std::string problem;
        // A name that exists nowhere. The last case overrides it with a prefab that does exist but
        // cannot serve as a gun, which tests what the name leads to and not the name.
        std::string value = "Pistl";
    };
    for (const auto& [file, weapon, field, problem, value] : std::vector<Slipped>{
             {"characters/enemies/weapons", "Pistol", "WeaponLayerName",
              R"x(the animator of "LevelsManager/TestRoom/Things/Guard (0_0_0)" has no layer "Pistl")x"},
             {"characters/enemies/weapons", "Pistol", "AudioName",
              R"(there is no audio group "Pistl" with clips to play)"},
             {"player/weapons", "Knife", "AudioName", R"(there is no audio group "Pistl" with clips to play)"},
             {"characters/enemies/weapons", "Pistol", "WeaponPrefab",
              R"("player/blades:Knife" has no point for a shot to leave from)", "player/blades:Knife"},
         }) {
        SCOPED_TRACE(file + ":" + weapon);
        // The guard is there because his pistol must be looked up; the knife belongs to the
        // player, who is in the level anyway.
        Open(R"({"plan": ["#####", "#PA.#", "#####"], "things": [{"kind": "Guard", "at": "A"}]})",
             {.beforeLaunch = [&] {
                 Json weapons = Json::Parse(FileText(file + ".json"));
                 weapons["assets"][weapon][field] = value;
                 Content::Add(file, weapons);
             }});
        ASSERT_TRUE(RunUntil([] { return !GameManager::Status().refusal.empty(); }, 3.f));
        const std::string reason = fmt::format("{}.json: assets.{}.{}: {}", file, weapon, field, problem);
        EXPECT_THAT(GameManager::Status().refusal, HasSubstr(reason));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
    }
}

// A boss who only throws never fires from his gun, which may then have no point for a shot to leave from.
TEST_F(SceneFlow, ABossWhoOnlyThrowsMayHoldAGunWithNoPointToFireFrom) {
    for (const char* boss : {"BossThrower", "BossBomber"}) {
        SCOPED_TRACE(boss);
        Open(fmt::format(
                 R"({{"plan": ["#######", "#P...A#", "#######"], "things": [{{"kind": "{}", "path": [["A", 270]]}}]}})",
                 boss),
             {.beforeLaunch = [] {
                 // Empties the list of shoot points in the gun's template. Both bosses must be
                 // accepted without it.
                 Apply({"characters/enemies/guns", [](Json& guns) {
                            guns["templates"]["Grenade"]["WeaponController"]["shootPoints"] = Json::Parse("[]");
                        }});
             }});
        Start();
        RunSeconds(4.f);
        EXPECT_THAT(GameManager::Status().refusal, IsEmpty());
        // A plain start would not prove much: the lost health shows that the boss attacked with
        // the altered gun in his hand.
        EXPECT_LT(Player().GetCurrentHealthPercentage(), 1.f) << "he has thrown";
    }
}

// A template of the prefabs that the code moves by its first child, as the bomber's mark fills from it as he takes aim
// and the key over the player's head spins by it, is refused by its field as the level that makes it is set up.
TEST_F(SceneFlow, ALevelThatMakesAPrefabWithoutTheChildThatTheCodeMovesIsRefusedByItsField) {
    struct Childless {
        std::string things;
        std::string file;
        // Empty when the file itself is the template; otherwise the entry below "templates" from
        // which the children are erased.
        std::string name;
        std::string refusal;
    };
    for (const auto& [things, file, name, refusal] : std::vector<Childless>{
             {R"([{"kind": "BossBomber", "path": [["A", 270]]}])", "effects/explosions", "BlastRadius",
              R"(ExplosionRange: "effects/explosions:BlastRadius" has no child, the disc that fills as he takes aim)"},
             {R"([{"kind": "Guard", "at": "A"}])", "level/doors/KeyOverHead", "", // before any key is found
              R"(KeyOverHead: "level/doors/KeyOverHead" has no child, which spins over the player's head)"},
         }) {
        SCOPED_TRACE(file);
        Open(fmt::format(R"({{"plan": ["#####", "#P.A#", "#####"], "things": {}}})", things), {.beforeLaunch = [&] {
                 Apply({file, [&](Json& templates) {
                            (name.empty() ? templates : templates["templates"][name]).Erase("children");
                        }});
             }});
        ASSERT_TRUE(RunUntil([] { return !GameManager::Status().refusal.empty(); }, 3.f));
        // The blame goes to the field of the prefab list that names the template, and not to the
        // template's own file that was changed.
        const std::string reason = "configs/Prefabs.json: " + refusal;
        EXPECT_THAT(GameManager::Status().refusal, HasSubstr(reason));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
    }
}

// A table that the code searches by kind must hold every kind that the level's characters use, or the level is refused
// by the table's file and field before any of them acts; a kind that no one uses may be missing.
TEST_F(SceneFlow, ALevelWhoseCharactersNeedAKindThatATableLacksIsRefusedByTheTablesFileAndField) {
    struct Lacking {
        std::string thing; // facing the player, within its reach
        Slip slip;
        std::string refusal; // none: the level plays
        // Enemies stand at a point and look towards the player. Bosses replace this with a path of
        // one stop.
        std::string where = R"("at": ["A", 270])";
    };
    const auto without = [](std::string file, std::vector<std::string> table, std::string key, std::string kind) {
        // Takes the entry whose key holds the given kind out of the table found by following the
        // names in order. Everything is copied into the change, which runs later, at launch.
        return Slip{file, [=](Json& document) { EraseKind(document, table, key, kind); }};
    };
    const Slip noBullets = without("configs/Projectiles", {"projectileDatas"}, "Type", "Straight");
    const std::string lacksBullets =
        "configs/Projectiles.json: projectileDatas: it holds no entry whose Type is Straight";
    const std::string post = R"("path": [["A", 270]])"; // where a boss stands
    for (const auto& [thing, slip, refusal, where] : std::vector<Lacking>{
             {"CrazyGunguy", noBullets, lacksBullets},
             {"BossCowboy", noBullets, lacksBullets, post},
             {"BossRunner", noBullets, lacksBullets, post},
             {"BossThrower", noBullets, "", post}, // who throws bombs
             {"Veteran", noBullets, lacksBullets},
             {"Guard", noBullets, ""}, // whose shot strikes at once
             {"Guard", without("configs/Configs", {"OutlineSettings", "OutlineColorMaps"}, "UserType", "Enemy"),
              "configs/Configs.json: OutlineSettings.OutlineColorMaps: it holds no entry whose UserType is Enemy"},
             {"Guard", without("configs/Configs", {"OutlineSettings", "OutlineColorMaps"}, "UserType", "Bonus"), ""},
             {"BonusEnemy", without("configs/Configs", {"DropableConfigs", "DropablePrefabs"}, "Type", "Money"),
              "configs/Configs.json: DropableConfigs.DropablePrefabs: it holds no entry whose Type is Money"},
         }) {
        SCOPED_TRACE(thing);
        Open(fmt::format(R"({{"plan": ["#######", "#P...A#", "#######"], "things": [{{"kind": "{}", {}}}]}})", thing,
                         where),
             {.beforeLaunch = [&slip] { Apply(slip); }});
        // No refusal expected: the level must not merely load but play, so the enemy gets three
        // seconds to hit the player without the missing entry.
        if (refusal.empty()) {
            Start();
            RunSeconds(3.f);
            EXPECT_LT(Player().GetCurrentHealthPercentage(), 1.f) << "it has fired";
            EXPECT_THAT(GameManager::Status().refusal, IsEmpty());
            continue;
        }
        ASSERT_TRUE(RunUntil([] { return !GameManager::Status().refusal.empty(); }, 3.f));
        EXPECT_THAT(GameManager::Status().refusal, HasSubstr(refusal));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(refusal)));
        EXPECT_FALSE(Scenes::FindFirst<Level>(Search::IncludeInactive));
    }
}

TEST_F(SceneFlow, AMissionWhoseMusicIsNotThereIsRefusedByItsFileAndFieldAsItsLevelStarts) {
    // A fresh player goes straight into the first level, which belongs to Mission0, so its music
    // is needed without a visit to the menu.
    Launch({.game = WithSlip(
                {"campaign/Party", [](Json& missions) { missions["assets"]["Mission0"]["MusicID"] = "Pistl"; }})});
    RunSeconds(3.f);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), HasSubstr(R"(campaign/Party.json: assets.Mission0.MusicID: there is no audio group )"
                                          R"("Pistl" with clips to play)"));
}

TEST_F(SceneFlow, ABonusLevelKeepsItsOwnFog) {
    constexpr std::string_view kFogless = R"({"plan": ["###", "#P#", "###"], "set": {"BackgroundFogColor": "clear"}})";
    // The plan is the same both times and only the kind of level differs, so the difference in fog
    // height can come from nothing else.
    for (const auto& [kind, fogHeight] : {std::pair{"Normal", -4.f}, std::pair{"Bonus", -10'000.f}}) {
        Open(kFogless, {.kind = kind});
        // The height is read from a wall's own properties, because that is where the level has to
        // hand it to what is drawn.
        const Renderer& wall = *Find<Level>().WallsContainer->GetComponentInChildren<Renderer>();
        EXPECT_EQ(wall.GetPropertyBlock().GetFloat("_FogHeight"), fogHeight) << kind;
    }
}

TEST_F(SceneFlow, HapticsKeepTheirDistanceAndObeyTheSwitch) {
    Open(kBareRoom);
    VibrationManager& vibration = Service<VibrationManager>();
    RunSeconds(0.2f);
    vibration.LevelEnd();
    // Comes in the same moment as the pulse before it and is dropped for being too close.
    vibration.PlayerSlash();
    // Puts time between the pulses, so that the next one is left to the switch to stop and not to
    // the spacing.
    RunSeconds(0.2f);
    Senser::Find(SenserType::Vibration)->SetEnable(false);
    vibration.PlayerSlash();
    ASSERT_EQ(Game().Devices().haptics.size(), 1U);
    // The one pulse that got through is that of LevelEnd; both slashes were held back.
    EXPECT_EQ(Game().Devices().haptics[0].amplitude, 0.75f);
}

} // namespace

} // namespace quietus
