// The base of the menu, gameplay and meta canvases. It keeps the panels that it has shown, and the one current screen
// that it switches between. A null panel throws.
#pragma once

#include "platform/object/Component.h"
#include "ui/screens/panels/IPanel.h"

#include <string>
#include <vector>

namespace quietus {

class IGameCanvas {
public:
    virtual ~IGameCanvas() = default;

    virtual Ref<IPanel> LastPanel() const = 0;
    virtual void ShowPanel(const Ref<IPanel>& panel, bool horizontalSwitch = false, int direction = 0) = 0;
    virtual void HidePanel(const Ref<IPanel>& panel, bool horizontalSwitch = false, int direction = 0) = 0;
    virtual void HorizontalSwitchToPanel(const Ref<IPanel>& panel, int direction, bool isShowMapPanel = false) = 0;
    virtual void HideAllPanels() = 0;
};

class GameCanvas : public Component, public IGameCanvas {
public:
    Ref<IPanel> LastPanel() const override { return _lastPanel; }

    void ShowPanel(const Ref<IPanel>& panel, bool horizontalSwitch = false, int direction = 0) override;
    // With a slide, the panel leaves toward the side of the direction.
    void HidePanel(const Ref<IPanel>& panel, bool horizontalSwitch = false, int direction = 0) override;
    // With a slide, the new screen enters from the side of the direction and pushes the old one out.
    void SwitchPanel(const Ref<IPanel>& panel, bool horizontalSwitch = false, int direction = 0);
    void HorizontalSwitchToPanel(const Ref<IPanel>& panel, int direction, bool isShowMapPanel = false) override;
    void HideAllPanels() override;

    std::string ToString() const;

private:
    std::vector<Ref<IPanel>> m_ShowingPanels; // in the order shown
    Ref<IPanel> _lastPanel;
};

} // namespace quietus
