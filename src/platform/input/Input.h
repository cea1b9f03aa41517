#pragma once

#include "platform/input/Key.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace quietus {

// What the player is doing in this frame: one pointer (a finger or the mouse), the keys, typed text and the two
// movement axes. Devices post events at any time; they take effect together at the start of the next frame.
//
// No edge is ever lost. The pointer shows at most one edge a frame, so a tap quicker than a frame reads as a press in
// one frame and a release in the next, each at the place where it happened.
class Input {
public:
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";
    // How far the keys push the axes while Shift is held: a gentle thumb, for walking.
    static constexpr float kGentleKeyDeflection = 0.3f;

    // Positions are surface pixels from the bottom left.
    static glm::vec2 PointerPosition();
    static glm::vec2 PointerDelta(); // since the last frame; zero in the frame of a press
    static bool PointerPressed();    // went down in this frame
    static bool PointerHeld();       // true in the frame of the press, false in that of the release
    static bool PointerReleased();   // went up in this frame
    static float WheelDelta();       // notches in this frame, positive away from the player

    static bool KeyPressed(Key key);
    static bool KeyRepeated(Key key); // pressed, or repeating while held: for text editing
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    // While something outside the game covers it, no key reads as pressed or held.
    static void SetKeysBlocked(bool blocked);

    // The UTF-8 text typed in this frame.
    static const std::string& TypedText();
    // On while a text field has the focus: a phone shows its keyboard, and keys no longer feed the axes.
    static void SetTextEntry(bool active);
    static bool IsTextEntry();

    // The on-screen joystick or, while that rests, WASD and the arrows, which push fully or, with Shift, gently.
    // At most 1 long, and exactly 0 at rest.
    static glm::vec2 Axes();
    // One of the two by name; any other name throws.
    static float Axis(std::string_view name);
    // Written by the on-screen joystick; stays until written again.
    static void SetStick(glm::vec2 deflection);

    // The device side.
    static void PostPointerDown(glm::vec2 position);
    static void PostPointerMove(glm::vec2 position);
    static void PostPointerUp(glm::vec2 position);
    static void PostWheel(float notches);
    static void PostKeyDown(Key key); // again while held: a repeat
    static void PostKeyUp(Key key);
    static void PostText(std::string_view text);
    // Lets go of everything, as when the window loses the focus.
    static void PostReleaseAll();
    static void BeginFrame();
};

} // namespace quietus
