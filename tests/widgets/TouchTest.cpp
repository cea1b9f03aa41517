/*
 * Plays a simulated finger, keyboard and immediate-mode button against small JSON scenes and
 * checks which node answers. Each test shows a scene and feeds input through the fixture's
 * helpers. It then compares what a recorder, a listener, a control or `Input::Axes()` reports.
 * State carries over between the steps of a test, such as a finger still down or text already
 * recorded, so the order of the steps matters.
 */
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Interface.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/ImmediateGui.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Joystick.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "ui/screens/widgets/ButtonWrapper.h"
#include "widgets/InterfaceTest.h"

namespace quietus {
namespace {

using ::testing::ElementsAre;
using Touch = InterfaceTest;

// Half of 540 by 960. Nodes shown without a `rect` are expected to lie under this point.
constexpr Vec2 kMiddle{270.f, 480.f};

// Every callback appends one word and a space, so a single string comparison checks the order of
// the events, repeats and absences together.
struct TouchRecorder final : Component,
                             IPointerDownHandler,
                             IPointerUpHandler,
                             IPointerClickHandler,
                             IPointerEnterHandler,
                             IPointerExitHandler {
    std::string heard;

    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
};

std::vector<std::string> NamesHitAt(Vec2 point) {
    std::vector<std::string> names;
    for (const Ref<Node>& hit : EventSystem::RaycastAll(point)) {
        names.push_back(hit->Name());
    }
    return names;
}

TEST_F(Touch, ARaycastListsEveryTargetFromTheTop) {
    // The nodes missing from the expected list each show one reason for a miss: an image that is
    // no raycast target, a zero scale, a group that lets rays through to below its child, and a
    // mask at x 400 that clips a 4000 wide child away from the middle.
    Show(R"({"name": "Sorted", "Canvas": {"order": 5}, "Button": {}},
            {"name": "Clear", "Image": {"color": "clear", "raycastTarget": true}},
            {"name": "Decoration", "Image": {}},
            {"name": "Faded", "CanvasGroup": {"alpha": 0}, "Button": {}},
            {"name": "Collapsed", "scale": 0, "Button": {}},
            {"name": "Ghost", "CanvasGroup": {"blocksRaycasts": false}, "children": [{"Button": {}}]},
            {"name": "Masked", "rect": {"at": [400, 0], "size": [50, 50]}, "Mask": {},
             "children": [{"rect": {"size": [4000, 4000]}, "Button": {}}]},
            {"name": "Nested", "Canvas": {}, "Button": {}})");
    // Later siblings come first, except that canvas order 5 lifts "Sorted" above them all. Neither
    // zero alpha nor a clear colour hides a target from the finger.
    EXPECT_THAT(NamesHitAt(kMiddle), ElementsAre("Sorted", "Nested", "Faded", "Clear"));

    // Losing the canvas or just the raycaster is enough to take a button out of the hits.
    Get<Canvas>("Sorted").SetEnabled(false);
    Get<GraphicRaycaster>("Nested").SetEnabled(false);
    EXPECT_THAT(NamesHitAt(kMiddle), ElementsAre("Faded", "Clear"));
}

TEST_F(Touch, UpGoesToWhatWasPressedAndEnterAndExitFollowTheFinger) {
    Show(R"({"name": "A", "rect": {"anchor": "Left", "size": [200, 200]}},
            {"name": "B", "rect": {"anchor": "Right", "size": [200, 200]}})");
    const auto a = At("A").AddComponent<TouchRecorder>();
    const auto b = At("B").AddComponent<TouchRecorder>();
    Press(MiddleOf("A"));
    Drag(MiddleOf("B"));
    Release();
    // The finger leaves A before it is lifted, so "exit" comes before "up". The release happens
    // over B, so A hears no click and B hears no "up".
    EXPECT_EQ(a->heard, "enter down exit up ");
    EXPECT_EQ(b->heard, "enter ") << "code that sees the release still finds the finger inside";

    Tap("A");
    EXPECT_EQ(a->heard, "enter down exit up enter down up click ");
    // B hears its "exit" when the next touch lands elsewhere, not at the earlier release.
    EXPECT_EQ(b->heard, "enter exit ");
}

TEST_F(Touch, ADragScrollsInsteadOfClickingAndSpringsBackFromBeyondTheEnd) {
    Show(R"({"name": "List", "template": "ui/kit/ScrollView", "overrides": {"Content": {"rect": {"size": [0, 2320]},
                "children": [{"name": "Item", "rect": {"size": [400, 400]}}]}}})");
    const auto item = At("Item").AddComponent<TouchRecorder>();
    const Vec2 start = MiddleOf("Item");
    Press(start);
    Drag(start + Vec2(0.f, 50.f));
    // 50 pixels of finger make 100 units of offset, two units a pixel. A view 960 pixels tall
    // therefore shows 1920 of the 2320 units, and scrolling ends at 2320 - 1920 = 400.
    EXPECT_EQ(Get<ScrollView>("List").Offset(), 100.f);
    // 500 pixels ask for 1000 units, well past the end at 400, so the release has something to
    // spring back from.
    Drag(start + Vec2(0.f, 500.f));
    Release();
    EXPECT_THAT(item->heard, ::testing::StartsWith("enter down "));
    EXPECT_THAT(item->heard, ::testing::Not(::testing::HasSubstr("click")));

    RunSeconds(1.f);
    // The spring closes in on the end gradually, hence a tolerance here and exact comparisons
    // elsewhere.
    EXPECT_NEAR(Get<ScrollView>("List").Offset(), 400.f, 0.2f);
    // Moving the content node directly must show in the offset too.
    At("Content").SetLocalPosition(Vec3(0.f));
    EXPECT_EQ(Get<ScrollView>("List").Offset(), 0.f);
}

