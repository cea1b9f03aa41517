/*
 * Builds and drives the node behind one simulated ad. Construction adds a text view and hides the
 * node, buttons join the same node later, and showing or hiding switches the node as a whole.
 */
#include "services/simulator/Window.h"

#include "platform/device/Surface.h"
#include "platform/object/Scenes.h"
#include "services/simulator/GUIView.h"

namespace quietus::apps {

Window::Window(const Ref<Node>& node) : _node(node) {
    if (!node) {
        throw std::invalid_argument("A window needs a node");
    }
    Scenes::KeepAcrossLoads(*node);
    _text = node->AddComponent<GUIText>();
    _text->Initialize("", Rect::FromSize(Surface::Size() / 2.f, Vec2(0.f)));
    HideWindow();
}

Window::~Window() {
    // The constructor refuses an empty node, so this test is for a node that went away first.
    if (_node) {
        _node->DestroyNow();
    }
}

void Window::AddButton(std::string label, const Rect& area, Callback<> onClick) {
    const Ref<GUIButton> button = _node->AddComponent<GUIButton>();
    button->Initialize(std::move(label), area);
    button->onClick = std::move(onClick);
}

void Window::ShowWindow(std::string placementName) {
    _text->SetText(std::move(placementName));
    _node->SetActive(true);
}

void Window::HideWindow() {
    _text->SetText("");
    _node->SetActive(false);
}

} // namespace quietus::apps
