#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/object/Node.h"
#include "platform/time/Tween.h"

#include <functional>
#include <memory>

namespace quietus {

// Makes tweens, sequences and delayed calls. Each plays from the next frame, in game time, and ends with its owner (for
// a move or a fade, its target); deactivation does not stop it. The starting value is read when it begins to play.
//
//     Tweens::Scale(*_icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Badge::Settle});
class Tweens {
public:
    static Tween Move(Node& node, const Vec3& to, float seconds);
    static Tween LocalMove(Node& node, const Vec3& to, float seconds);
    // Changes the height alone.
    static Tween LocalMoveY(Node& node, float to, float seconds);
    // Moves in arcs of the given height.
    static Tween Jump(Node& node, const Vec3& to, float height, int jumps, float seconds);
    static Tween Scale(Node& node, const Vec3& to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    // Swells by the amount and springs back.
    static Tween PunchScale(Node& node, const Vec3& amount, float seconds);
    // These two take the short way round.
    static Tween Rotate(Node& node, const Quat& to, float seconds);
    static Tween LocalRotate(Node& node, const Quat& to, float seconds);
    // Turns about the node's own axes, by any number of degrees.
    static Tween RotateBy(Node& node, const Vec3& degrees, float seconds);

    // For anything with `Alpha` and `SetAlpha`.
    template <class Target>
    static Tween Fade(Target& target, float to, float seconds) {
        return To<float>(
            target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to,
            seconds);
    }

    // For anything with `Tint` and `SetTint`.
    template <class Target>
    static Tween Tint(Target& target, const Color& to, float seconds) {
        return To<Color>(
            target, [&target] { return target.Tint(); }, [&target](const Color& tint) { target.SetTint(tint); }, to,
            seconds);
    }

    // Any number, vector or colour, from its value at the start.
    template <class T, class Getter, class Setter>
    static Tween To(const Owner& owner, Getter get, Setter set, const T& to, float seconds) {
        return Custom(owner, seconds, [get, set, to]() -> Step {
            return [from = T(get()), set, to](float t) { set(LerpUnclamped(from, to, t)); };
        });
    }

    template <class T, class Setter>
    static Tween Value(const Owner& owner, const T& from, const T& to, float seconds, Setter set) {
        return To<T>(
            owner, [from] { return from; }, std::move(set), to, seconds);
    }

    // `begin` runs when the tween starts to play, and returns the function that takes each frame's eased progress.
    using Step = std::function<void(float)>;
    static Tween Custom(const Owner& owner, float seconds, std::function<Step()> begin);

    static Tween Sequence(const Owner& owner);
    // A delay of 0 calls on the next frame.
    static Tween Delay(const Owner& owner, float seconds, std::function<void()> function);

    static void KillAll(const Owner& owner);
    static void CompleteAll(const Owner& owner);
    static bool IsTweening(const Owner& owner);

    // For `Application`.
    static void Advance();
};

} // namespace quietus
