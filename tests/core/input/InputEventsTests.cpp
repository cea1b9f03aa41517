/*
 * Feeds pointer presses, moves and releases through the input system and compares the events
 * raised with an expected string. The fixture is itself the subscriber: its handlers append to one
 * shared string, and Stroke plays a gesture and hands that string back. Begin has to run first,
 * since it spawns the input system and subscribes the handlers.
 */
#include "core/CoreTypes.h"
#include "core/input/ControllerInputs.h"
#include "core/input/InputEvents.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

// The middle of the surface is covered by a button; the corners are free.
class InputEventsTest : public PlatformTest, public IClick, public IBeginDrag, public IDrag, public IEndDrag {
protected:
    static constexpr Vec2 kFree{20.f, 20.f};
    static constexpr Vec2 kOnButton{270.f, 480.f};

    GameDefinition Game() const override { return {.registerTypes = RegisterCoreTypes}; }

    void Begin(bool passThroughUI) {
        // The doubled braces are format escapes for single ones; the lone {} receives true or
        // false, which is valid JSON as it stands.
        Spawn(fmt::format(R"({{"Canvas": {{}}, "GraphicRaycaster": {{}},
            "InputSystem": {{"mainGraphicRaycaster": ".", "initEnableInput": true, "smoothDrag": 5, "passThroughUI": {}}},
            "children": [{{"rect": {{"size": [200, 200]}}, "Button": {{}}}}]}})",
                          passThroughUI));
        InputEvents::Click().Subscribe(this);
        InputEvents::BeginDrag().Subscribe(this);
        InputEvents::Drag().Subscribe(this);
        InputEvents::EndDrag().Subscribe(this);
    }

    // Presses, moves right by each step, and lets go; answers what was raised.
    std::string Stroke(Vec2 at, std::initializer_list<float> steps = {}) {
        Input::PostPointerDown(at);
        RunFrames();
        for (const float step : steps) {
            Input::PostPointerMove(at += Vec2(step, 0.f));
            // A frame after each move lets the steps be seen one by one rather than as a single
            // jump.
            RunFrames();
        }
        Input::PostPointerUp(at);
        RunFrames();
        // Emptying the string here lets the next stroke start from nothing.
        return std::exchange(_raised, "");
    }

private:
    void OnClick(InputInfo) override { _raised += "click"; }
    void OnBeginDrag(InputInfo) override { _raised += "begin "; }
    void OnDrag(InputInfo info) override {
        _raised += fmt::format("{}/{} ", info.LastDaltaDrag().x, info.LengthDrag());
    }
    void OnEndDrag(InputInfo) override { _raised += "end"; }

    std::string _raised;
};

TEST_F(InputEventsTest, JitterIsAClickAndSlowMovementAddsUpToADrag) {
    Begin(true);
    // The steps add up to 5, which does not exceed smoothDrag, so the stroke still counts as a
    // click.
    EXPECT_EQ(Stroke(kFree, {2, 3}), "click");
    EXPECT_TRUE(InputEvents::IsClicked());
    EXPECT_EQ(ControllerInputs::GetMouseState(), MouseStatue::Up);
    // The pointer's offsets are 3, 6, 9 and 19. At 6 the threshold of 5 is passed and the drag
    // begins with 6/6; 9 is just 3 further and raises nothing; 19 is 13 beyond the last report,
    // hence 13/19.
    EXPECT_EQ(Stroke(kFree, {3, 3, 3, 10}), "begin 6/6 13/19 end");
    EXPECT_FALSE(InputEvents::IsClicked() || InputEvents::IsDragging());
}

TEST_F(InputEventsTest, TheInterfaceAlwaysTakesClicksAndTakesDragsUnlessTheyPassThrough) {
    Begin(true);
    EXPECT_EQ(Stroke(kOnButton), "");
    EXPECT_EQ(Stroke(kOnButton, {10}), "begin 10/10 end");

    InputEvents::Initialize(nullptr, false, 0.f);
    // The second step takes the pointer 210 to the right of where it was pressed, yet a stroke
    // begun on the button stays silent throughout.
    EXPECT_EQ(Stroke(kOnButton, {10, 200}), "");
}

TEST_F(InputEventsTest, NothingIsSeenWhileTheSwitchIsOffAndAMissingRaycasterIsReported) {
    Spawn(R"({"InputSystem": {}})");
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Graphic Raycaster has null reference.")));
    EXPECT_THROW(ControllerInputs::OnMouse(true, nullptr), std::invalid_argument);

    Begin(true);
    ControllerInputs::SetEnableInputs(false);
    EXPECT_EQ(Stroke(kFree), "");
    // With input off the state stays at Non, where an ordinary stroke ends in Up.
    EXPECT_EQ(ControllerInputs::GetMouseState(), MouseStatue::Non);
}

} // namespace
} // namespace quietus
