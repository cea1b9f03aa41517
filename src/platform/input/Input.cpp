/*
 * Gathers device events as they arrive and turns them, once per BeginFrame, into a steady picture
 * of the frame that the getters read. Key, wheel and text events collect in `posted`, which
 * BeginFrame swaps into `changes`; pointer reports wait in a queue that is drained only as far as
 * the next press or release. Both sides share the one InputState kept by Statics, so a posted
 * event stays invisible to the getters until BeginFrame runs.
 */
#include "platform/input/Input.h"

#include "platform/device/Host.h"
#include "platform/object/Statics.h"

#include <glm/geometric.hpp>

#include <bitset>
#include <deque>
#include <stdexcept>
#include <utility>

namespace quietus {

namespace {

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

struct PointerReport {
    enum class Kind { Down, Move, Up };
    Kind kind;
    glm::vec2 position;
};

// What happened between two frames.
struct InputChanges {
    KeySet pressed, repeated, released;
    std::string text;
    float wheel = 0.f;
};

// The first group is written by the Post functions and the second by BeginFrame alone. The last
// three are set directly: the stick and text entry count at once, key blocking from the next
// BeginFrame.
struct InputState {
    std::deque<PointerReport> pointerReports;
    bool isFingerDown = false; // as last posted
    glm::vec2 fingerPosition{0.f};
    KeySet keysDown;
    InputChanges posted;

    InputChanges changes;
    KeySet keysHeld;
    glm::vec2 position{0.f}, delta{0.f};
    bool pressed = false, held = false, released = false;

    glm::vec2 stick{0.f};
    bool isTextEntry = false;
    bool areKeysBlocked = false;
};

InputState& TheInput() {
    return Statics::Get<InputState>();
}

// Key::Count is one past the last bit, so it must not be passed: the sets are indexed without a
// bounds check.
std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

void PostPointer(PointerReport::Kind kind, glm::vec2 position) {
    TheInput().fingerPosition = position;
    TheInput().pointerReports.push_back({kind, position});
}

// Takes reports up to and including the first edge; the rest wait for the next frame.
void AdvancePointer(InputState& input) {
    const glm::vec2 before = input.position;
    input.pressed = input.released = false;
    // With Down, Move, Up queued, the first frame takes the Down alone and the next takes the Move
    // and the Up. Moves without an edge are all taken at once, and the last position wins.
    while (!input.pointerReports.empty() && !input.pressed && !input.released) {
        const PointerReport report = input.pointerReports.front();
        input.pointerReports.pop_front();
        input.position = report.position;
        input.pressed = report.kind == PointerReport::Kind::Down;
        input.released = report.kind == PointerReport::Kind::Up;
    }
    input.held = input.pressed || (input.held && !input.released);
    // A new touch may land far from where the last one lifted, and that jump is not a drag.
    input.delta = input.pressed ? glm::vec2(0.f) : input.position - before;
}

float EitherHeld(Key letter, Key arrow) {
    return Input::KeyHeld(letter) || Input::KeyHeld(arrow) ? 1.f : 0.f;
}

glm::vec2 KeyboardAxes() {
    // Opposite keys cancel out: D with A gives 0.
    const glm::vec2 push{EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left),
                         EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down)};
    const bool isGentle = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
    // W with D gives (1, 1), normalized to about (0.71, 0.71), so diagonals are no faster. Zero is
    // returned as it is, because normalizing it would divide by zero.
    return push == glm::vec2(0.f) ? push : glm::normalize(push) * (isGentle ? Input::kGentleKeyDeflection : 1.f);
}

} // namespace

glm::vec2 Input::PointerPosition() {
    return TheInput().position;
}

glm::vec2 Input::PointerDelta() {
    return TheInput().delta;
}

bool Input::PointerPressed() {
    return TheInput().pressed;
}

bool Input::PointerHeld() {
    return TheInput().held;
}

bool Input::PointerReleased() {
    return TheInput().released;
}

float Input::WheelDelta() {
    return TheInput().changes.wheel;
}

