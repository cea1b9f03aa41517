#pragma once

namespace quietus {

class Node;

// Anything that the player can drag along or carry on their back: a body, or a mine.
class IDraggable {
public:
    virtual ~IDraggable() = default;

    // Picks it up or lets it go. Answers whether it lies hidden.
    virtual bool SetDrag(bool value) = 0;
    virtual void SetCarryingAnimation(bool value) = 0;
    virtual bool IsHide() const = 0;
    virtual bool IsDraggable() const = 0;
    virtual bool IsLiquidated() const = 0;
    virtual Node& GetTransform() const = 0;
    virtual void DirectlySetIsMovingAnimator(bool value) = 0;
};

} // namespace quietus
