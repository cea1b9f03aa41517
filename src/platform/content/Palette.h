#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Color.h"

#include <map>
#include <string>
#include <string_view>

namespace quietus {

// The asset "Palette": the colours that content may call by name.
class Palette final : public Asset {
public:
    static constexpr std::string_view kName = "Palette";

    // Throws for a name that is not listed.
    static Color Named(std::string_view name);

    void Describe(FieldVisitor& fields) override;

private:
    std::map<std::string, Color, std::less<>> _colors;
};

} // namespace quietus
