/*
 * Shows a string through a `TextBlock` that is built when first needed and kept until the text
 * changes. Size, wrapping and alignment are handed to the block on each call, so changing them
 * does not rebuild it. A label that fits its rectangle also joins the enabled layouts, where
 * `UpdateLayout` sets one side of the rectangle from the measured text.
 */
#include "platform/ui/Text.h"

#include "platform/content/Describe.h"
#include "platform/render/frame/Enabled.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/TextBlock.h"

namespace quietus {

Text::Text() = default;

Text::~Text() = default;

void Text::Describe(FieldVisitor& fields) {
    Graphic::Describe(fields);
    DESCRIBE(fields, _text, _align, _wrap, _markup, _fit, _style);
    // Lists the look's fields beside the label's own, so a label can name a style and still change
    // just its size.
    _style.Describe(fields);
}

// Setting the same text again costs nothing: the block and the fit are both kept.
void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _block.reset();
        _fittedWidth.reset();
    }
}

void Text::SetFontSize(float size) {
    _style.size = size;
    _fittedWidth.reset();
}

void Text::SetAlignment(Anchor alignment) {
    _align = alignment;
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    _fittedWidth.reset();
}

Vec2 Text::PreferredSize() const {
    return Block().Measure(_style, _wrap ? std::optional(RectTransform::AreaOf(GetNode()).Width()) : std::nullopt);
}

void Text::Paint(Painter& painter) const {
    if (!_text.empty()) {
        Block().Paint(painter, RectTransform::AreaOf(GetNode()), _style, {_align, _wrap});
    }
}

// Returns whether it resized the rectangle. A fresh label has no fitted width, which equals no
// number, so the first call does the work.
bool Text::UpdateLayout() {
    RectTransform& rect = GetRect();
    if (_fittedWidth == rect.Width()) {
        return false;
    }
    if (_wrap) {
        rect.SetHeight(PreferredSize().y);
    } else {
        rect.SetWidth(PreferredSize().x);
    }
    // Read after the resize, because without wrapping the width itself has just changed. A label
    // 200 wide whose text takes 120 stores 120, and the next call finds nothing to do.
    _fittedWidth = rect.Width();
    return true;
}

// `OnDisable` tests the same flag, so `_fit` must not change while the label is enabled.
void Text::OnEnable() {
    if (_fit) {
        Enabled<ILayout>::Add(*this);
    }
}

void Text::OnDisable() {
    if (_fit) {
        Enabled<ILayout>::Remove(*this);
    }
}

// Font and markup are fixed when the block is built. The reference holds until `SetText` brings a
// different text.
const TextBlock& Text::Block() const {
    if (!_block) {
        _block = std::make_unique<TextBlock>(_text, _style.font, _markup);
    }
    return *_block;
}

} // namespace quietus
