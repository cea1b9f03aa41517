/*
 * Sets up the gameplay scene's panels and moves the player between the start screen, the shops,
 * the abilities and the running level. Init wires the buttons and signals, then either waits for a
 * tap or goes straight into StartGame. Most moves follow one pattern: set the shop buttons, switch
 * the panel, and choose which currency stands beside the money. The two flags worked out in
 * InitShops limit the shop buttons throughout, so a move can ask for the buttons without knowing
 * the level.
 */
#include "ui/screens/canvases/GameplayCanvas.h"

#include "core/container/DIContainer.h"
#include "flow/gameplay/GameManager.h"
#include "flow/network/InternetCheckService.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "player/abilities/AbilitiesSystem.h"
#include "services/analytics/EventsLogger.h"
#include "ui/meta/abilities/AbilitiesPanel.h"
#include "ui/meta/boxes/LevelBoxRewardsPanel.h"
#include "ui/meta/contracts/ContractsPanel.h"
#include "ui/meta/skins/GameplayPanelSkinInfo.h"
#include "ui/meta/skins/GameplayPanelSkins.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/gameplay/AdGates.h"
#include "ui/screens/gameplay/PanelGameplayMenu.h"
#include "ui/screens/gameplay/PanelLose.h"
#include "ui/screens/gameplay/PanelPlay.h"
#include "ui/screens/hud/PausePanel.h"
#include "ui/screens/menu/LevelsMapController.h"
#include "ui/screens/panels/PanelManager.h"
#include "ui/screens/shop/PanelShop.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {
namespace {

constexpr int kFirstLevelWithSkinShop = 6;
constexpr int kFirstLevelWithStore = 7;

} // namespace

void GameplayCanvas::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _abilitiesPanel, _skinsPanel, _skinsInfoPanel);
    DESCRIBE(fields, _gameplayMenuPanel, _playPanel, _losePanel, _contractsPanel, _levelBoxRewardsPanel,
             _mainStorePanel, _levelsMap, _levelsMapMenuPosition, _levelsMapWinLosePosition, _pausePanel,
             _skinsShopButton, _mainStoreButton, _mainStoreCloseButton, _panelManager, _timeAndShowWinLosePanel);
}

// Makes the canvas available to code that looks it up through the container.
void GameplayCanvas::Inject() {
    DIContainer::RegisterAsSingle<GameplayCanvas>(this);
}

void GameplayCanvas::Init() {
    _panelManager->Init();
    DIContainer::AsSingle<InternetCheckService>()->OnInternetAccessChanged.Connect(
        this, &GameplayCanvas::InternetAccessChanged);
    // The shops come before the menu panel because showing that panel reads the two flags set
    // here. In the other order both flags would still be false and the shop buttons would stay
    // hidden.
    InitShops();
    ChangeToGameplayMenuPanel();
    _playPanel->SetActiveVignette(false, /*instantly=*/true);
    // The menu panel is already up at this point, so both branches start from the same state, and
    // StartWithoutTap then replaces it with the play panel.
    if (GameStates::IsTeachingToThrow()) {
        StartWithoutTap();
    } else {
        ShowTapToStart();
    }
}

void GameplayCanvas::InitShops() {
    _mainStorePanel->Init();
    _mainStoreButton->AddListener({this, &GameplayCanvas::ShowMainStore});
    _mainStoreCloseButton->AddListener({this, &GameplayCanvas::ChangeToGameplayMenuPanel});
    _skinsShopButton->AddListener({this, &GameplayCanvas::ShowSkinShop});
    // Connected before the cards are created, so no pick can come before its listener.
    _skinsPanel->OnPickedSkin.Connect(this, &GameplayCanvas::SetActiveSkinInfoPanel);
    _skinsPanel->CreateAndFillSkinCards();

    // The level is read once, so the flags hold until InitShops runs again. On level 5 neither
    // button is allowed, on level 6 only the skin shop, and from level 7 on both.
    const int level = DIContainer::AsSingle<ILevelsData>()->GlobalLevelID();
    _isShowingSkinStoreButton = level >= kFirstLevelWithSkinShop;
    _isShowingMainStoreButton = level >= kFirstLevelWithStore;
}

void GameplayCanvas::ShowTapToStart() {
    _pausePanel->SetActive(!IsVeryFirstLevel());
    if (IsVeryFirstLevel()) {
        HideLevelsMap(/*instantly=*/true);
    } else {
        ActivateLevelsMap(/*instantly=*/true);
    }
    // The map is placed whether it shows or not, so it is in its menu position if it is activated
    // later.
    _levelsMap->GetNode().SetPosition(_levelsMapMenuPosition->Position());
    _gameplayMenuPanel->SetActiveStartButtons(true);

    const AbilitiesSystem& abilities = *DIContainer::AsSingle<AbilitiesSystem>();
    // One flag covers two reasons: a level that offers abilities, or a proposal to heal the
    // player.
    _gameplayMenuPanel->PreInit(abilities.IsShowAbliltyPanelLevel() || abilities.IsProposeHealToPlayer());
}

