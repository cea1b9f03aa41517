#pragma once

#include <span>
#include <vector>

namespace quietus {

// A function drawn through keys, clamped outside them; 0 when it has none. Content writes a constant, straight lines as
// [[time, value], ...], or {"smooth": [[time, value], ...]} for a curve that eases through its keys without overshoot.
class Curve {
public:
    struct Key {
        float time = 0.f;
        float value = 0.f;
    };

    enum class Shape { Linear, Smooth };

    Curve() = default;
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Linear);

    static Curve Constant(float value);
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    float Evaluate(float time) const;

    std::span<const Key> Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
    Shape _shape = Shape::Linear;
};

} // namespace quietus
