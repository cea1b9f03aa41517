/*
 * Fans calls out to the attribution managers in _mmps, which OnCreate fills from the
 * configuration.
 */
#include "services/pubcore/attribution/MmpManager.h"

#include "platform/content/Describe.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/attribution/AttributionManager.h"

namespace quietus::pubcore {

void MmpManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, attributionManager);
}

void MmpManager::OnCreate() {
    VtManager().mmpManager = this;
    // With attribution switched off the list stays empty: events and consent go nowhere, but Init
    // still raises OnMmpsInit.
    if (Config().MmpAttribution) {
        _mmps.emplace_back(attributionManager);
    }
}

void MmpManager::Init() {
    for (const Ref<MmpBaseManager>& mmp : _mmps) {
        // The node is activated before its manager is initialised.
        mmp->GetNode().SetActive(true);
        mmp->Init();
    }
    OnMmpsInit.Raise();
    _isInit = true;
}

void MmpManager::SendEvent(const std::string& eventName) const {
    for (const Ref<MmpBaseManager>& mmp : _mmps) {
        mmp->SendEvent(eventName);
    }
}

void MmpManager::SetConsent(bool consent) const {
    for (const Ref<MmpBaseManager>& mmp : _mmps) {
        mmp->SetConsent(consent);
    }
}

} // namespace quietus::pubcore
