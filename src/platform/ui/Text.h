// A label. It shrinks until it fits its rectangle, so no translation or long number is ever clipped. The text is UTF-8
// and may hold line breaks, emoji, <color=gold>coloured words</color> and sprites as <icon=Money>.
#pragma once

#include "platform/ui/Anchors.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Theme.h"
#include "platform/ui/layout/ILayout.h"

#include <memory>
#include <string>

namespace quietus {

class TextBlock;

class Text final : public Graphic, public ILayout {
public:
    Text();
    ~Text() override;

    void Describe(FieldVisitor& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    Color Tint() const override { return _style.color; }
    void SetTint(const Color& tint) override { _style.color = tint; }

    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    void SetAlignment(Anchor alignment);
    void SetWrap(bool wrap);

    // The room it takes at its full size; when it wraps, at its rectangle's width.
    Vec2 PreferredSize() const;

    void Paint(Painter& painter) const override;
    bool UpdateLayout() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    const TextBlock& Block() const;

    std::string _text;
    TextStyle _style;
    Anchor _align = Anchor::Center;
    bool _wrap = false;
    bool _markup = true; // off for text that the player typed
    bool _fit = false;   // the rectangle takes the text's width or, when it wraps, its height

    mutable std::unique_ptr<TextBlock> _block;
    std::optional<float> _fittedWidth; // the rectangle's when it was last fitted; none once the text has changed
};

} // namespace quietus
