#pragma once

#include "platform/content/Template.h"
#include "platform/object/Component.h"

namespace quietus {

class Curtain;
class InAppsInterlayer;
class LoadingScreen;

// The boot scene: starts the ads and analytics, and goes on to the loading scene once they are ready.
class LoadingMainScene final : public Component {
private:
    void OnStart() override;
    static Routine LoadWhenReady();
};

// The loading scene: puts up the loading screen and what else must outlast it, and loads the menu.
class LoadingView final : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    void StartGame() const;

private:
    void OnStart() override { StartGame(); }
    void InitLoadingScreen() const;

    Template<Curtain> _curtain;
    Ref<LoadingScreen> _loadingScreen;
    Template<InAppsInterlayer> _inAppsInterlayerPrefab;
};

} // namespace quietus
