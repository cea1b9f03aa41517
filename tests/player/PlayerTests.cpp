/*
 * Plays small levels drawn as text and drives the player through the stick, the keys and the drag
 * button, then checks the state machine, the guard, the camera, the clock and the events sent. A
 * test calls Play first, sets up input, and lets simulated time pass with RunSeconds or RunUntil;
 * nothing moves between those calls. Input stays as it was last set, so a stick pushed in one step
 * still counts in the next until it is released. The choice of plan matters: killing a level's
 * last guard goes through the slow-motion finisher, while any earlier kill does not.
 */
#include "characters/enemies/default/DefaultEnemy.h"
#include "economy/store/IStore.h"
#include "economy/store/SkinStatsInterlayer.h"
#include "economy/store/StoreExtension.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/gameplay/GameManager.h"
#include "flow/scenes/GameScenes.h"
#include "level/liquidation/UIEventsCatcher.h"
#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/object/EnumNames.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "player/PlayerContainer.h"
#include "player/camera/CameraController.h"
#include "player/overhead/AboveMoneyCounter.h"
#include "player/skin/Skin.h"
#include "player/skin/SkinDublicator.h"
#include "player/states/PlayerStateMachine.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "support/game/GameplayTest.h"
#include "support/game/Seen.h"
#include "support/game/SentEvents.h"

namespace quietus {
namespace {

using ::testing::Contains;

// The second guard, walled off, keeps the first from being the level's last.
constexpr std::string_view kTwoGuards = R"({"plan": [
    "#########",
    "#.....#B#",
    "#..A..#.#",
    "#.....###",
    "#.....###",
    "#..P..###",
    "#.....###",
    "#.....###",
    "#########"], "things": [{"kind": "Guard", "at": "A"}, {"kind": "Guard", "at": "B"}]})";

// The guard stands in the player's own column, three rows ahead, so holding the stick straight up
// leads to him. The same holds for guard A in the plan above.
constexpr std::string_view kLastGuard = R"({"plan": ["#####", "#...#", "#.A.#", "#...#", "#...#", "#.P.#", "#####"],
    "things": [{"kind": "Guard", "at": "A"}]})";

class ThePlayer : public GameplayTest {
protected:
    static std::string State() { return Player().States().ActiveStateName(); }
    static DefaultEnemy& Guard() { return Find<DefaultEnemy>(); }
    static void PressDrag() { Service<UIEventsCatcher>().DragEnemyPress(); }

    // Pushes the player from a point just in front. Zero damage turns the attack off and leaves a
    // bare shove; anything above it also wounds.
    static void Shove(float damage) {
        EnemyData shover;
        shover.IsAttackOnDefend = damage > 0.f;
        shover.DefendAttackDamage = damage;
        Player().Push(Player().Position() + kForward, shover);
    }

    // Holding the stick up is enough to attack, as the player strikes on reaching the guard. The
    // last half second lets the blow play out before the test goes on.
    void KillTheGuard() {
        Game().Stick({0.f, 1.f});
        ASSERT_TRUE(RunUntil([] { return Guard().IsKilled(); }, 4.f));
        Game().Stick({});
        RunSeconds(0.5f);
    }

    // Returns as soon as the finisher begins, with the guard still to be killed and the stick
    // still held up, so that a test can interfere halfway. It needs a plan with a single guard
    // left.
    void RunUntilFinishing() {
        Game().Stick({0.f, 1.f});
        ASSERT_TRUE(RunUntil([] { return State() == "PlayerSlowmoKillingState"; }, 3.f));
    }
};

TEST_F(ThePlayer, WalksOrRunsByTheStickAndStopsAtWalls) {
    Play(kTwoGuards);
    RunSeconds(0.2f);
    for (const auto& [deflection, share] : {std::pair{-0.3f, 0.5f}, {0.6f, 1.f}}) {
        Game().Stick({deflection, 0.f});
        RunSeconds(0.3f);
        EXPECT_NEAR(Player().GetMovementMagnitude(), Player().GetMovementSpeed() * share, 0.05f);
    }
    // The stick is still held to the right, so two more seconds press the player against the wall
    // in column 6 of the plan, counted from 0.
    RunSeconds(2.f);
    EXPECT_LT(Player().Position().x, 5.5f);
}

