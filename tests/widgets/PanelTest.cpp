/*
 * Tests how panels are shown, replaced and closed, by a `GameCanvas` that switches screens and a
 * `PanelManager` that stacks popups. The fixture sets up two screens and two popups, one that
 * closes at once and one that plays an exit. Many checks fall in the middle of a transition, so
 * the number of frames between calls matters. The last two tests need no panels and use the plain
 * interface fixture.
 */
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/object/TypeName.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "ui/screens/panels/GameCanvas.h"
#include "ui/screens/panels/PanelManager.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"
#include "widgets/InterfaceTest.h"

namespace quietus {
namespace {

struct PlainPopup final : Panel {};

// The base class shows the panel before the entrance starts, while hiding is handed to `HideAfter`
// with the animator, so the node stays active for a while after `Hide`.
struct AnimatedPopup final : Panel {
    void Show(bool horizontalSwitch, int direction) override {
        Panel::Show(horizontalSwitch, direction);
        GetComponent<UITopBottomAnimator>()->ShowAnimation();
    }
    void Hide(bool, int) override { HideAfter(*GetComponent<UITopBottomAnimator>()); }
};

class Panels : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        // The screens start hidden in two ways, one by a disabled canvas and the other by an
        // inactive node, so that both ways of showing and hiding are exercised.
        Show(R"({"name": "Left", "rect": {}, "Canvas": {"enabled": false}, "Panel": {}},
                {"name": "Right", "rect": {}, "active": false, "Panel": {}},
                {"name": "Popups", "PanelManager": {"panelsParent": ".", "canvasGroup": "."}, "CanvasGroup": {}, "children": [
                    {"name": "Plain", "active": false},
                    {"name": "Animated", "template": "ui/kit/Popup", "active": false}]})");
        // The popup classes are local to these tests and cannot be named in the JSON, so they are
        // added by hand. This has to precede `Init`, which registers the popups by class.
        _plain = At("Plain").AddComponent<PlainPopup>();
        _animated = At("Animated").AddComponent<AnimatedPopup>();
        _screens = _canvas->AddComponent<GameCanvas>();
        _stack = Get<PanelManager>("Popups");
        _stack->Init();
    }

    // Runs 30 frames of unscaled time, so it also passes frames while the game time stands still.
    void Settle() { RunSeconds(0.5f); }

    Ref<Panel> _plain;
    Ref<Panel> _animated;
    Ref<GameCanvas> _screens;
    Ref<PanelManager> _stack;
};

TEST_F(Panels, ASwitchPushesTheOldScreenOutAndWaitsForGameTime) {
    _screens->SwitchPanel(Get<Panel>("Left"));
    _screens->HorizontalSwitchToPanel(Get<Panel>("Right"), 1);
    // With no game time the slide cannot end: the screens stay one canvas width, 1080 units, apart
    // and the old one is still drawn.
    Time::SetScale(0.f);
    Settle();
    EXPECT_LT(At("Left").LocalPosition().x, 0.f);
    EXPECT_NEAR(At("Right").LocalPosition().x - At("Left").LocalPosition().x, 1080.f, 0.01f);
    EXPECT_TRUE(Get<Canvas>("Left").IsEnabled());

    Time::SetScale(1.f);
    Settle();
    EXPECT_EQ(At("Right").LocalPosition(), Vec3(0.f));
    EXPECT_FALSE(Get<Canvas>("Left").IsEnabled());
    // A screen with a canvas of its own is hidden by disabling that canvas, and its node stays
    // active.
    EXPECT_TRUE(At("Left").IsActive());
    EXPECT_EQ(_screens->ToString(), "Showing panels:\nRight (Panel)\n\nLast panel: Right (Panel)");

    // The refusal must come before anything is changed, so the current screen stays up.
    EXPECT_THROW(_screens->SwitchPanel(nullptr), NullReferenceError);
    EXPECT_TRUE(Get<Panel>("Right").IsVisible());
}

TEST_F(Panels, ShowingAgainDuringAnExitLeavesALiveScreen) {
    auto& sliding = Get<Panel>("Right");
    for (Panel* panel : {&sliding, _animated.Get()}) {
        panel->Show();
        Settle();
        panel->Hide(true, 1);
        EXPECT_FALSE(panel->IsVisible());
        // Two frames leave the exit unfinished. Showing the panel now must cancel it, or its end
        // would switch off a panel that is in use.
        RunFrames(2);
        panel->Show();
        Settle();
        EXPECT_TRUE(panel->IsVisible() && panel->GetNode().IsActive());
        EXPECT_EQ(panel->GetNode().LocalPosition(), Vec3(0.f));
    }
    EXPECT_TRUE(Get<CanvasGroup>("Top").IsInteractable());
}

