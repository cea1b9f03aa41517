/*
 * Paints the effect shapes into one sheet and places pictures in the world. StampOpacity gives a
 * shape's opacity at a point, mostly from a signed distance that is negative inside; PaintStamps
 * samples it for each pixel of each cell. PictureOf finds a cell again through the same
 * StampCorner that painted it, and AddPicture turns a picture into a quad.
 */
#include "platform/render/effects/Stamp.h"

#include "platform/object/EnumNames.h"
#include "platform/object/Statics.h"
#include "platform/render/flat/DrawList.h"
#include "platform/render/flat/Texture.h"

namespace quietus {
namespace {

constexpr int kStampPixels = 128;
constexpr int kStampsAcross = 4;
constexpr float kStampReach = 1.08f; // a shape ends at 1; the rest keeps it clear of its neighbours

// Opacity from a distance outside the shape.
float CrispEdge(float distance) {
    // Half opaque on the outline, full 1.5/128 inside it and clear 1.5/128 outside. A pixel is
    // 2.16/128 wide, so the edge blends over about 1.4 pixels.
    return Clamp01(0.5f - distance * kStampPixels / 3.f);
}

float BoxDistance(const Vec2& point, const Vec2& halfSize, float rounding) {
    // Shrinks the box by the rounding, which the end of the next line gives back. For a half size
    // of 1, a rounding of 0.2 and the point (1.1, 0), this is (0.3, -0.8), and the result 0.3 -
    // 0.2 = 0.1.
    const Vec2 beyond = glm::abs(point) - halfSize + rounding;
    return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - rounding;
}

// The distance outside a set of discs, each (x, y, radius), that melt into one another.
float BlobDistance(const Vec2& point, std::initializer_list<Vec3> discs, float sharpness) {
    float sum = 0.f;
    for (const Vec3& disc : discs) {
        sum += std::exp(-sharpness * (Distance(point, Vec2(disc)) - disc.z));
    }
    // A smooth minimum: two discs equally far away count as ln 2 / sharpness nearer, which fills
    // the notch between them. The tiny term keeps the logarithm finite far from all discs.
    return -std::log(sum + 1e-20f) / sharpness;
}

float StarDistance(const Vec2& point) {
    constexpr float kPointAngle = 2.f * kPi / 5.f;
    // Folds the plane onto half of one point of the star, 0 to 36 degrees from its tip, so that
    // one straight edge serves all ten.
    const float angle =
        std::abs(Repeat(std::atan2(point.x, point.y) + kPointAngle / 2.f, kPointAngle) - kPointAngle / 2.f);
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * Length(point);
    // Distance from the line through the tip at (0, 1) with this unit normal. At 36 degrees it is
    // zero at a radius of about 0.51, the star's inner corners.
    return glm::dot(folded - Vec2(0.f, 1.f), Vec2(0.89f, 0.456f));
}

float StampOpacity(Stamp stamp, const Vec2& point) {
    const float radius = Length(point);
    const float falloff = Clamp01(1.f - radius * radius);
    switch (stamp) {
    case Stamp::Soft: return falloff * falloff * falloff;
    case Stamp::Disc: return CrispEdge(radius - 1.f);
    // A band from 0.84 to 1.
    case Stamp::Ring: return CrispEdge(std::abs(radius - 0.92f) - 0.08f);
    case Stamp::Wave: return CrispEdge(radius - 1.f) * std::pow(std::min(radius, 1.f), 5.f);
    case Stamp::Square: return CrispEdge(BoxDistance(point, Vec2(1.f), 0.2f));
    case Stamp::Star: return CrispEdge(StarDistance(point));
    case Stamp::Spark:
        // The sum is 1 at the tips, such as (1, 0), but on the diagonal already at about (0.28,
        // 0.28), which pulls the sides inward.
        return CrispEdge(0.5f * (std::pow(std::abs(point.x), 0.55f) + std::pow(std::abs(point.y), 0.55f) - 1.f));
    case Stamp::Plus:
        return CrispEdge(std::min(BoxDistance(point, {1.f, 0.32f}, 0.15f), BoxDistance(point, {0.32f, 1.f}, 0.15f)));
    case Stamp::Puff:
        // Softer than CrispEdge: clear at the outline and full about 0.11 inside it.
        return Clamp01(-9.f * BlobDistance(point,
                                           {{0.f, 0.f, 0.6f},
                                            {-0.5f, -0.15f, 0.47f},
                                            {0.52f, -0.1f, 0.46f},
                                            {-0.22f, 0.45f, 0.47f},
                                            {0.32f, 0.42f, 0.42f},
                                            {0.05f, -0.5f, 0.45f}},
                                           30.f));
    case Stamp::Splat:
        return CrispEdge(BlobDistance(point,
                                      {{0.f, 0.f, 0.5f},
                                       {0.55f, 0.3f, 0.2f},
                                       {-0.5f, 0.36f, 0.22f},
                                       {-0.3f, -0.58f, 0.17f},
                                       {0.42f, -0.42f, 0.22f},
                                       {0.05f, 0.72f, 0.12f},
                                       {-0.84f, -0.2f, 0.08f},
                                       {0.88f, -0.12f, 0.06f}},
                                      14.f));
    case Stamp::Rays:
        // Ten rays, as the sine repeats ten times a turn and so meets itself where atan2 jumps.
        // The last term fills the core up to a radius of 0.17 and is gone by 0.28.
        return falloff * falloff *
               Clamp01(0.5f + 2.f * std::sin(10.f * std::atan2(point.y, point.x)) + Clamp01(2.5f - 9.f * radius) * 3.f);
    }
    return 0.f;
}

IntVec2 StampCorner(Stamp stamp) {
    const int index = static_cast<int>(stamp);
    // Cells follow the order of the enum, row by row: index 7 gets column 3, row 1, at pixel (384,
    // 128). The square sheet has room for 16.
    return IntVec2(index % kStampsAcross, index / kStampsAcross) * kStampPixels;
}

Pixels PaintStamps() {
    Pixels sheet(IntVec2(kStampsAcross * kStampPixels));
    for (const Stamp stamp : EnumValues<Stamp>()) {
        const IntVec2 corner = StampCorner(stamp);
        for (int y = 0; y < kStampPixels; ++y) {
            for (int x = 0; x < kStampPixels; ++x) {
                // Samples pixel centres: x = 0 gives -1.07 and x = 127 gives 1.07.
                const Vec2 point = ((Vec2(x, y) + 0.5f) / (kStampPixels / 2.f) - 1.f) * kStampReach;
                // Rows run downward while the shapes have y up, hence the minus. Opacity goes into
                // all four channels, which is white already multiplied by its alpha.
                sheet.At(corner.x + x, corner.y + y) = ToRgba8(Vec4(StampOpacity(stamp, {point.x, -point.y})));
            }
        }
    }
    return sheet;
}

struct StampSheet {
    Texture texture{PaintStamps(), {.hasMipmaps = true}};
};

} // namespace

Picture PictureOf(Stamp stamp) {
    const Texture& texture = Statics::Get<StampSheet>().texture;
    const Vec2 size = texture.Size();
    return {&texture, Rect::FromSize(Vec2(StampCorner(stamp)) / size, Vec2(kStampPixels) / size), Vec2(kStampPixels)};
}

Picture PictureOf(const Ref<Sprite>& sprite, Stamp stamp) {
    return sprite ? sprite->PictureAt(kStampPixels) : PictureOf(stamp);
}

void AddPicture(DrawList& list, const Picture& picture, const Vec3& centre, Vec3 right, Vec3 up, const Color& color,
                float additive) {
    // The longer side becomes 1 and the other its share: 200 by 100 gives (1, 0.5), so `up` is
    // halved.
    const Vec2 shape = picture.size / std::max(picture.size.x, picture.size.y);
    right *= shape.x;
    up *= shape.y;
    const auto [first, last] = picture.uv;
    list.AddQuad(picture.texture, {FlatVertex(centre - right + up, first, color, additive),
                                   FlatVertex(centre + right + up, {last.x, first.y}, color, additive),
                                   FlatVertex(centre + right - up, last, color, additive),
                                   FlatVertex(centre - right - up, {first.x, last.y}, color, additive)});
}

} // namespace quietus
