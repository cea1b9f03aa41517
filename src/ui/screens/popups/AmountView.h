#pragma once

#include "platform/object/Component.h"

#include <string>

namespace quietus {

class Image;
class Sprite;
class Text;

// An icon with a caption.
class AmountView : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const Ref<Sprite>& icon, std::string text);

private:
    Ref<Image> _icon;
    Ref<Text> _text;
};

} // namespace quietus