TEST_F(ThePlayer, SneaksOnQuietStepsWithShiftAndTheKeys) {
    Play(R"({"plan": ["#############", "#B#.........#", "###...P.....#", "#...........#", "#############"],
             "things": [{"kind": "Guard", "at": "B"}]})");
    RunSeconds(0.5f);
    for (const auto& [keys, share, isLoud] :
         {std::tuple{std::vector{Key::LeftShift, Key::D}, 0.5f, false}, {std::vector{Key::A}, 1.f, true}}) {
        SCOPED_TRACE(isLoud ? "running" : "sneaking");
        std::ranges::for_each(keys, Input::PostKeyDown);
        // The list of heard sounds keeps growing through the test, so each case looks only at
        // those added after this point.
        const std::size_t heardBefore = Game().Devices().speakers.heard.size();
        RunSeconds(0.8f);
        EXPECT_NEAR(Player().GetMovementMagnitude(), Player().GetMovementSpeed() * share, 0.05f);
        int quietSteps = 0;
        int loudSteps = 0;
        for (const auto& sound : std::span(Game().Devices().speakers.heard).subspan(heardBefore)) {
            // The loud clips' names begin with the quiet ones' prefix, so they have to be ruled
            // out here or each loud step would count twice.
            quietSteps += sound.clip.starts_with("DefaultStep") && !sound.clip.starts_with("DefaultStepLoud");
            loudSteps += sound.clip.starts_with("DefaultStepLoud");
        }
        EXPECT_GT(isLoud ? loudSteps : quietSteps, 0);
        EXPECT_EQ(isLoud ? quietSteps : loudSteps, 0);
        // Keys stay down until released; a Shift left over from the first case would make the
        // second one sneak too.
        std::ranges::for_each(keys, Input::PostKeyUp);
        RunSeconds(0.3f);
    }
}

TEST_F(ThePlayer, EverySkinLandsItsBlow) {
    for (const UpgradableType skin : EnumValues<UpgradableType>()) {
        if (skin == UpgradableType::None) {
            continue;
        }
        SCOPED_TRACE(EnumName(skin));
        // Each skin gets a level of its own, since the round before left its guard dead. With a
        // second guard alive, the blow tested is the skin's ordinary one and not the finisher.
        Play(kTwoGuards);
        Service<SkinStatsInterlayer>().UnlockSkin(skin);
        IStore& store = StoreExtension::SkinStore();
        store.SelectProduct(StoreExtension::GetProductOfType(store, skin)->Name());
        EXPECT_EQ(Find<Skin>().SkinType, skin);

        const auto likes = Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Likes);
        KillTheGuard();
        EXPECT_GT(Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Likes), likes);
    }
}

TEST_F(ThePlayer, FinishesTheLastGuardInSlowMotionThatHoldsThroughAPause) {
    Play(kLastGuard);
    RunUntilFinishing();
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 0.9f; }, 2.f));
    // Pauses in the middle of the slow motion. An effect that kept writing its own scale would
    // lift the 0 again during the next two seconds and set the paused game moving.
    Time::SetScale(0.f);
    RunSeconds(2.f);
    EXPECT_EQ(Time::Scale(), 0.f);

    Time::SetScale(1.f);
    RunSeconds(3.f);
    EXPECT_TRUE(Guard().IsKilled());
    EXPECT_EQ(State(), "PlayerMovementState");
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(ThePlayer, SlowMotionDoesNotOutlastItsLevel) {
    Play(kLastGuard);
    RunUntilFinishing();
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 0.9f; }, 2.f));
    // Leaves while the finisher is still running. The time scale is shared by all scenes, so a
    // slowed value left behind would slow the menu as well.
    GameScenes::LoadMenuSceneAsync();
    RunSeconds(3.f);
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(ThePlayer, NeitherTheDragButtonNorABlastCutsAFinisherShort) {
    Play(kLastGuard);
    RunUntilFinishing();
    Game().Stick({});
    PressDrag();
    EXPECT_EQ(State(), "PlayerSlowmoKillingState");
    EXPECT_FALSE(Player().IsDragging());
    // The comma sets off a blast before each check of the guard, so the finisher has to get
    // through a whole series of them.
    EXPECT_TRUE(RunUntil([] { return Player().PlayExplosionImpact(), Guard().IsKilled(); }, 3.f));
}

