#include "characters/base/CharacterDamageInfo.h"
#include "flow/config/Configs.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/PrefsContainer.h"
#include "flow/scenes/GameScenes.h"
#include "menus/MenuTest.h"
#include "platform/content/Content.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerContainer.h"
#include "player/throwables/ThrowableTutorialPoint.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "ui/screens/menu/ButtonsLayout.h"
#include "ui/screens/shop/PanelShop.h"
#include "ui/screens/tutorial/FingerTutorial.h"

namespace quietus {
namespace {

class Finger : public MenuTest {
protected:
    void PointAt(Node& button, int& presses, float delay = 0.f) {
        FingerTutorial::ActivateTutorial(button.GetComponent<Image>(), button, {this, [&presses] { ++presses; }},
                                         delay);
    }

    static Node& Tab(int id) { return Find<ButtonsLayout>().Buttons.at(id)->GetNode(); }

    // Makes a small room the level that teaches throwing, and runs up to its first finger.
    void OpenThrowingTutorial() {
        Open(R"({"plan": ["#########", "#.......#", "#....T..#", "#.......#", "#.......#", "#.P.....#", "#########"],
                 "things": [{"kind": "ThrowTarget", "at": "T"}]})");
        ThrowableConfigs& throwing = Content::Load<Configs>("configs/Configs")->ThrowableConfigs;
        throwing.TutorialMission = Service<ILevelsData>().MissionID();
        throwing.TutorialLevel = Service<ILevelsData>().MissionLevelID();
        GameScenes::ReloadScene(/*async=*/false);
        ASSERT_TRUE(RunUntil([] { return IsShown("TutorialCatcher"); }));
        RunSeconds(1.f);
    }
};

TEST_F(Finger, OnlyItsButtonAnswersAndTheScreenStaysBlockedUntilTheChainEnds) {
    LaunchMenu();
    int replaced = 0;
    int pressed = 0;
    PointAt(Tab(0), replaced);
    RunFrames(2);
    PointAt(Tab(1), pressed);
    RunFrames(2);
    Tap("ShopTab");
    EXPECT_EQ(replaced, 0);

    Find<ButtonsLayout>().GetNode().Translate(kUp * 300.f);
    RunFrames(2);
    Tap("SkinsTab");
    Tap("SkinsTab");
    Tap("ShopTab");
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(Find<PanelShop>().IsVisible());

    PointAt(Tab(1), pressed, 0.2f);
    FingerTutorial::DeactivateTutorial();
    Tap("ShopTab");
    EXPECT_TRUE(Find<PanelShop>().IsVisible());
    EXPECT_FALSE(IsShown("TutorialCatcher"));
}

TEST_F(Finger, TheMenuTutorialResumesAtTheSkinsTabAndOnlyOnTheSecondMissionsFirstLevel) {
    Launch({.level = 6});
    FingerTutorial::SetBoxesTutorialComplete();
    Preferences::DeleteKey(PrefsContainer::UPGRADE_TUTORIAL_PASSED);
    RelaunchIntoMenu();
    ASSERT_TRUE(IsShown("TutorialCatcher"));
    EXPECT_TRUE(RectTransform::Covers(Tab(ButtonsLayout::kSkinsTab), Scenes::FindNode("TutorialCatcher")->Position()));

    Service<ILevelsData>().LevelCompleted();
    RelaunchIntoMenu();
    EXPECT_FALSE(FingerTutorial::IsTutorialActive());
}

TEST_F(Finger, TeachesThrowingFromTheFirstTapToTheRelease) {
    OpenThrowingTutorial();
    Tap("TutorialCatcher");
    ASSERT_TRUE(Service<ThrowablesInterlayer>().IsInThrowMode());
    const Node& hand = *Scenes::FindNode("TutorialFinger");
    const float start = hand.Position().y;
    EXPECT_TRUE(RunUntil([&] { return hand.Position().y > start; }, 1.f));
    EXPECT_TRUE(RunUntil([&] { return hand.Position().y < start; }, 2.f)) << "it acts out the drag, back and forth";

    const Vec2 origin = Playtest::ToFraction(Scenes::FindNode("TutorialCatcher")->Position());
    Game().Press(origin);
    for (int frame = 0; frame < 150; ++frame) {
        const Vec3 toMarker = Find<ThrowableTutorialPoint>().Position() - Scenes::FindNode("EmptyTarget")->Position();
        const Vec3 way = ClampLength(Flat(toMarker), 1.f) * 0.2f;
        Game().Drag(origin + Vec2(way.x, -way.z * 9.f / 16.f));
    }
    EXPECT_TRUE(IsShown("ReleaseHint"));
    Game().Release();
    RunSeconds(1.f);
    EXPECT_TRUE(GameStates::IsThrowableTutorialPassed());
    EXPECT_FALSE(IsShown("Blocker"));
}

TEST_F(Finger, DyingInTheThrowingTutorialLeavesTheLoseScreenUsable) {
    OpenThrowingTutorial();
    Player().Kill({}, /*isAutoCollectRewards=*/false);
    RunSeconds(4.f);
    EXPECT_FALSE(IsShown("Blocker"));
    EXPECT_FALSE(IsShown("TutorialCatcher"));
}

} // namespace
} // namespace quietus
