#pragma once

namespace quietus {

// A run-wide service that the composition root ticks every frame.
class IUpdateableService {
public:
    virtual ~IUpdateableService() = default;
    // The frame time is unscaled.
    virtual void Update(float deltaTime) = 0;
};

} // namespace quietus
