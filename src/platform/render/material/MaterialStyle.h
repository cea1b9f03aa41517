#pragma once

namespace quietus {

enum class Shading {
    Lit,
    Unlit,
    Fan, // fades away from "_Center"
    Ring // a wave that spreads from "_WPos"
};

// Painted in world space, so that it runs on across neighbouring pieces.
enum class Pattern { None, Tiles, Parquet, Plates, Stripes, Dance, Water, HazardBand, NeonBand, Panels };

enum class Blend {
    Opaque, // until the colour's alpha drops below 1
    Transparent,
    Additive
};

// What a piece of scenery is to the others.
enum class SceneryRole {
    None,
    Floor, // takes shadows, and darkens near walls
    Wall
};

// The part of a material that decides how it is drawn, as opposed to the values it is drawn with.
struct MaterialStyle {
    static constexpr int kTransparentQueue = 3000;

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Pattern pattern = Pattern::None;
    float patternSize = 1.f; // world units
    SceneryRole role = SceneryRole::None;
    bool isTwoSided = false;
    bool isOnTop = false;          // shows through whatever stands in front
    int queue = kTransparentQueue; // among see-through things a lower queue is drawn first, then the farther thing

    bool operator==(const MaterialStyle&) const = default;
};

} // namespace quietus
