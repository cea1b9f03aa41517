/*
 * Registers the manager with the root, then activates the app in the social service, at once if
 * the service is ready or else after initialising it. Without an app id it only logs a warning.
 */
#include "services/pubcore/SocialManager.h"

#include "platform/object/Log.h"
#include "platform/time/Time.h"
#include "services/outside/OutsideServices.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTManager.h"

namespace quietus::pubcore {
namespace {

void ActivateInSocialService() {
    ISocialService& service = *OutsideServices::Get().social;
    if (service.IsInitialized()) {
        service.ActivateApp();
    } else {
        Log::Info("[Pubcore] The social service failed to initialise");
    }
}

} // namespace

void SocialManager::OnCreate() {
    VtManager().socialManager = this;
    ISocialService& service = *OutsideServices::Get().social;
    if (Config().socialAppId.empty()) {
        VTConfig::LogWarning("[Social] not init");
    } else if (service.IsInitialized()) {
        ActivateInSocialService();
    } else {
        // Initialize reports back on failure too, so the callback tests IsInitialized again before
        // activating. Uncovering the game sets the time scale to 1, whatever it was before.
        service.Initialize(Config().socialAppId, {this, ActivateInSocialService},
                           {this, [](bool isGameShown) { Time::SetScale(isGameShown ? 1.f : 0.f); }});
    }
}

} // namespace quietus::pubcore
