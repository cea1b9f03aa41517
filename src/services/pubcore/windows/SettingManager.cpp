/*
 * Creates the settings window under its own node, from the configured replacement or the default,
 * and passes show requests on to it.
 */
#include "services/pubcore/windows/SettingManager.h"

#include "platform/content/Describe.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/windows/SettingsWindow.h"

#include <utility>

namespace quietus::pubcore {

void SettingManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, defaultSettingsWindowPrefab);
}

void SettingManager::OnCreate() {
    VtManager().settingManager = this;
    // The flag alone is not enough: without a replacement prefab the default is used.
    const bool isReplaced = Config().overrideSettingsWindow && Config().newSettingsWindowPrefab;
    settingsWindow =
        (isReplaced ? Config().newSettingsWindowPrefab : defaultSettingsWindowPrefab).Instantiate(GetNode());
    // Init needs settingManager and settingsWindow already assigned, as the debug window's tools
    // look it up through them.
    settingsWindow->Init();
}

void SettingManager::Show(Callback<> onClosed) const {
    settingsWindow->Show(std::move(onClosed));
}

} // namespace quietus::pubcore
