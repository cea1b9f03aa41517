#pragma once

#include "platform/content/Asset.h"

#include <string>
#include <vector>

namespace quietus {

// The asset "Layers": a layer's index is its place in this list, and nodes start on the first.
class LayerNames final : public Asset {
public:
    static constexpr std::string_view kName = "Layers";

    std::vector<std::string> names;

    void Describe(FieldVisitor& fields) override;

private:
    void OnLoaded() override;
};

} // namespace quietus