// The map is hidden at once here, so the gradual hiding inside StartGame is not what takes it off
// the screen.
void GameplayCanvas::StartWithoutTap() {
    HideLevelsMap(/*instantly=*/true);
    _gameplayMenuPanel->SetActiveStartButtons(false);
    StartGame();
}

// A new player's first sight of the game is kept bare.
bool GameplayCanvas::IsVeryFirstLevel() const {
    const ILevelsData& progress = *DIContainer::AsSingle<ILevelsData>();
    // Both conditions are needed: the global level alone would also match a player who is on level
    // 1 but already has mission progress.
    return progress.GlobalLevelID() == 1 && progress.MaxMissionLevelID() == 0;
}

void GameplayCanvas::StartGame() {
    Log::Info("GameplayCanvas: Start game");
    // Set again here because StartWithoutTap skips ShowTapToStart, and ShowAbiltiesPanel may have
    // hidden the pause panel in the meantime.
    _pausePanel->SetActive(!IsVeryFirstLevel());
    DIContainer::AsSingle<IMakeStarted>()->MakeStarted();
    SetActiveShopButtons(false);
    HideLevelsMap(/*instantly=*/false);
    SwitchPanel(_playPanel);
}

void GameplayCanvas::ActivateLevelsMap(bool instantly) {
    // The map is initialised before each showing, while hiding it needs no such step.
    _levelsMap->Init();
    _levelsMap->Show(instantly, /*isShowLosingProgress=*/false);
}

void GameplayCanvas::HideLevelsMap(bool instantly) {
    _levelsMap->Hide(instantly);
}

// Adds to ActivateAbilititesPanel what only a fresh entry needs: hiding the pause panel and the
// map, and logging the event. Calling the inner method directly leaves all three out.
void GameplayCanvas::ShowAbiltiesPanel() {
    _pausePanel->SetActive(false);
    ActivateAbilititesPanel();
    HideLevelsMap(/*instantly=*/true);
    apps::EventsLogger::SessionEvent("AbilityPanel", apps::SessionStatue::Started);
}

void GameplayCanvas::ActivateAbilititesPanel() {
    SetActiveShopButtons(false);
    SwitchPanel(_abilitiesPanel);
    DIContainer::AsSingle<MetaCanvas>()->ShowMoneyWith(CurrencyType::None); // the panel counts the likes itself
}

void GameplayCanvas::ShowSkinShop() {
    Log::Info("GameplayCanvas: Show Skin Shop");
    ShowShop(_skinsPanel);
}

void GameplayCanvas::ShowMainStore() {
    ShowShop(_mainStorePanel);
}

void GameplayCanvas::ShowShop(const Ref<IPanel>& shop) {
    SetActiveShopButtons(false);
    SwitchPanel(shop);
    DIContainer::AsSingle<MetaCanvas>()->ShowMoneyWith(CurrencyType::Diamonds);
}

// The info panel is shown directly instead of through SwitchPanel, and closing it switches back to
// the skins. The product matters only when active is true. The shop buttons stay hidden on the way
// back, since the skin shop is still open.
void GameplayCanvas::SetActiveSkinInfoPanel(const Ref<Product>& product, bool active) {
    if (active) {
        _skinsInfoPanel->FillInfo(product, /*isResetCardsFill=*/true, /*isRecreatePreview=*/true);
        SetActiveShopButtons(false);
        _skinsInfoPanel->Show();
    } else {
        SwitchPanel(_skinsPanel);
    }
}

// Undoes what ShowShop did: the shop buttons return as far as the level allows, and likes take the
// place of diamonds beside the money.
void GameplayCanvas::ChangeToGameplayMenuPanel() {
    SwitchPanel(_gameplayMenuPanel);
    SetActiveShopButtons(true);
    DIContainer::AsSingle<MetaCanvas>()->ShowMoneyWith(CurrencyType::Likes);
}

// A request to show is only a permission: on level 6, passing true brings up the skin shop's
// button and leaves the main store's hidden. Passing false hides both on any level.
void GameplayCanvas::SetActiveShopButtons(bool active) {
    _skinsShopButton->GetNode().SetActive(active && _isShowingSkinStoreButton);
    _mainStoreButton->GetNode().SetActive(active && _isShowingMainStoreButton);
}

void GameplayCanvas::InternetAccessChanged(bool hasAccess) {
    // Only the loss of access is acted on; when it returns, nothing is reopened here.
    if (!hasAccess) {
        AdGates::StopIfOffline(_panelManager);
    }
}

} // namespace quietus
