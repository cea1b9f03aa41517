#pragma once

#include "platform/object/Component.h"

#include <string>

// One thing that a box may hold, and how much of it.
namespace quietus {

class Image;
class Sprite;
class Text;

class ChestRewardPossibilityIcon final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(std::string name, std::string possibility, const Ref<Sprite>& icon);

private:
    Ref<Text> _name;
    Ref<Text> _possibility;
    Ref<Image> _icon;
};

} // namespace quietus
