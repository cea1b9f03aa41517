#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string_view>

namespace quietus {

// A rectangle of whole pixels.
struct PixelArea {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
};

// The portrait surface that the game draws on and is touched on. Its size is chosen at launch and never changes; a
// window of another shape shows it scaled, with bars. Positions on it are pixels from the bottom left.
class Surface {
public:
    static constexpr glm::ivec2 kDefaultSize{540, 960};

    static int Width();
    static int Height();
    static glm::vec2 Size();
    // The part clear of notches and rounded corners, where controls belong.
    static PixelArea SafeArea();

    // The largest surface between 9:16 and 9:21 that fits a display of this size.
    static glm::ivec2 SizeFor(glm::ivec2 display);
    // Where a surface appears in a window: as large as fits, centred.
    static PixelArea Fit(glm::ivec2 surface, glm::ivec2 window);
    // Reads "540x960"; none for other text or an absurd size.
    static std::optional<glm::ivec2> ParseSize(std::string_view text);
};

} // namespace quietus
