/*
 * Adds the service classes to the type registry in one call, grouped by the area they belong to.
 * The classes come from three namespaces: apps, the enclosing quietus, and pubcore. A new service
 * type needs its header included above and its name in one of the Add lists.
 */
#include "services/ServiceTypes.h"

#include "platform/content/TypeRegistry.h"
#include "services/ads/BannerBackgroundBehaviour.h"
#include "services/house/HouseDialogs.h"
#include "services/house/LocalAdMediation.h"
#include "services/integration/AppsSettings.h"
#include "services/integration/IntegrationHelper.h"
#include "services/pubcore/SocialManager.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTDataManager.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/ads/AdsManager.h"
#include "services/pubcore/analytics/AnalyticsManager.h"
#include "services/pubcore/analytics/RequestManager.h"
#include "services/pubcore/attribution/ABTestingManager.h"
#include "services/pubcore/attribution/AttributionManager.h"
#include "services/pubcore/attribution/CloudAnalyticsManager.h"
#include "services/pubcore/i18n/I18nElement.h"
#include "services/pubcore/i18n/I18nManager.h"
#include "services/pubcore/i18n/I18nResourcesManager.h"
#include "services/pubcore/windows/LangSelector.h"
#include "services/pubcore/windows/SettingManager.h"
#include "services/pubcore/windows/SettingsDebugWindow.h"
#include "services/pubcore/windows/SettingsWindow.h"
#include "services/pubcore/windows/VTInvertedToggle.h"

namespace quietus {

// The registry belongs to the caller and is only added to here.
void RegisterServiceTypes(TypeRegistry& types) {
    types.Add<apps::AppsSettings, apps::RemoteConfig, apps::BannerStrip>();
    // Ties the bare name, without its namespace, to the type added just above. typeid needs the
    // full class definition, so a forward declaration would not do.
    types.AddAlias("BannerStrip", typeid(apps::BannerStrip));
    types.Add<LocalAdMediation, HouseAdScreen, HouseTipView, ConsentDialog, MediationDebugger>();

    using namespace pubcore;
    // From here on the names are found through the using directive, which ends with this function;
    // the apps types above are qualified instead.
    types.Add<VTConfig, VTManager, VTDataManager, SocialManager, AdsManager, AnalyticsManager, RequestManager>();
    types.Add<MmpManager, AttributionManager, ABTestingManager, CloudAnalyticsManager>();
    types.Add<I18nResourcesManager, I18nManager, I18nElement>();
    types.Add<SettingManager, SettingsWindow, SettingsDebugWindow, LangSelector, VTInvertedToggle>();
}

} // namespace quietus
