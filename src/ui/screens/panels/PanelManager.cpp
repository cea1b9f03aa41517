/*
 * Keeps popups in a stack and decides which of them is shown. Opening goes through `Push`, which
 * connects the panel's `OnHidden` to `Forget`; closing goes through `Close` and `Remove`. Since
 * `Hide` raises that signal whoever calls it, `isHiddenByStack` tells a popup covered by the
 * stack, which keeps its entry, from one that hid itself, which loses it. `Init` must run before a
 * panel is opened by type, as it alone fills the map.
 */
#include "ui/screens/panels/PanelManager.h"

#include "core/container/DIContainer.h"
#include "platform/content/Describe.h"
#include "platform/input/Input.h"
#include "platform/object/Log.h"
#include "platform/object/TypeName.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/widgets/BackKey.h"

#include <algorithm>

namespace quietus {
namespace {

// `Panel` is polymorphic, so this yields the class of the object itself: a `FreeMegaPackPanel` and
// a `FreePackPanel` get separate keys.
const std::type_info& ClassOf(const Panel& panel) {
    return typeid(panel);
}

} // namespace

void PanelManager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _panelsParent, _canvasGroup);
}

void PanelManager::OnCreate() {
    CollectPanels();
}

void PanelManager::CollectPanels() {
    _allPanels = _panelsParent->GetComponentsInChildren<Panel>(Search::IncludeInactive);
}

void PanelManager::Init() {
    CollectPanels();
    _panelMap.clear();
    for (const Ref<Panel>& panel : _allPanels) {
        if (!_panelMap.emplace(ClassOf(*panel), panel).second) {
            throw std::invalid_argument(fmt::format("There are two panels of type {} under {}",
                                                    TypeName(ClassOf(*panel)), _panelsParent->Path()));
        }
    }
}

void PanelManager::DropDestroyed() {
    std::erase_if(_windows, [](const Entry& window) { return !window.panel; });
}

void PanelManager::OnFrame() {
    DropDestroyed();
    if (_windows.empty() || !Input::KeyPressed(Key::Escape)) {
        return;
    }
    // One that is no longer visible is on its way out, and has answered already. One that lies under a blocker is as
    // far out of the key's reach as of a finger's, and leaves the press to whatever is above.
    const Ref<Panel> top = _windows.back().panel;
    // The order matters: a popup that is covered must not take the press, while one on its way out
    // takes it and does nothing more.
    if ((top->IsVisible() && !top->IsBackWithinReach()) || !BackKey::TakePress()) {
        return;
    }
    if (top->IsVisible() && !top->HandleBack()) {
        ClosePanel();
    }
}

Ref<Panel> PanelManager::OpenPanel(const std::type_info& type, bool closePrevious, bool hidePrevious) {
    Log::Info("PanelManager: OpenPanel({})", TypeName(type));
    // Looked up first, so that an unknown class throws before the stack is touched.
    Ref<Panel> panel = _panelMap.at(type);
    DropDestroyed();
    if (!_windows.empty() && closePrevious) {
        // `Remove` rather than `Close`: the popup beneath must not be revealed just as a new one
        // goes on top. With both flags set, `closePrevious` wins.
        Remove(_windows.end() - 1);
    } else if (!_windows.empty() && hidePrevious) {
        Conceal(*_windows.back().panel);
    }
    Push(*panel, {});
    return panel;
}

void PanelManager::OpenPanelByName(std::string_view className) {
    // An unknown name is ignored, where an unknown type throws. The list may hold panels destroyed
    // since it was collected, hence the null test.
    const auto found = std::ranges::find_if(
        _allPanels, [&](const Ref<Panel>& panel) { return panel && TypeName(ClassOf(*panel)) == className; });
    if (found != _allPanels.end()) {
        OpenPanel(ClassOf(**found), false, false);
    }
}

void PanelManager::OpenPanelManually(Panel& panel, bool closePrevious) {
    DropDestroyed();
    if (!_windows.empty() && closePrevious) {
        Remove(_windows.end() - 1);
    }
    Push(panel, {.DestroyWhenClosing = true});
}

void PanelManager::OpenPanelInstantiatedPrefab(Panel& panel) {
    panel.GetNode().SetParent(_panelsParent, Keep::Local);
    OpenPanelManually(panel);
}

void PanelManager::ClosePanel() {
    DropDestroyed();
    if (!_windows.empty()) {
        Close(_windows.end() - 1);
    }
}

void PanelManager::ClosePanel(const std::type_info& type) {
    DropDestroyed();
    if (const auto window = FindWindow(type); window != _windows.end()) {
        Close(window);
    }
}

void PanelManager::CloseAllPanels() {
    // Each popup hidden lower down is revealed for a moment as it reaches the top, then closed in
    // its turn. One that a listener of `OnPanelClosed` opens meanwhile is closed too.
    while (!_windows.empty()) {
        ClosePanel();
    }
}

