#pragma once

#include "platform/math/Shapes.h"
#include "platform/ui/controls/ImmediateGui.h"

namespace quietus {

enum class GUISide { Left = 0, Right = 1 };

struct GUIInfo {
    GuiStyle style;
    Rect rect;
};

// Numbered lines of debug text from the top of the screen down. Call it from the immediate-mode pass.
class GUIDisplay {
public:
    static constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};

    // `font` is a percentage of the screen's height.
    static GUIInfo GetGUIInfo(int index, const Color& color, GUISide anchor, int font);
    static void MakeLabel(std::string text, int index, const Color& color = kBlue, GUISide anchor = GUISide::Left);
};

} // namespace quietus
