/*
 * Posts raw pointer and key events and checks what Input reports frame by frame. Events wait until
 * RunFrames takes them in, and a second change of the pointer's button is held over to a later
 * frame, so that quick taps are not lost. The stick and text entry are set directly and change the
 * axes without a frame in between.
 */
#include "platform/input/Input.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

using InputTest = PlatformTest;

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeenWhereTheyHappened) {
    Input::PostPointerDown({10, 10});
    Input::PostPointerUp({11, 10});
    Input::PostPointerMove({50, 50});
    Input::PostPointerDown({90, 90});
    Input::PostPointerUp({91, 90});

    // Five events fill four frames, as the move to 50 shares a frame with the press at 90. A press
    // reports no delta although the pointer jumped there from 11, while each release lies 1
    // further right and reports that.
    for (const auto& [isDown, x] : {std::pair{true, 10.f}, {false, 11.f}, {true, 90.f}, {false, 91.f}}) {
        RunFrames();
        EXPECT_EQ(Input::PointerPressed(), isDown);
        EXPECT_EQ(Input::PointerHeld(), isDown);
        EXPECT_EQ(Input::PointerReleased(), !isDown);
        EXPECT_EQ(Input::PointerPosition().x, x);
        EXPECT_EQ(Input::PointerDelta().x, isDown ? 0.f : 1.f);
    }
    // A release lasts for one frame, even when nothing new is posted.
    RunFrames();
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(InputTest, AKeyTappedWithinOneFrameCountsAndARepeatIsNoPress) {
    Input::PostKeyDown(Key::LeftShift);
    Input::PostKeyDown(Key::M);
    Input::PostKeyUp(Key::LeftShift);
    RunFrames();
    // Shift went down and up before this frame, yet it counts as held in it, so a shortcut typed
    // that fast still works.
    EXPECT_TRUE(Input::KeyPressed(Key::M) && Input::KeyHeld(Key::LeftShift) && Input::KeyReleased(Key::LeftShift));

    // M was never let go, so a second key down is a repeat.
    Input::PostKeyDown(Key::M);
    RunFrames();
    EXPECT_TRUE(Input::KeyRepeated(Key::M));
    EXPECT_FALSE(Input::KeyPressed(Key::M) || Input::KeyHeld(Key::LeftShift));
}

TEST_F(InputTest, KeysSteerNoFasterThanTheStickAndYieldToItAndToTyping) {
    Input::PostKeyDown(Key::W);
    Input::PostKeyDown(Key::Left);
    RunFrames();
    // Left and up together would have a length of about 1.41 if they were simply added.
    EXPECT_FLOAT_EQ(Length(Input::Axes()), 1.f);
    EXPECT_LT(Input::Axis(Input::kHorizontal), 0.f);
    EXPECT_GT(Input::Axis(Input::kVertical), 0.f);

    Input::SetStick({0.25f, 0.f});
    // The stick replaces the keys, though both are still held, and is not added to them.
    EXPECT_EQ(Input::Axes(), Vec2(0.25f, 0.f));
    Input::SetStick({});
    Input::SetTextEntry(true);
    EXPECT_EQ(Input::Axes(), Vec2());
}

TEST_F(InputTest, ShiftMakesTheKeysPushGentlyInEveryDirection) {
    // In the last set Up and S cancel out, which leaves Right alone to be scaled.
    for (const auto& [shift, keys] : {std::pair{Key::LeftShift, std::vector{Key::W}},
                                      {Key::RightShift, std::vector{Key::Down, Key::A}},
                                      {Key::LeftShift, std::vector{Key::Up, Key::Right, Key::S}}}) {
        Input::PostKeyDown(shift);
        std::ranges::for_each(keys, Input::PostKeyDown);
        RunFrames();
        EXPECT_FLOAT_EQ(Length(Input::Axes()), Input::kGentleKeyDeflection);
        Input::PostKeyUp(shift);
        RunFrames();
        EXPECT_FLOAT_EQ(Length(Input::Axes()), 1.f);
        std::ranges::for_each(keys, Input::PostKeyUp);
        // Shift by itself must not steer.
        Input::PostKeyDown(shift);
        RunFrames();
        EXPECT_EQ(Input::Axes(), Vec2());
        Input::PostKeyUp(shift);
    }
}

TEST_F(InputTest, GoingToTheBackgroundLetsGoOfEverything) {
    Input::PostKeyDown(Key::W);
    Input::PostPointerDown({10, 10});
    RunFrames();
    // No key up or pointer up is ever posted here, so the release seen after Resume comes from the
    // pause itself.
    App().Pause();
    EXPECT_TRUE(Devices().speakers.isSuspended);
    App().Resume();
    RunFrames();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::Axes(), Vec2());
}

} // namespace
} // namespace quietus