TEST_F(Panels, APopupHiddenByTheStackComesBackButOneThatHidItselfDoesNot) {
    int closed = 0;
    _stack->OnPanelClosed.Connect(this, [&] { ++closed; });
    _stack->OpenPanel<AnimatedPopup>();
    _stack->OpenPanel<PlainPopup>(false, true);
    // Opening the same popup again must not stack it twice: the single `Hide` below is enough to
    // bring back the one underneath.
    _stack->OpenPanel<PlainPopup>(false, true);
    Settle();
    EXPECT_FALSE(At("Animated").IsActive());

    _plain->Hide();
    EXPECT_TRUE(_animated->IsVisible());
    EXPECT_FALSE(_stack->TryGetOpenedPanel<PlainPopup>());

    _stack->OpenPanelByName(TypeName<PlainPopup>());
    EXPECT_EQ(*_stack->CurrentPanel(), typeid(PlainPopup));
    _stack->CloseAllPanels();
    Settle();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(At("Plain").IsActive() || At("Animated").IsActive());
}

// The first key runs the listener of the close button, which starts the exit. The second arrives
// two frames later, during that exit, and must neither run the listener again nor reach the popup
// below. The third closes that popup and leaves the stack at gameplay.
TEST_F(Panels, TheBackKeyDoesWhatTheCloseButtonDoesAndOnlyOnce) {
    int continuations = 0;
    Get<ButtonWrapper>("Close").AddListener({this, [&] {
                                                 ++continuations;
                                                 _animated->Hide();
                                             }});
    _stack->OpenPanel<PlainPopup>();
    _stack->OpenPanel<AnimatedPopup>(false, true);
    Settle();
    Strike(Key::Escape);
    Strike(Key::Escape);
    Settle();
    EXPECT_EQ(continuations, 1);
    EXPECT_TRUE(_plain->IsVisible());

    Strike(Key::Escape);
    EXPECT_TRUE(_stack->IsGameplayPanel());
}

TEST_F(Panels, APopupMadeForTheOccasionIsDestroyedHoweverItCloses) {
    Content::Add("Notice", Json::Parse(R"({"rect": {}, "Panel": {}})"));
    const Template<Panel> prefab("Notice");
    _stack->OpenPanel<PlainPopup>();
    const Ref<Panel> closed = _stack->OpenPanelPrefab(prefab);
    const Ref<Panel> hidden = _stack->OpenPanelPrefab(prefab);
    EXPECT_TRUE(closed->IsVisible() && hidden->GetNode().IsInside(At("Popups")));

    // The upper copy hides itself and the stack closes the lower one. A frame later both
    // references are empty, as the nodes are destroyed, while the popup that belongs to the scene
    // is back.
    hidden->Hide();
    _stack->ClosePanel();
    RunFrames();
    EXPECT_FALSE(closed || hidden);
    EXPECT_TRUE(_plain->IsVisible());

    _stack->OpenPanelManually(*_animated, /*closePrevious=*/true);
    EXPECT_FALSE(_plain->IsVisible() || _stack->TryGetOpenedPanel<PlainPopup>());
}

// Asking for a class that no popup has logs an error and gives nothing, while opening it throws.
// The logged error is claimed here so that `TearDown` passes. A second popup of one class would
// make the lookup ambiguous, so `Init` refuses it.
TEST_F(Panels, UnknownAndDoubledClassesAreReported) {
    EXPECT_FALSE(_stack->TryGetPanel<Panel>());
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("Can't find panel with type Panel"));
    EXPECT_THROW(_stack->OpenPanel<Panel>(), std::out_of_range);

    At("Popups").AddComponent<PlainPopup>();
    EXPECT_THROW(_stack->Init(), std::invalid_argument);
}

TEST_F(InterfaceTest, AnEntranceRunsWhilePausedAndTakesNoTouchesUntilItEnds) {
    Show(R"({"name": "A", "template": "ui/kit/Screen", "UITopBottomAnimator": {"config": {}}})");
    Time::SetScale(0.f);
    RunFrames();
    bool ended = false;
    Get<UITopBottomAnimator>("A").ShowAnimation({this, [&] { ended = true; }});
    // No frame has run since the call, so the parts must be put at their starting places at once.
    EXPECT_NEAR(At("Top").LocalPosition().y, 576.f, 10.f);
    EXPECT_NEAR(At("Bottom").LocalPosition().y, -576.f, 10.f);
    // The entrance is still running after 0.9 seconds and over after 1.1, although the time scale
    // is zero.
    RunSeconds(0.9f);
    EXPECT_FALSE(ended || Get<CanvasGroup>("Top").BlocksRaycasts());

    RunSeconds(0.2f);
    EXPECT_TRUE(ended && Get<CanvasGroup>("Top").BlocksRaycasts());
    EXPECT_EQ(At("Top").LocalPosition(), Vec3(0.f));
    EXPECT_EQ(Get<CanvasGroup>("Background").Alpha(), 0.4f);
}

TEST_F(InterfaceTest, TwoBackdropsScrollNoFasterThanOne) {
    Show(R"({"template": "ui/kit/Backdrop"}, {"template": "ui/kit/Backdrop"})");
    RunSeconds(2.f);
    // One backdrop moves the pattern by 0.05 a second, so 0.1 in two seconds. If both advanced a
    // shared offset it would reach 0.2.
    EXPECT_NEAR(Get<RawImage>("Pattern").UvOffset().x, -0.1f, 0.002f);
}

} // namespace
} // namespace quietus
