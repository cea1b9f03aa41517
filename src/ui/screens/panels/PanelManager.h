// The stack of popups over a canvas's screens. Each panel class under its parent can be opened by type. The back key
// goes to the top popup, unless something covers it, and a popup that hides itself leaves the stack.
#pragma once

#include "platform/content/Template.h"
#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "ui/screens/panels/Panel.h"

#include <map>
#include <typeindex>
#include <vector>

namespace quietus {

class CanvasGroup;

struct PanelSettings {
    bool DestroyWhenClosing = false;
};

class PanelManager final : public Component {
public:
    // Raised by the close operations.
    Signal<Panel&> OnPanelClosed;

    void Describe(FieldVisitor& fields) override;

    // Throws when two panels are of one class.
    void Init();

    // `closePrevious` drops the top popup; `hidePrevious` hides it until it is on top again. Throws for an unknown
    // class.
    template <class T>
    Ref<T> OpenPanel(bool closePrevious = false, bool hidePrevious = false) {
        return OpenPanel(typeid(T), closePrevious, hidePrevious).template As<T>();
    }
    void OpenPanelByName(std::string_view className);

    // Panels opened by these three are destroyed when they close.
    void OpenPanelManually(Panel& panel, bool closePrevious = false);
    void OpenPanelInstantiatedPrefab(Panel& panel);
    template <class T>
    Ref<T> OpenPanelPrefab(const Template<T>& prefab) {
        const Ref<T> panel = prefab.Instantiate(_panelsParent);
        OpenPanelInstantiatedPrefab(*panel);
        return panel;
    }

    // The top one, or the lowest of that class.
    void ClosePanel();
    template <class T>
    void ClosePanel() {
        ClosePanel(typeid(T));
    }
    void CloseAllPanels();

    // Null, with an error logged, for an unknown class.
    template <class T>
    Ref<T> TryGetPanel() const {
        return TryGetPanel(typeid(T)).template As<T>();
    }
    // Null unless it is on the stack.
    template <class T>
    Ref<T> TryGetOpenedPanel() const {
        const auto window = FindWindow(typeid(T));
        return window == _windows.end() ? nullptr : window->panel.template As<T>();
    }
    // Throws for an unknown class.
    template <class T>
    Ref<T> GetPanelByType() const {
        return _panelMap.at(typeid(T)).template As<T>();
    }

    // The top popup's class; null when there is none.
    const std::type_info* CurrentPanel() const;
    bool IsGameplayPanel() const { return _windows.empty(); }

    void SetGlobalInteractable(bool interactable);
    void ShowAllUI();
    void HideAllUI();

private:
    struct Entry {
        Ref<Panel> panel;
        PanelSettings settings;
        bool isHiddenByStack = false;
    };
    using Entries = std::vector<Entry>;

    void OnCreate() override;
    void OnFrame() override;

    Ref<Panel> OpenPanel(const std::type_info& type, bool closePrevious, bool hidePrevious);
    void ClosePanel(const std::type_info& type);
    Ref<Panel> TryGetPanel(const std::type_info& type) const;
    Entries::const_iterator FindWindow(const std::type_info& type) const;

    void CollectPanels();
    void DropDestroyed();
    void Push(Panel& panel, PanelSettings settings);
    Entry Remove(Entries::const_iterator window);
    void Close(Entries::const_iterator window);
    void TellBlocker(const Panel& panel) const;
    void Reveal(Panel& panel);
    void Conceal(Panel& panel);
    void MarkHiddenByStack(const Panel& panel, bool hidden);
    void Forget(Panel& hidden);

    Ref<Node> _panelsParent;
    Ref<CanvasGroup> _canvasGroup;

    std::vector<Ref<Panel>> _allPanels;
    std::map<std::type_index, Ref<Panel>> _panelMap;
    Entries _windows; // the last is the top
};

} // namespace quietus
