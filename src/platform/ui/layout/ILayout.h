#pragma once

namespace quietus {

// Something that sizes or places rectangles at the end of each frame, while it is in `Enabled<ILayout>`.
class ILayout {
public:
    virtual ~ILayout() = default;

    // True if anything changed, in which case the other layouts get another turn.
    virtual bool UpdateLayout() = 0;
};

} // namespace quietus
