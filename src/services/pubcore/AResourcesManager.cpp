/*
 * Writes resource loading messages to the log if the root's configuration has that category on, or
 * unconditionally when there is no root to ask.
 */
#include "services/pubcore/AResourcesManager.h"

#include "platform/object/Log.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTManager.h"

namespace quietus::pubcore {

void AResourcesManager::DebugLog(std::string_view message) {
    const Ref<VTManager> root = VTManager::Instance();
    if (!root || root->vtConfig->IsLogActive(VTLogCategories::PBResourceLoad)) {
        Log::Info("[Pubcore - Ressource Loader] {}", message);
    }
}

} // namespace quietus::pubcore
