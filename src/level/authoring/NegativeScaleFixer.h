#pragma once

#include "platform/object/Component.h"

namespace quietus {

// Finds and mends mirrored nodes, whose models would be drawn inside out. It is for authors (the playtest command
// `scales`), and removes itself in play.
class NegativeScaleFixer final : public Component {
public:
    // Both cover this node and all below it, active or not. `Print` logs the names.
    void Print() const;
    void Fix() const;

    std::vector<Ref<Node>> MirroredNodes() const;

private:
    void OnCreate() override { DestroyComponent(); }
};

} // namespace quietus
