/*
 * Builds template nodes for stretched blocks, and surrounds a plan with scenery made of them.
 * ScatterBackdrop lines all four sides first, then adds the skyline rows, drawing pieces, sizes
 * and offsets from one generator. Each draw shifts those after it, so reordering the draws changes
 * every backdrop.
 */
#include "platform/levels/LevelBlocks.h"

#include <random>

namespace quietus {

Json BlockNode(const TemplateName& piece, const Vec3& center, const Vec2& footprint, float bottom, float top) {
    // A cube centred on its origin goes halfway between the heights: from -1 to 3, it stands at 1
    // and is scaled by 4.
    return Json::MakeObject({{"template", piece.Name()},
                             {"position", Json::MakeArray({center.x, (bottom + top) / 2.f, center.z})},
                             {"scale", Json::MakeArray({footprint.x, top - bottom, footprint.y})}});
}

Json::Array ScatterBackdrop(const LevelKit::Backdrop& backdrop, const FloorPlan& plan) {
    Json::Array nodes;
    if (backdrop.pieces.empty()) {
        return nodes;
    }
    // Not the game's random source: loading a level must not change what happens in it.
    const std::string symbols = plan.Symbols();
    // The seed is the plan's distinct characters in reading order, not its layout.
    std::seed_seq seed(symbols.begin(), symbols.end());
    std::minstd_rand random(seed);
    const auto within = [&](const Vec2& range) {
        return Lerp(range.x, range.y, static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()));
    };

    const auto place = [&](const Vec2& center, const Vec2& footprint, float rise) {
        const TemplateName& piece = backdrop.pieces[random() % backdrop.pieces.size()];
        nodes.push_back(
            BlockNode(piece, {center.x, 0.f, center.y}, footprint, backdrop.bottom, within(backdrop.top) + rise));
    };

    const Vec2 size = plan.Size();
    for (const int along : {0, 1}) {
        const int across = 1 - along;
        // One more than fills the side: 10 units at a spacing of 4 give 4 pieces, at 0, 4, 8 and
        // 12 before the jitter.
        const int count = CeilToInt(size[along] / backdrop.spacing) + 1;
        for (int i = 0; i < 2 * count; ++i) {
            const Vec2 footprint{within(backdrop.width), within(backdrop.width)};
            const float clearance = within(backdrop.gap) + footprint[across] / 2.f;
            Vec2 center;
            center[along] = static_cast<float>(i % count) * backdrop.spacing + within({-1.f, 1.f});
            // Cells are centred on whole numbers, so the last is at size - 1. With a gap of 2 and
            // a footprint 4 deep, clearance is 4: on a side of 10 the centres lie at -4 and 13.
            center[across] = i < count ? -clearance : size[across] - 1.f + clearance;
            place(center, footprint, 0.f);
        }
    }

    // The camera sees furthest beyond the far edge, so a skyline rises there, wider with every row.
    for (int row = 1; row <= backdrop.skylineRows; ++row) {
        const float depth = static_cast<float>(row) * backdrop.spacing;
        for (int i = 0; i <= CeilToInt((size.x + depth) / backdrop.spacing); ++i) {
            const Vec2 center{static_cast<float>(i) * backdrop.spacing - depth / 2.f + within({-1.f, 1.f}),
                              size.y + depth + within(backdrop.gap)};
            place(center, {within(backdrop.width), within(backdrop.width)}, backdrop.skylineRise);
        }
    }
    return nodes;
}

} // namespace quietus
