#pragma once

#include "services/pubcore/BaseManager.h"

#include <string>

namespace quietus::pubcore {

class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class I18nManager;
class MmpManager;
class RequestManager;
class SettingManager;
class SocialManager;
class VTDataManager;

// The root of the publisher's library, created before the first scene. It counts launches, and is told of each level's
// start and end.
class VTManager final : public BaseManager {
public:
    Ref<VTConfig> vtConfig;

    // Each manager enters itself here when it is created.
    Ref<ABTestingManager> abTestingManager;
    Ref<AdsManager> adsManager;
    Ref<AnalyticsManager> analyticsManager;
    Ref<SocialManager> socialManager;
    Ref<I18nManager> i18nManager;
    Ref<MmpManager> mmpManager;
    Ref<RequestManager> requestManager;
    Ref<SettingManager> settingManager;
    Ref<VTDataManager> dataManager;

    static Ref<VTManager> Instance();
    static bool IsTestBuild();

    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kRootOrder; }

    int GetPlayerLaunchCount() const;
    bool IsFirstTimeAppLaunched() const { return GetPlayerLaunchCount() == 1; }

    bool HasGameStarted() const { return _hasGameStarted; }
    int CurrentLevel() const { return _currentLevel; }
    // A repeat for the running level is ignored; another level takes its place.
    void OnGameStarted(int level);
    // Ignored unless a level is running.
    void OnGameFinished(bool levelComplete);
    void OnGameFinished(bool levelComplete, float score);

private:
    void OnCreate() override;
    void OnStart() override;
    void FinishGame(bool levelComplete, const std::string& data);

    bool _hasGameStarted = false;
    int _currentLevel = 0;
};

struct VTBootstrapper {
    // The launch step before the first scene: creates the library's node unless it exists.
    static void ExecuteVTManager();
};

} // namespace quietus::pubcore
