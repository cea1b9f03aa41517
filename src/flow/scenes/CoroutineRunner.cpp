/*
 * Returns the CoroutineRunner already present, or puts one on a new node kept across scene loads,
 * so repeated calls share it.
 */
#include "flow/scenes/CoroutineRunner.h"

#include "platform/object/Scenes.h"

namespace quietus {

Ref<ICoroutineRunner> CoroutineRunner::TryCreatePersistent() {
    if (const Ref<CoroutineRunner> existing = Scenes::FindFirst<CoroutineRunner>()) {
        return existing;
    }
    const Ref<Node> node = Node::Create("CoroutineRunner");
    Scenes::KeepAcrossLoads(*node);
    return node->AddComponent<CoroutineRunner>();
}

} // namespace quietus
