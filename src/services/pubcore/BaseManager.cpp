/*
 * Gives managers the root and its configuration, both of which must already exist, and skips their
 * teardown hook during application quit.
 */
#include "services/pubcore/BaseManager.h"

#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTManager.h"

namespace quietus::pubcore {

VTManager& BaseManager::VtManager() {
    return *VTManager::Instance();
}

const VTConfig& BaseManager::Config() {
    return *VtManager().vtConfig;
}

void BaseManager::OnDestroy() {
    if (!_isQuitting) {
        OnDestroyNotQuitting();
    }
}

} // namespace quietus::pubcore
