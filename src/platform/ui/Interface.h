// The interface's share of a frame, and a description of what it shows, for tools and tests.
#pragma once

#include "platform/math/Shapes.h"
#include "platform/object/Node.h"

#include <string>
#include <vector>

namespace quietus {

class DrawList;
class TypeRegistry;

// A node that shows something or takes touches.
struct VisibleNode {
    Ref<Node> node;
    std::string text;        // its own, or for a control that of its labels
    Rect area;               // surface pixels, y up; what masks and the surface's edges leave of it
    bool isTappable = false; // it is a control that would answer a tap at the middle of the area
};

class Interface {
public:
    static void RegisterTypes(TypeRegistry& types);

    // Hands the frame's touches to the controls.
    static void HandleInput();
    // Arranges all layouts and runs the immediate-mode pass.
    static void FinishFrame();
    // Layouts otherwise catch up only when the frame ends.
    static void UpdateLayouts();
    // World canvases, screen canvases, then the immediate-mode pass; in surface pixels.
    static void Paint(DrawList& list);

    // Of the screen canvases, bottom first.
    static std::vector<VisibleNode> VisibleNodes();
};

} // namespace quietus
