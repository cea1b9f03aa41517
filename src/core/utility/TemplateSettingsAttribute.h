#pragma once

#include <string_view>

namespace quietus {

// Says where authoring tools should list a settings class, which carries it as a constant:
//
//     static constexpr TemplateSettingsAttribute kSettings{"Template/Audio", "Audio"};
struct TemplateSettingsAttribute {
    const std::string_view path;
    const std::string_view name;
};

} // namespace quietus
