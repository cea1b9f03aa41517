#include "services/integration/IntegrationHelper.h"

#include "platform/time/Time.h"
#include "services/integration/AppsIntegration.h"
#include "services/integration/PlayTimeInfo.h"

namespace quietus::apps {

void IntegrationHelper::OnLateFrame() {
    // Until the start-up has read the saved play time, counting would overwrite it.
    if (AppsIntegration::IsInited()) {
        PlayTimeInfo::FramePassed(Time::UnscaledDeltaTime());
        PlayTimeInfo::SendNewAchievementEvent();
    }
}

void IntegrationHelper::OnApplicationPause() {
    AppsIntegration::OnApplicationPause(true);
}

void IntegrationHelper::OnApplicationResume() {
    AppsIntegration::OnApplicationPause(false);
}

} // namespace quietus::apps
