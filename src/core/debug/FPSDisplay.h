#pragma once

#include "platform/object/Component.h"

namespace quietus {

// Shows the smoothed frame time and rate on the first debug line.
class FPSDisplay final : public Component {
public:
    std::string Reading() const;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    float deltaTime = 0.f; // real seconds
};

} // namespace quietus
