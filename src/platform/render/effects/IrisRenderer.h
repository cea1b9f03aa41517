#pragma once

#include "platform/render/Renderer.h"

namespace quietus {

class DrawList;

// A curtain over the whole screen, interface and all, with a round opening in the middle. Its material gives the
// curtain's colour and, as its pattern colour, the rim's; "_Interpolator" closes the opening and
// "_CentralPointAlpha" dims what it shows, both from 0 to 1.
class IrisRenderer final : public Renderer {
public:
    // No camera sees it.
    void Submit(DrawQueue&) const override {}
    void Paint(DrawList& list, const Vec2& surface) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace quietus