bool Input::KeyPressed(Key key) {
    return TheInput().changes.pressed[Bit(key)];
}

bool Input::KeyRepeated(Key key) {
    return TheInput().changes.repeated[Bit(key)];
}

bool Input::KeyHeld(Key key) {
    return TheInput().keysHeld[Bit(key)];
}

bool Input::KeyReleased(Key key) {
    return TheInput().changes.released[Bit(key)];
}

void Input::SetKeysBlocked(bool blocked) {
    TheInput().areKeysBlocked = blocked;
}

// The reference is to the shared state, whose text the next BeginFrame replaces; copy it to keep
// it longer.
const std::string& Input::TypedText() {
    return TheInput().changes.text;
}

void Input::SetTextEntry(bool active) {
    // The host hears of changes only, so a caller may repeat the same value every frame.
    if (std::exchange(TheInput().isTextEntry, active) != active) {
        Host::Current().SetTextEntry(active);
    }
}

bool Input::IsTextEntry() {
    return TheInput().isTextEntry;
}

glm::vec2 Input::Axes() {
    const InputState& input = TheInput();
    // The keys count only while the stick is exactly zero. During text entry the stick still
    // works.
    const glm::vec2 axes = input.stick == glm::vec2(0.f) && !input.isTextEntry ? KeyboardAxes() : input.stick;
    return glm::length(axes) > 1.f ? glm::normalize(axes) : axes;
}

float Input::Axis(std::string_view name) {
    if (name != kHorizontal && name != kVertical) {
        throw std::invalid_argument("There is no input axis named " + std::string(name));
    }
    return name == kHorizontal ? Axes().x : Axes().y;
}

void Input::SetStick(glm::vec2 deflection) {
    TheInput().stick = deflection;
}

void Input::PostPointerDown(glm::vec2 position) {
    // A second down without an up between becomes a move, so presses and releases keep
    // alternating.
    const bool wasDown = std::exchange(TheInput().isFingerDown, true);
    PostPointer(wasDown ? PointerReport::Kind::Move : PointerReport::Kind::Down, position);
}

void Input::PostPointerMove(glm::vec2 position) {
    PostPointer(PointerReport::Kind::Move, position);
}

void Input::PostPointerUp(glm::vec2 position) {
    // An up with nothing down becomes a move. The real up that follows PostReleaseAll therefore
    // gives no second release.
    const bool wasDown = std::exchange(TheInput().isFingerDown, false);
    PostPointer(wasDown ? PointerReport::Kind::Up : PointerReport::Kind::Move, position);
}

void Input::PostWheel(float notches) {
    TheInput().posted.wheel += notches;
}

void Input::PostKeyDown(Key key) {
    InputState& input = TheInput();
    if (!input.keysDown[Bit(key)]) {
        input.posted.pressed.set(Bit(key));
    }
    // The first press counts as a repeat too, so a text field need ask only KeyRepeated.
    input.posted.repeated.set(Bit(key));
    input.keysDown.set(Bit(key));
}

void Input::PostKeyUp(Key key) {
    InputState& input = TheInput();
    if (input.keysDown[Bit(key)]) {
        input.posted.released.set(Bit(key));
    }
    input.keysDown.reset(Bit(key));
}

void Input::PostText(std::string_view text) {
    TheInput().posted.text += text;
}

void Input::PostReleaseAll() {
    InputState& input = TheInput();
    // Uses the last posted position, which may be ahead of the one the getters show.
    PostPointerUp(input.fingerPosition);
    input.posted.released |= std::exchange(input.keysDown, {});
}

void Input::BeginFrame() {
    InputState& input = TheInput();
    AdvancePointer(input);
    input.changes = std::exchange(input.posted, {});
    input.keysHeld = input.keysDown | input.changes.pressed; // a key tapped within one frame is held for that frame
    // Blocking drops the frame's wheel and text along with its keys, but not the pointer. Since
    // keysDown is still tracked, a key held throughout reads as held again afterwards, without a
    // new press.
    if (input.areKeysBlocked) {
        input.changes = {};
        input.keysHeld.reset();
    }
}

} // namespace quietus
