#pragma once

#include <optional>
#include <string_view>

namespace quietus {

class DrawQueue;
class Texture;

// Pictures of templates' models, for the interface: from the front and a little to the side, on a clear background.
// The template is never instantiated, and the picture is taken once, when it is first shown. A template with a
// camera, whose `pictureSize` must be square, is a composed scene: it is seen through that camera, and larger.
class Portraits {
public:
    // A square texture that lasts as long as the application. Throws for a template without a model.
    static const Texture& Of(std::string_view templateName);

    // For `Graphics`: what the texture shows, if it is a portrait.
    static std::optional<DrawQueue> Collect(const Texture& texture);
};

} // namespace quietus