Ref<Panel> PanelManager::TryGetPanel(const std::type_info& type) const {
    const auto found = _panelMap.find(type);
    if (found == _panelMap.end()) {
        Log::Error("Can't find panel with type {}", TypeName(type));
        return nullptr;
    }
    return found->second;
}

PanelManager::Entries::const_iterator PanelManager::FindWindow(const std::type_info& type) const {
    return std::ranges::find_if(_windows,
                                [&](const Entry& window) { return window.panel && ClassOf(*window.panel) == type; });
}

const std::type_info* PanelManager::CurrentPanel() const {
    // The pointer stays valid after the panel is gone, as type information lives as long as the
    // program. A destroyed panel on top gives null even if others lie beneath.
    return _windows.empty() || !_windows.back().panel ? nullptr : &ClassOf(*_windows.back().panel);
}

void PanelManager::SetGlobalInteractable(bool interactable) {
    _canvasGroup->SetInteractable(interactable);
}

void PanelManager::ShowAllUI() {
    _canvasGroup->SetAlpha(1.f);
}

void PanelManager::HideAllUI() {
    // Only the transparency changes: the stack stays as it is, and its popups still count as
    // visible.
    _canvasGroup->SetAlpha(0.f);
}

// The entry goes on first, so that a popup which hides itself as it shows takes it off again.
void PanelManager::Push(Panel& panel, PanelSettings settings) {
    // A panel may be pushed many times over its life; dropping the old connection first keeps
    // `Forget` to one call for each hide.
    panel.OnHidden.Disconnect(this);
    panel.OnHidden.Connect(this, &PanelManager::Forget);
    _windows.push_back({panel, settings});
    TellBlocker(panel);
    Reveal(panel);
}

PanelManager::Entry PanelManager::Remove(Entries::const_iterator window) {
    Entry removed = *window;
    // The entry goes before the panel is hidden, so that `Forget` finds nothing of it to drop. The
    // copy is needed because erasing ends the iterator.
    _windows.erase(window);
    TellBlocker(*removed.panel);
    Conceal(*removed.panel);
    return removed;
}

// A blocker that was held as a popup opened makes way for it while it is on the stack.
void PanelManager::TellBlocker(const Panel& panel) const {
    if (const Ref<MetaCanvas> meta = DIContainer::AsSingle<MetaCanvas>()) {
        meta->SetPopupOpen(panel, std::ranges::any_of(_windows, [&](const Entry& e) { return e.panel == &panel; }));
    }
}

void PanelManager::Close(Entries::const_iterator window) {
    const Entry closed = Remove(window);
    if (closed.settings.DestroyWhenClosing) {
        closed.panel->GetNode().Destroy();
    }
    // With A hidden under B, closing B brings A back. With both visible, closing A leaves B
    // untouched.
    if (!_windows.empty() && !_windows.back().panel->IsVisible()) {
        Reveal(*_windows.back().panel);
    }
    OnPanelClosed.Raise(*closed.panel);
}

void PanelManager::Reveal(Panel& panel) {
    // Cleared before `Show`, so that a popup which hides itself while showing is seen by `Forget`
    // as gone by its own choice.
    MarkHiddenByStack(panel, false);
    panel.GetNode().SetAsLastSibling();
    panel.Show();
}

void PanelManager::Conceal(Panel& panel) {
    // Must precede `Hide`, which raises `OnHidden` before it returns: without the mark, `Forget`
    // would drop the entry and the popup could not come back.
    MarkHiddenByStack(panel, true);
    panel.Hide();
}

void PanelManager::MarkHiddenByStack(const Panel& panel, bool hidden) {
    // `Push` does not look for duplicates, so one panel may have several entries, and all of them
    // are marked alike.
    for (Entry& window : _windows) {
        if (window.panel == &panel) {
            window.isHiddenByStack = hidden;
        }
    }
}

void PanelManager::Forget(Panel& hidden) {
    DropDestroyed();
    const auto hidItself = [&](const Entry& window) { return window.panel == &hidden && !window.isHiddenByStack; };
    // Asked before the erase, because the settings are lost with the entry.
    if (std::ranges::any_of(_windows, [&](const Entry& e) { return hidItself(e) && e.settings.DestroyWhenClosing; })) {
        hidden.GetNode().Destroy();
    }
    if (std::erase_if(_windows, hidItself) == 0) {
        return;
    }
    TellBlocker(hidden);
    // Goes by the mark and not by `IsVisible`, so that a popup still playing its own exit is not
    // shown again.
    if (!_windows.empty() && _windows.back().isHiddenByStack) {
        Reveal(*_windows.back().panel);
    }
}

} // namespace quietus
