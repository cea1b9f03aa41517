// The ad simulator's placeholders, drawn straight onto the screen. Rectangles are surface pixels from the top left.
#pragma once

#include "platform/math/Shapes.h"
#include "platform/object/Component.h"

#include <string>

namespace quietus {
struct GuiStyle;
}

namespace quietus::apps {

class GUIView : public Component {
public:
    bool isEnable = false;
    std::string content;
    Rect rect;

    void Initialize(std::string newContent, const Rect& newRect);

private:
    void OnCreate() final;
    virtual void Draw(const GuiStyle& style) = 0;
};

class GUIBox final : public GUIView {
    void Draw(const GuiStyle& style) override;
};

class GUIButton final : public GUIView {
public:
    Callback<> onClick;

private:
    void Draw(const GuiStyle& style) override;
};

// Centred on its rectangle.
class GUIText final : public GUIView {
public:
    void SetText(std::string text) { content = std::move(text); }

private:
    void Draw(const GuiStyle& style) override;
};

} // namespace quietus::apps
