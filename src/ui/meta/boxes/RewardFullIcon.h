#pragma once

#include "platform/object/Component.h"

#include <string>

// The large card on which one reward rises out of a box.
namespace quietus {

class Image;
class Sprite;
class Text;

class RewardFullIcon final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(std::string name, const Ref<Sprite>& picture, int amount);

private:
    Ref<Text> _rewardName;
    Ref<Image> _icon;
    Ref<Text> _counter;
};

} // namespace quietus
