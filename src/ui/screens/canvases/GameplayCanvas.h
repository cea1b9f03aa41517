#pragma once

#include "core/container/IDependency.h"
#include "ui/screens/panels/GameCanvas.h"

namespace quietus {

class AbilitiesPanel;
class ButtonWrapper;
class ContractsPanel;
class GameplayPanelSkinInfo;
class GameplayPanelSkins;
class LevelBoxRewardsPanel;
class LevelsMapController;
class PanelGameplayMenu;
class PanelLose;
class PanelManager;
class PanelPlay;
class PanelShop;
class PausePanel;
class Product;
class RewardsDataForRewardsPanel;

// The interface of the gameplay scene: the screens before a level, the one during it, and the road from its end to the
// next level, the same level or the menu. The road is in GameplayCanvasRoad.cpp.
class GameplayCanvas final : public GameCanvas, public IDependency {
public:
    void Describe(FieldVisitor& fields) override;
    void Inject() override;

    // Sets the level's interface up and shows its first screen.
    void Init();
    void StartGame();

    const Ref<PanelPlay>& PlayPanel() const { return _playPanel; }
    const Ref<LevelBoxRewardsPanel>& GetLevelBoxRewardsPanel() const { return _levelBoxRewardsPanel; }
    const Ref<ContractsPanel>& GetContractsPanel() const { return _contractsPanel; }
    const Ref<PanelManager>& GetPanelManager() const { return _panelManager; }

    void ActivateLevelsMap(bool instantly);
    void HideLevelsMap(bool instantly);
    void ShowAbiltiesPanel();
    void ActivateAbilititesPanel();
    void ShowSkinShop();
    void ShowMainStore();
    void SetActiveSkinInfoPanel(const Ref<Product>& product, bool active);
    // Back to the tap-to-start screen.
    void ChangeToGameplayMenuPanel();

    // Each starts its road, whose first step runs before the level progress changes.
    void LevelCompleted();
    void LevelFailed();
    // Once in an installation's life. When it answers true, the continuation runs after the offer has closed.
    bool TryToShowRateUs(Callback<> continuation);
    void LoadNextLevelWithAds();
    // The menu after a mission's last level, else the next level.
    void CalculateAndLoadNextLevel();
    void ShowContractsPanel(const RewardsDataForRewardsPanel& rewards);
    void InitLoseMoneyPanel(const RewardsDataForRewardsPanel& rewards);

private:
    void InitShops();
    void ShowTapToStart();
    void StartWithoutTap();
    void SetActiveShopButtons(bool active);
    void ShowShop(const Ref<IPanel>& shop);
    bool IsVeryFirstLevel() const;
    void InternetAccessChanged(bool hasAccess);

    void BeginRoad(Routine road);
    Routine WinRoad();
    Routine LoseRoad();
    void FinishMission();
    void ShowWinInterstitial();

    Ref<PanelGameplayMenu> _gameplayMenuPanel;
    Ref<PanelPlay> _playPanel;
    Ref<PanelLose> _losePanel;
    Ref<ContractsPanel> _contractsPanel;
    Ref<LevelBoxRewardsPanel> _levelBoxRewardsPanel;
    Ref<AbilitiesPanel> _abilitiesPanel;
    Ref<GameplayPanelSkins> _skinsPanel;
    Ref<GameplayPanelSkinInfo> _skinsInfoPanel;
    Ref<PanelShop> _mainStorePanel;
    Ref<LevelsMapController> _levelsMap;
    Ref<Node> _levelsMapMenuPosition;
    Ref<Node> _levelsMapWinLosePosition;
    Ref<PausePanel> _pausePanel;
    Ref<ButtonWrapper> _skinsShopButton;
    Ref<ButtonWrapper> _mainStoreButton;
    Ref<ButtonWrapper> _mainStoreCloseButton;
    Ref<PanelManager> _panelManager;
    float _timeAndShowWinLosePanel = 2.f; // game seconds from a level's end to what follows it

    bool _isShowingSkinStoreButton = false;
    bool _isShowingMainStoreButton = false;
};

} // namespace quietus
