/*
 * Hands a sprite and a caption to the two controls it is given; calling `Init` again replaces
 * both.
 */
#include "ui/screens/popups/AmountView.h"

#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace quietus {

void AmountView::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _icon, _text);
}

void AmountView::Init(const Ref<Sprite>& icon, std::string text) {
    _icon->SetSprite(icon);
    _text->SetText(std::move(text));
}

} // namespace quietus
