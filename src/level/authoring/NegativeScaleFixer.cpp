/*
 * Walks the tree from its own node down and collects the nodes whose scale has a negative part.
 * Printing and fixing both work from that list.
 */
#include "level/authoring/NegativeScaleFixer.h"

#include "platform/object/Log.h"

namespace quietus {
namespace {

void CollectMirrored(Node& node, std::vector<Ref<Node>>& found) {
    // Tests the node's own scale, so a child is not listed merely because its parent is mirrored.
    // A scale of (-1, 1, 1) is collected and (2, 1, 1) is not.
    if (node.LocalScale() != glm::abs(node.LocalScale())) {
        found.emplace_back(node);
    }
    for (const Ref<Node>& child : node.Children()) {
        CollectMirrored(*child, found);
    }
}

} // namespace

std::vector<Ref<Node>> NegativeScaleFixer::MirroredNodes() const {
    std::vector<Ref<Node>> found;
    CollectMirrored(GetNode(), found);
    return found;
}

void NegativeScaleFixer::Print() const {
    for (const Ref<Node>& node : MirroredNodes()) {
        Log::Info("{}", node->Name());
    }
}

void NegativeScaleFixer::Fix() const {
    for (const Ref<Node>& node : MirroredNodes()) {
        // Only the signs change: (-2, 1, 1) becomes (2, 1, 1).
        node->SetLocalScale(glm::abs(node->LocalScale()));
    }
}

} // namespace quietus
