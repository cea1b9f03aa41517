#pragma once

#include "platform/math/Shapes.h"
#include "platform/object/Callback.h"
#include "platform/object/Node.h"

#include <string>

namespace quietus::apps {

class GUIText;

// One simulated ad: a node of views that outlives scene loads, with the placement's name in the middle of the screen.
// It starts hidden, and its node goes with it.
class Window {
public:
    explicit Window(const Ref<Node>& node);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void AddButton(std::string label, const Rect& area, Callback<> onClick);

    bool IsEnable() const { return _node && _node->IsActive(); }
    void ShowWindow(std::string placementName);
    void HideWindow();

private:
    Ref<Node> _node;
    Ref<GUIText> _text;
};

} // namespace quietus::apps
