/*
 * Declares the menu's canvas, which owns no logic of its screens but gives other code one place to
 * reach them. It registers itself in the container through Inject, and its panels and points are
 * listed in Describe. Accessors hand out the panels themselves, while the Show and SetActive
 * methods change what is on screen. SetUp runs from OnStart, so a panel reached earlier may not be
 * initialised yet.
 */
#pragma once

#include "core/container/IDependency.h"
#include "ui/screens/panels/GameCanvas.h"

namespace quietus {

class BoxesPanel;
class BoxInfoPanel;
class BoxSlotGroup;
class Configs;
class ContinueOrRestartGamePanel;
class HomeButtons;
class Panel;
class PanelManager;
class PanelMenu;
class PanelShop;
class PanelSkinInfo;
class PanelSkins;
class Product;
class SettingsView;

// The interface of the menu scene: the five screens of the tab bar, and what opens over them.
class MenuCanvas final : public GameCanvas, public IDependency {
public:
    void Describe(FieldVisitor& fields) override;
    void Inject() override;
    // Only stores the configs; the panels are set up separately, from OnStart.
    void Init(const Configs& configs);

    const Ref<PanelMenu>& HomePanel() const { return _homePanel; }
    const Ref<PanelShop>& ShopPanel() const { return _shopPanel; }
    const Ref<PanelSkins>& SkinsPanel() const { return _skinsPanel; }
    const Ref<Panel>& MissionsPanel() const { return _missionsPanel; }
    const Ref<Panel>& GlobalMapPanel() const { return _globalMapPanel; }
    const Ref<PanelSkinInfo>& SkinsInfoPanel() const { return _skinsInfoPanel; }
    const Ref<HomeButtons>& GetHomeButtons() const { return _homeButtons; }
    const Ref<BoxesPanel>& GetBoxesPanel() const { return _boxesPanel; }
    const Ref<PanelManager>& GetPanelManager() const { return _panelManager; }

    // Where the icons of cards, pieces and boxes fly.
    const Ref<Node>& GetCardsPoint() const { return _cardsPoint; }
    const Ref<Node>& GetSmallBoxPoint() const { return _smallBoxPoint; }
    const Ref<Node>& GetBigBoxPoint() const { return _bigBoxPoint; }

    void ShowHomePanel();
    void SetActiveSettingsPanel(bool active);
    // With `active` false this returns to the skins screen and ignores the product.
    void SetActiveSkinInfoPanel(const Ref<Product>& product, bool active);
    void SetActiveBoxInfo(bool active, const Ref<BoxSlotGroup>& group);
    void ShowContinueOrRestartPanel();

    // Passes the index on to the tab buttons. The shop and skins panels call it through their
    // signals.
    void TriggerButtonPing(int buttonIndex);
    void TryToActivateUpgradeTutorial();
    void TryToActivateHomeTutorial();

private:
    void OnStart() override;
    // A routine, because it waits a frame between initialising the panel manager and the rest.
    Routine SetUp();

    Ref<PanelMenu> _homePanel;
    Ref<PanelShop> _shopPanel;
    Ref<PanelSkins> _skinsPanel;
    Ref<Panel> _missionsPanel;
    Ref<Panel> _globalMapPanel;
    Ref<PanelSkinInfo> _skinsInfoPanel;
    Ref<SettingsView> _settingsPanel;
    Ref<BoxInfoPanel> _boxInfoPanel;
    Ref<BoxesPanel> _boxesPanel;
    Ref<HomeButtons> _homeButtons;
    Ref<ContinueOrRestartGamePanel> _continueOrRestartGamePanel;
    Ref<PanelManager> _panelManager;
    Ref<Node> _cardsPoint;
    Ref<Node> _smallBoxPoint;
    Ref<Node> _bigBoxPoint;

    Ref<const Configs> _configs;
};

} // namespace quietus
