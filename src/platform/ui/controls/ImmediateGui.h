// Boxes, buttons and labels with no nodes behind them, asked for afresh in every frame and drawn over everything else.
// They are for developer overlays and placeholders. Rectangles are surface pixels from the TOP left.
//
//     ImmediateGui::OnPass().Connect(this, [this] {
//         if (ImmediateGui::Button(area, "Skip")) ...
//     });
#pragma once

#include "platform/math/Color.h"
#include "platform/object/Signal.h"
#include "platform/ui/Anchors.h"

#include <string>
#include <vector>

namespace quietus {

class Painter;

struct GuiStyle {
    float fontSize = 18.f; // pixels
    Color textColor;
    Anchor alignment = Anchor::Center;
    Color background = Color::Hex(0x1B1433, 0.92f); // of boxes and buttons
    bool wraps = false; // within the area's width, breaking a word that is wider, and shrinking to fit its height
};

class ImmediateGui {
public:
    // Raised at the end of every frame. What is asked for earlier in the frame is drawn too.
    static Signal<>& OnPass();

    // Boxes and buttons keep touches from the canvases under them.
    static void Box(const Rect& area, std::string text = {}, const GuiStyle& style = {});
    // True in the frame in which a tap on it ends.
    static bool Button(const Rect& area, std::string text, const GuiStyle& style = {});
    // The text may spill out of the area.
    static void Label(const Rect& area, std::string text, const GuiStyle& style = {});

    // The buttons that the last pass showed, by their texts, for tools and tests. Areas are surface pixels, y up.
    static std::vector<std::pair<std::string, Rect>> ShownButtons();

    // For `Interface`.
    static void RunPass();
    static bool Covers(Vec2 surfacePoint);
    static void Paint(Painter& painter);
};

} // namespace quietus