TEST_F(Touch, InspectionCallsAButtonTappableExactlyWhenATapWorks) {
    Show(R"({"name": "Group", "CanvasGroup": {}, "children": [{"name": "Go", "template": "ui/kit/Button"}]},
            {"name": "Dim", "template": "ui/kit/Dim", "active": false})");
    int clicks = 0;
    Get<ButtonWrapper>("Go").AddListener({this, [&] { ++clicks; }});
    // Compares the inspection's answer with a real tap, so the two cannot drift apart unnoticed.
    // The frames run first let the latest change to the scene take effect.
    const auto expectTappable = [&](bool expected) {
        RunFrames();
        const VisibleNode seen = Interface::VisibleNodes().front();
        EXPECT_EQ(seen.text, "OK");
        EXPECT_EQ(seen.isTappable, expected);
        Tap("Go");
        // Reading the count also resets it, so every call starts from zero.
        EXPECT_EQ(std::exchange(clicks, 0), expected ? 1 : 0);
    };
    expectTappable(true);
    At("Dim").SetActive(true);
    expectTappable(false);
    At("Dim").SetActive(false);
    Get<CanvasGroup>("Group").SetInteractable(false);
    expectTappable(false);
    Get<CanvasGroup>("Group").SetInteractable(true);

    int immediateClicks = 0;
    // The handler runs on every pass and adds up the results, so a total of 1 also shows that one
    // tap counts in a single pass. The rectangle covers the middle, where "Go" lies, and takes the
    // tap from it.
    ImmediateGui::OnPass().Connect(this, [&] { immediateClicks += ImmediateGui::Button({{0, 400}, {540, 500}}, "X"); });
    expectTappable(false);
    EXPECT_EQ(immediateClicks, 1);
}

