/*
 * Turns a line number into a style and a rectangle sized from the surface height, then draws the
 * text with them, so debug lines scale with the screen.
 */
#include "core/debug/GUIDisplay.h"

#include "platform/device/Surface.h"

namespace quietus {
namespace {

constexpr int kLineHeight = 2; // percent of the screen's height

int PercentOfHeight(int percent) {
    return Surface::Height() * percent / 100;
}

} // namespace

GUIInfo GUIDisplay::GetGUIInfo(int index, const Color& color, GUISide anchor, int font) {
    const int fontSize = PercentOfHeight(font);
    // Lines are spaced by the font size: at a height of 1080, 2 percent truncates to 21 pixels,
    // and index 3 starts at 63.
    return {.style = {.fontSize = static_cast<float>(fontSize),
                      .textColor = color,
                      .alignment = anchor == GUISide::Left ? Anchor::TopLeft : Anchor::TopRight},
            .rect = Rect::FromSize(Vec2(0, index * fontSize), Vec2(Surface::Width(), PercentOfHeight(kLineHeight)))};
}

void GUIDisplay::MakeLabel(std::string text, int index, const Color& color, GUISide anchor) {
    const GUIInfo info = GetGUIInfo(index, color, anchor, kLineHeight);
    ImmediateGui::Label(info.rect, std::move(text), info.style);
}

} // namespace quietus
