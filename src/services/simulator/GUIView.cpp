/*
 * Draws boxes, buttons and labels anew on each pass of the immediate GUI, from the text and area
 * that Initialize stored. A view draws only while both its own flag and its component are enabled.
 */
#include "services/simulator/GUIView.h"

#include "platform/device/Surface.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/controls/ImmediateGui.h"

#include <cmath>

namespace quietus::apps {

constexpr float kViewFontSize = 35.f; // pixels on a surface of the reference height

void GUIView::Initialize(std::string newContent, const Rect& newRect) {
    isEnable = true;
    content = std::move(newContent);
    rect = newRect;
}

void GUIView::OnCreate() {
    ImmediateGui::OnPass().Connect(this, [this] {
        if (isEnable && IsActiveAndEnabled()) {
            GuiStyle style;
            // At the reference height the size is 35; at half of it, 17.5 is rounded down to 17.
            style.fontSize = std::floor(Surface::Size().y / Canvas::kReferenceSize.y * kViewFontSize);
            Draw(style);
        }
    });
}

void GUIBox::Draw(const GuiStyle& style) {
    ImmediateGui::Box(rect, content, style);
}

void GUIButton::Draw(const GuiStyle& style) {
    // Drawing and the click test are one call, so a hidden button cannot be clicked.
    if (ImmediateGui::Button(rect, content, style)) {
        onClick();
    }
}

void GUIText::Draw(const GuiStyle& style) {
    ImmediateGui::Label(rect, content, style);
}

} // namespace quietus::apps