TEST_F(ThePlayer, GivesUpARunUpToAVictimAcrossAGap) {
    Play(R"({"plan": ["#####", "#...#", "#.A.#", "#   #", "#...#", "#.P.#", "#####"],
        "things": [{"kind": "Guard", "at": "A"}]})");
    RunUntilFinishing();
    ASSERT_TRUE(RunUntil([] { return State() == "PlayerMovementState"; }, 8.f));
    EXPECT_FALSE(Guard().IsBlocked());
    // The stick is still held towards the guard, so this also shows that the player does not start
    // the same hopeless run again.
    EXPECT_FALSE(RunUntil([] { return State() != "PlayerMovementState"; }, 2.f));
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(ThePlayer, DragsABodyUntilTheStickIsLetGoOrSomeoneShoves) {
    Play(kTwoGuards, {.globalLevel = 17});
    KillTheGuard();
    // Each ending has to stop the drag by itself. In the second pass the stick stays pulled back,
    // so the shove alone must do it.
    const std::function<void()> endings[] = {[&] { Game().Stick({}); }, [] { Shove(0.f); }};
    Service<ThrowablesInterlayer>().AddThrowables(ThrowableTypes::Bottle, 1);
    for (const auto& ending : endings) {
        Game().Place(Guard().Position().x, Guard().Position().z - 0.5f);
        RunSeconds(0.1f);
        // Taken anew in each pass, because the pass before has already moved the body.
        const Vec3 from = Guard().Position();
        PressDrag();
        Game().Stick({0.f, -1.f});
        RunSeconds(0.8f);
        EXPECT_EQ(State(), "PlayerDragBodyState");
        EXPECT_GT(Distance(Guard().Position(), from), 0.7f);
        // The bottle button is out of reach while the hands are full and must come back once the
        // drag ends.
        EXPECT_FALSE(IsTappable("Bottle"));

        ending();
        RunSeconds(0.6f);
        EXPECT_EQ(State(), "PlayerMovementState");
        EXPECT_FALSE(Player().IsDragging());
        EXPECT_FALSE(Guard().IsDragging());
        EXPECT_TRUE(IsTappable("Bottle"));
    }
}

TEST_F(ThePlayer, ReportsEachHiddenBodyOnceAndWhereTheyDied) {
    Play(kTwoGuards);
    SentEvents sent;
    KillTheGuard();
    // The first press takes hold of the body, which is then put into the grass, and the second
    // lets it go. However many of these steps could report the hiding, the event must be sent
    // exactly once.
    PressDrag();
    Guard().SetEnteredToHidePlace(true, HidePlaceType::Grass);
    PressDrag();
    EXPECT_THAT(sent.names, Contains("GP:HideBody:Grass:Level2:enemy" + Guard().GetEnemyUniqueName()).Times(1));

    // The event carries x and z but not the height, and these two values print without rounding.
    Player().GetNode().SetPosition({1.5f, 0.f, 2.25f});
    Player().TakeDamage(1000.f, DamageTypes::Physical, {"Laser"}, {});
    EXPECT_THAT(sent.names, Contains("PlayerDeathInfo:!0_0_1.5_2.25_Laser"));
}

TEST_F(ThePlayer, IsSeenFromFurtherOffLateInTheCampaignAndWhileLyingLow) {
    const auto distance = [] { return Distance(Player().GetCamera().Position(), Player().Position()); };
    const auto settings = [] { return Content::Load<Configs>("configs/Configs")->CameraSettings; };
    Play(kTwoGuards, {.globalLevel = 27});
    EXPECT_NEAR(distance(), Length(settings().MaxOffset), 0.01f);

    Play(kTwoGuards);
    const float usual = Length(settings().CameraOffset);
    Player().SetEnteredToHidePlace(true, HidePlaceType::Grass);
    // Just short of the delay the camera must not have moved yet; the five seconds after it cover
    // the rest of the wait and the zoom itself.
    RunSeconds(settings().TimeBeforeZoomInGrass - 0.1f);
    EXPECT_NEAR(distance(), usual, 0.01f);
    RunSeconds(5.f);
    EXPECT_NEAR(distance(), usual * settings().ZoomoutInGrassPower, 0.1f);
    Player().SetEnteredToHidePlace(false, HidePlaceType::Grass);
    RunSeconds(1.f);
    EXPECT_NEAR(distance(), usual, 0.01f);
}

TEST_F(ThePlayer, AHitShakesTheViewAndLeavesItLevel) {
    Play(kTwoGuards);
    // Compares the direction the shaken camera looks in with the one it rests at, so 0 means a
    // level view.
    const auto tilt = [] { return Distance(Player().GetCamera().GetCameraForward(), Player().GetCamera().Forward()); };
    // The laser hit comes first, since a shake still running from an ordinary hit would hide the
    // difference.
    Player().TakeDamage(1.f, DamageTypes::Physical, {"Laser"}, {});
    EXPECT_FALSE(RunUntil([&] { return tilt() > 1e-4f; }, 0.3f)) << "a laser does its own shaking";
    Player().TakeDamage(1.f, DamageTypes::Physical, {}, {});
    EXPECT_TRUE(RunUntil([&] { return tilt() > 1e-4f; }, 0.3f));
    RunSeconds(1.f);
    EXPECT_LT(tilt(), 1e-5f);
}

