// Keeps a decoration alive: rays that turn, a hint that breathes, a finger that bobs. It runs in real time and owns
// whichever of the node's rotation, scale and position it is given a motion for.
#pragma once

#include "platform/object/Component.h"

namespace quietus {

class IdleMotion final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

private:
    void OnFrame() override;

    float _spin = 0.f;    // degrees a second, clockwise
    float _pulse = 0.f;   // how far the scale swings either side of 1
    Vec2 _bob{0.f};       // how far the position swings
    float _period = 1.2f; // seconds to a swing there and back

    float _swing = 0.f; // -1 to 1
};

} // namespace quietus
