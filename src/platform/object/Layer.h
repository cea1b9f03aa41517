#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quietus {

// One of up to 32 groups of nodes that physics and cameras tell apart. Their names are listed in content/Layers.json.
struct Layer {
    static constexpr int kMaxCount = 32;

    int index = 0;

    // Throws for a name that is not listed.
    static Layer Named(std::string_view name);
    std::string Name() const;

    bool operator==(const Layer&) const = default;
};

// A set of layers. Content writes it as a list of names, one name, or "All".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(Layer layer) { return {1U << layer.index}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace quietus