TEST_F(Touch, AMirroredButtonShrinksAndRecoversWhilePausedEvenIfSwitchedOffMidPress) {
    Show(R"({"name": "Go", "template": "ui/kit/Button", "scale": [-1, 1, 1]})");
    auto& button = Get<ButtonWrapper>("Go");
    int downs = 0;
    button.AddPointerDownListener({this, [&] { ++downs; }});
    // With game time stopped, the press animation can finish only if it runs on unscaled time.
    Time::SetScale(0.f);
    for (const bool staysOn : {true, false}) {
        Press(kMiddle);
        RunSeconds(0.3f);
        // The press multiplies the authored scale by 0.92, so an x of -1 becomes -0.92 and the
        // button stays mirrored.
        EXPECT_EQ(At("Go").LocalScale(), Vec3(-0.92f, 0.92f, 0.92f));
        button.SetInteractable(staysOn);
        Release();
        RunSeconds(0.3f);
        EXPECT_EQ(At("Go").LocalScale(), Vec3(-1.f, 1.f, 1.f));
    }
    EXPECT_EQ(downs, 1);

    // The last round of the loop left the wrapper switched off. Raising the inner button's own
    // event must not get past that to the listener.
    button.AddListener({this, [] { ADD_FAILURE() << "the wrapper is switched off"; }});
    button.GetButton().OnClick.Raise();
}

TEST_F(Touch, TheJoystickTakesOnlyTouchesThatNothingElseWants) {
    Show(R"({"name": "Stick", "template": "ui/kit/Joystick"},
            {"name": "Pause", "rect": {"anchor": "Top", "size": [200, 200]}, "Button": {}},
            {"name": "TapToStart", "template": "ui/kit/Dim"})");
    Press(kMiddle);
    Drag(kMiddle + Vec2(Joystick::Travel() / 2.f, 0.f));
    EXPECT_EQ(Input::Axes(), Vec2(0.f));
    At("TapToStart").SetActive(false);
    RunFrames();
    // The finger is still down from the press under the cover. Once the cover is gone the stick
    // takes it over, measured from `kMiddle` where it landed: half the travel gives 0.5.
    EXPECT_EQ(Input::Axes(), Vec2(0.5f, 0.f));
    Drag(kMiddle + Vec2(0.f, -300.f));
    EXPECT_EQ(Input::Axes(), Vec2(0.f, -1.f));
    At("Stick").SetActive(false);
    // No frame runs in between, so switching the stick off must clear the axes at once, even with
    // the finger down.
    EXPECT_EQ(Input::Axes(), Vec2(0.f));
    Release();

    At("Stick").SetActive(true);
    // A touch that began on a button stays lost to the stick, even after the button is gone and
    // the finger has moved to free space.
    Press(MiddleOf("Pause"));
    At("Pause").SetActive(false);
    Drag(kMiddle);
    EXPECT_EQ(Input::Axes(), Vec2(0.f));
}

TEST_F(Touch, FormControlsTakeTheirValuesFromThePlayer) {
    Show(R"({"ColumnLayout": {}, "children": [
                {"name": "Choice", "template": "ui/kit/Dropdown", "Dropdown": {"options": ["Easy", "Hard"]}},
                {"name": "Name", "template": "ui/kit/InputField"},
                {"name": "Sound", "template": "ui/kit/Toggle"},
                {"name": "Volume", "template": "ui/kit/Slider"}]})");
    Tap("Choice");
    Tap("Hard");
    EXPECT_EQ(Get<Dropdown>("Choice").SelectedOption(), "Hard");
    EXPECT_FALSE(Get<Toggle>("Sound").IsOn()) << "the list lay over it";

    Tap("Name");
    Input::PostText("Zoëé");
    RunFrames();
    // One Backspace removes the whole "é", which takes more than one byte in UTF-8.
    Strike(Key::Backspace);
    EXPECT_EQ(Get<InputField>("Name").GetText(), "Zoë");

    Tap("Sound");
    EXPECT_TRUE(Get<Toggle>("Sound").IsOn());
    // Tapping another control ends the text entry that the tap on "Name" began.
    EXPECT_FALSE(Input::IsTextEntry());

    Tap("Volume");
    EXPECT_EQ(Get<Slider>("Volume").Value(), 0.5f);
    EXPECT_EQ(MiddleOf("Handle").x, kMiddle.x);
}

} // namespace
} // namespace quietus
