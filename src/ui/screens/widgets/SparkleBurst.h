#pragma once

#include "platform/content/Template.h"
#include "platform/math/Random.h"
#include "platform/object/Component.h"

#include <string>

namespace quietus {

class Image;

// The flourish of a small triumph in the interface: a flash, sparks flung outward, and a sound. It plays in real time.
class SparkleBurst final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Play();

private:
    void Flash() const;
    void FlingSpark(float degrees);

    Ref<Image> _flash;
    Template<Image> _spark;
    int _count = 12;
    float _reach = 260.f; // canvas units
    float _seconds = 0.7f;
    std::string _sound;

    RandomGenerator _random;
};

} // namespace quietus
