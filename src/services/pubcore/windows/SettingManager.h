#pragma once

#include "platform/content/Template.h"
#include "platform/object/Callback.h"
#include "services/pubcore/BaseManager.h"

namespace quietus::pubcore {

class SettingsWindow;

// Makes the library's settings window once, and shows it on request.
class SettingManager final : public BaseManager {
public:
    Template<SettingsWindow> defaultSettingsWindowPrefab;
    Ref<SettingsWindow> settingsWindow;

    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kWindowsOrder; }

    // `onClosed` runs once the window closes.
    void Show(Callback<> onClosed = {}) const;

private:
    void OnCreate() override;
};

} // namespace quietus::pubcore
