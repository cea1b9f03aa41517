#pragma once

#include "platform/content/Template.h"
#include "platform/object/Component.h"

namespace quietus {

class Skin;

// An authoring aid with no part in play: it fits the bare model that it sits on with everything that an existing skin
// has, matching the two by the names of their nodes, and then removes itself.
class SkinDublicator final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    Ref<Skin> Dublicate();

private:
    Ref<Node> CounterpartOf(const Node& original) const;

    Template<Skin> _original;
};

} // namespace quietus
