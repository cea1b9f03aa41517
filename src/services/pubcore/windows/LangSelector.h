#pragma once

#include "platform/object/Component.h"

#include <string>

namespace quietus {
class Button;
class Image;
} // namespace quietus

namespace quietus::pubcore {

// A flag that sets its language when tapped.
class LangSelector final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const std::string& lang, Callback<> onChoose);

private:
    Ref<Button> _bLang;
    Ref<Image> _icon;
};

} // namespace quietus::pubcore
