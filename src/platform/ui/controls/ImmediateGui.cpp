/*
 * Collects the items asked for during a frame and shows them as one batch. `AskFor` adds to
 * `asked`; `RunPass` raises the signal, then moves that list to `shown`, which painting, touch
 * tests and `ShownButtons` read. Until the next pass ends, touches are thus tested against what
 * the last one showed. `Button` is the exception: it answers at once from the area just given.
 */
#include "platform/ui/controls/ImmediateGui.h"

#include "platform/device/Surface.h"
#include "platform/input/Input.h"
#include "platform/object/Log.h"
#include "platform/object/Statics.h"
#include "platform/ui/paint/Painter.h"
#include "platform/ui/text/TextBlock.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr float kGuiButtonRadius = 8.f;  // pixels
constexpr float kGuiButtonOutline = 2.f; // pixels

struct GuiItem {
    enum class Kind { Label, Box, Button };

    Kind kind;
    Rect area; // y up
    std::string text;
    GuiStyle style;
};

struct GuiState {
    Signal<> onPass;
    std::vector<GuiItem> asked;
    std::vector<GuiItem> shown;
    Vec2 pressPosition{0.f};
};

// Flips the area from y down to y up, which swaps the roles of top and bottom: on a surface 1000
// high, 100..150 from the top becomes 850..900. The returned reference points into a vector and
// holds only until the next item is added.
const GuiItem& AskFor(GuiItem::Kind kind, const Rect& fromTop, std::string text, const GuiStyle& style) {
    const float height = Surface::Size().y;
    const Rect area{{fromTop.min.x, height - fromTop.max.y}, {fromTop.max.x, height - fromTop.min.y}};
    return Statics::Get<GuiState>().asked.emplace_back(GuiItem{kind, area, std::move(text), style});
}

void PaintGuiItem(Painter& painter, const GuiItem& item) {
    if (item.kind != GuiItem::Kind::Label) {
        ShapeStyle shape;
        shape.color = item.style.background;
        // A plain box keeps the defaults of `ShapeStyle`, so it has square corners and no outline.
        if (item.kind == GuiItem::Kind::Button) {
            shape.radius = kGuiButtonRadius;
            shape.outline = kGuiButtonOutline;
            shape.outlineColor = item.style.textColor;
        }
        painter.DrawShape(item.area, shape);
    }
    if (!item.text.empty()) {
        TextStyle style;
        style.size = item.style.fontSize;
        style.color = item.style.textColor;
        style.outline = 0.f;
        // Markup is off, so tags in a developer's text show as typed. The one `wraps` flag
        // switches on wrapping, word breaking and shrinking together.
        TextBlock(item.text, style.font, false)
            .Paint(painter, item.area, style,
                   {item.style.alignment, item.style.wraps, item.style.wraps, item.style.wraps});
    }
}

} // namespace

Signal<>& ImmediateGui::OnPass() {
    return Statics::Get<GuiState>().onPass;
}

void ImmediateGui::Box(const Rect& area, std::string text, const GuiStyle& style) {
    AskFor(GuiItem::Kind::Box, area, std::move(text), style);
}

bool ImmediateGui::Button(const Rect& area, std::string text, const GuiStyle& style) {
    const Rect& onSurface = AskFor(GuiItem::Kind::Button, area, std::move(text), style).area;
    // The press and the release must both lie inside, so a finger that slides in from elsewhere
    // does not click.
    return Input::PointerReleased() && onSurface.Contains(Input::PointerPosition()) &&
           onSurface.Contains(Statics::Get<GuiState>().pressPosition);
}

void ImmediateGui::Label(const Rect& area, std::string text, const GuiStyle& style) {
    AskFor(GuiItem::Kind::Label, area, std::move(text), style);
}

std::vector<std::pair<std::string, Rect>> ImmediateGui::ShownButtons() {
    std::vector<std::pair<std::string, Rect>> buttons;
    for (const GuiItem& item : Statics::Get<GuiState>().shown) {
        if (item.kind == GuiItem::Kind::Button) {
            buttons.emplace_back(item.text, item.area);
        }
    }
    return buttons;
}

void ImmediateGui::RunPass() {
    GuiState& state = Statics::Get<GuiState>();
    // Stored before the signal is raised, so buttons asked for in the pass see this frame's press
    // even if it also ends in this frame.
    if (Input::PointerPressed()) {
        state.pressPosition = Input::PointerPosition();
    }
    Guarded("the immediate-mode pass", [&] { state.onPass.Raise(); });
    // Leaves `asked` empty for the next frame; otherwise items would pile up.
    state.shown = std::exchange(state.asked, {});
}

bool ImmediateGui::Covers(Vec2 surfacePoint) {
    return std::ranges::any_of(Statics::Get<GuiState>().shown, [&](const GuiItem& item) {
        // Labels let touches through to what lies beneath.
        return item.kind != GuiItem::Kind::Label && item.area.Contains(surfacePoint);
    });
}

void ImmediateGui::Paint(Painter& painter) {
    painter.Begin(Mat4(1.f), Color::White());
    // Painted in the order of asking, so a later item covers an earlier one.
    for (const GuiItem& item : Statics::Get<GuiState>().shown) {
        PaintGuiItem(painter, item);
    }
}

} // namespace quietus