TEST_F(ThePlayer, CountsMoneyOverheadAboveTheBarOrInItsPlace) {
    Play(kTwoGuards);
    const AboveMoneyCounter& counter = Find<AboveMoneyCounter>();
    Player().AddMoneyAbove(30);
    Player().AddMoneyAbove(30);
    RunSeconds(1.2f);
    // Sums added in quick succession are joined into one figure, 30 + 30, rather than shown one
    // after the other.
    EXPECT_EQ(counter.GetComponentInChildren<Text>()->GetText(), "+60");
    const float aboveTheBar = counter.Position().y;
    // The counter has to be gone before more money comes, so that the next sum starts from zero:
    // it reads +5, not +65, while the bonus money still adds up to 65.
    ASSERT_TRUE(RunUntil([&] { return !counter.GetNode().IsActive(); }));

    Game().Stick({0.f, -1.f}); // lets the bar fade
    RunSeconds(1.5f);
    Player().AddMoneyAbove(5);
    RunSeconds(1.2f);
    EXPECT_EQ(counter.GetComponentInChildren<Text>()->GetText(), "+5");
    // With the bar faded the counter takes its place, 0.4 lower than before.
    EXPECT_NEAR(aboveTheBar - counter.Position().y, 0.4f, 0.02f);
    EXPECT_EQ(Player().GetBonusMoney(), 65);
}

TEST_F(ThePlayer, StaysDownAfterALethalShove) {
    Play(kTwoGuards);
    // Leaves a body within reach, so that the drag presses further down have something to take
    // hold of.
    KillTheGuard();
    Player().SetGodMode(true);
    Shove(1000.f);
    EXPECT_FALSE(Player().IsKilled());

    Player().SetGodMode(false);
    Shove(1000.f);
    // Two presses would start a drag and end it again, and the end of a drag leads back to
    // movement. A dead player must not get up that way.
    PressDrag();
    PressDrag();
    RunSeconds(1.f);
    EXPECT_EQ(State(), "PlayerBlockedState");
    EXPECT_FALSE(GameManager::Status().IsPlaying());
}

TEST_F(ThePlayer, FlipsOnAFlickButNotOnALongerPush) {
    Play(kTwoGuards,
         {.beforeLaunch = [] { Content::Load<Configs>("configs/Configs")->PlayerFlipSettings.IsUseFlip = true; }});
    RunSeconds(0.5f); // the start screen slides out from under the thumb
    // The long push goes right and must not flip; the flick then goes left, where the first push
    // has made room for a flip of more than 2 units.
    for (const auto& [seconds, flips] : {std::pair{0.4f, false}, {0.1f, true}}) {
        Game().Stick({flips ? -1.f : 1.f, 0.f});
        RunSeconds(seconds);
        Game().Stick({});
        // The stick is let go before the check, because a flick is told from a push by how soon it
        // is released.
        EXPECT_EQ(RunUntil([] { return State() == "PlayerFlipState"; }, 0.2f), flips);
    }
    const float from = Player().Position().x;
    RunSeconds(1.f);
    EXPECT_LT(Player().Position().x, from - 2.f);
    EXPECT_EQ(State(), "PlayerMovementState");
}

TEST_F(ThePlayer, ABareModelCanBeFittedOutAsASkin) {
    Open(kTwoGuards);
    // The new skin is described as a plain guard model plus a component that names an existing
    // skin to copy from. It has to be added before the template is asked for.
    Content::Add(
        "test/NewSkin",
        Json::Parse(R"({"template": "art/characters/Guard", "SkinDublicator": {"original": "player/skins:Quickel"}})"));
    const Ref<Skin> skin = Template<SkinDublicator>("test/NewSkin").Instantiate()->Dublicate();
    EXPECT_EQ(skin->CreateWeapons().size(), 2U);
    EXPECT_EQ(skin->SpeedupTrails.size(), 2U);
    // The throw point must hang under the new skin's own node; one merely borrowed from the
    // original skin would lie outside it.
    EXPECT_TRUE(skin->ThrowPoint->IsInside(skin->GetNode()));
}

} // namespace
} // namespace quietus
