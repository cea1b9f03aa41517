#pragma once

#include "platform/levels/FloorPlan.h"
#include "platform/levels/LevelKit.h"

namespace quietus {

// A template node for a unit-cube piece that is stretched over a footprint, between two heights.
Json BlockNode(const TemplateName& piece, const Vec3& center, const Vec2& footprint, float bottom, float top);

// Template nodes all round the plan. They look random, and are the same whenever the plan is.
Json::Array ScatterBackdrop(const LevelKit::Backdrop& backdrop, const FloorPlan& plan);

} // namespace quietus
