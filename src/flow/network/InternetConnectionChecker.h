#pragma once

#include "platform/object/Component.h"

namespace quietus {

// A metronome that outlives scenes, counting unscaled time in a fixed cycle. `InternetCheckService` does the checking.
class InternetConnectionChecker final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    float _checkTimeDelay = 1.f; // seconds
    float _timer = 0.f;
};

} // namespace quietus
