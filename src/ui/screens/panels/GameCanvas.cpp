/*
 * Tracks which panels are showing and which was last switched to. SwitchPanel hides the last panel
 * and shows the next; ShowPanel and HidePanel keep m_ShowingPanels in step and ignore a panel
 * already in the wanted state.
 */
#include "ui/screens/panels/GameCanvas.h"

#include "platform/object/TypeName.h"

#include <algorithm>
#include <fmt/core.h>

namespace quietus {
namespace {

std::string PanelText(const Ref<IPanel>& panel) {
    // A panel that is not a Component also reads as null.
    const Component* component = panel.As<Component>().Get();
    return component ? fmt::format("{} ({})", component->GetNode().Name(), TypeName(typeid(*component))) : "null";
}

} // namespace

void GameCanvas::ShowPanel(const Ref<IPanel>& panel, bool horizontalSwitch, int direction) {
    if (!panel->IsVisible()) {
        panel->Show(horizontalSwitch, direction);
        m_ShowingPanels.push_back(panel);
    }
}

void GameCanvas::HidePanel(const Ref<IPanel>& panel, bool horizontalSwitch, int direction) {
    if (!panel->IsVisible()) {
        return;
    }
    panel->Hide(horizontalSwitch, -direction);
    if (const auto listed = std::ranges::find(m_ShowingPanels, panel); listed != m_ShowingPanels.end()) {
        m_ShowingPanels.erase(listed);
    }
}

void GameCanvas::SwitchPanel(const Ref<IPanel>& panel, bool horizontalSwitch, int direction) {
    IPanel& next = *panel; // a null panel throws before anything changes
    if (_lastPanel) {
        // HidePanel negates the direction again, so with 1 both the outgoing and the incoming
        // panel receive 1.
        HidePanel(Ref(_lastPanel), horizontalSwitch, -direction);
    }
    _lastPanel = next;
    ShowPanel(next, horizontalSwitch, direction);
}

void GameCanvas::HorizontalSwitchToPanel(const Ref<IPanel>& panel, int direction, bool) {
    SwitchPanel(panel, true, direction);
}

void GameCanvas::HideAllPanels() {
    // The list is emptied before the first Hide, so a change to it during the loop cannot disturb
    // the iteration. _lastPanel is left as it was.
    for (const Ref<IPanel>& panel : std::exchange(m_ShowingPanels, {})) {
        if (panel) {
            panel->Hide();
        }
    }
}

std::string GameCanvas::ToString() const {
    std::string text = m_ShowingPanels.empty() ? "Showing panels list is empty" : "Showing panels:\n";
    for (const Ref<IPanel>& panel : m_ShowingPanels) {
        text += PanelText(panel) + '\n';
    }
    text += '\n';
    if (_lastPanel) {
        text += fmt::format("Last panel: {}", PanelText(_lastPanel));
    }
    return text;
}

} // namespace quietus
