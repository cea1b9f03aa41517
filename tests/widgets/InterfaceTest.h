/*
 * Builds a canvas from a JSON text and drives it with posted input, for the widget tests. `Show`
 * comes first, since names are looked up below the canvas it stored last. The input helpers post
 * an event and then run frames, so the interface has reacted by the time they return.
 */
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "support/PlatformTest.h"
#include "ui/screens/widgets/WidgetTypes.h"

#include <fmt/core.h>

namespace quietus {

// A screen canvas on the default 540 x 960 surface, where a canvas unit is half a pixel, and a finger.
class InterfaceTest : public PlatformTest {
protected:
    GameDefinition Game() const override {
        GameDefinition game;
        // Lets the JSON given to `Show` name the widget components.
        game.registerTypes = RegisterWidgetTypes;
        return game;
    }

    void Show(std::string_view children) {
        // The text is a comma-separated list of nodes, without the brackets. Doubled braces are
        // how fmt writes a single one.
        _canvas = Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
        RunFrames();
    }

    // The name must exist, as the result is dereferenced unchecked.
    Node& At(std::string_view name) const { return *_canvas->FindDescendant(name); }
    template <class T>
    T& Get(std::string_view name) const {
        return *At(name).GetComponent<T>();
    }
    Rect PixelsOf(std::string_view name) const { return RectTransform::WorldAreaOf(At(name)); }
    Vec2 MiddleOf(std::string_view name) const { return PixelsOf(name).Center(); }

    void Press(Vec2 point) {
        Input::PostPointerDown(point);
        RunFrames();
    }
    void Drag(Vec2 point) {
        Input::PostPointerMove(point);
        RunFrames();
    }
    void Release() {
        // Lets go where the pointer is, so that releasing adds no movement to a drag.
        Input::PostPointerUp(Input::PointerPosition());
        RunFrames();
    }
    void Tap(std::string_view name) {
        Press(MiddleOf(name));
        Release();
    }
    void Strike(Key key) {
        Input::PostKeyDown(key);
        Input::PostKeyUp(key);
        RunFrames(2);
    }

    Ref<Node> _canvas;
};

// GoogleTest calls this to show a rectangle in a failed expectation.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

} // namespace quietus
