#pragma once

#include "platform/object/Component.h"

#include <vector>

namespace quietus {

class Image;
class Product;
class Text;

// What a skin is at its present level: its name and stats, and the two milestones that later levels bring.
class SkinStatsView final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Show(const Product& product);
    // Makes the level and the stats jump, when they have just grown.
    void Pop() const;

private:
    using Texts = std::vector<Ref<Text>>;

    void ShowStats(const Product& product);

    Ref<Text> _skinLevelText;
    Ref<Text> _skinNameText;
    Texts _skinHealthText;
    Texts _skinDragPowerText;
    Texts _skinSpeedText;
    Texts _skinNoiseText;
    Ref<Node> _newSkinLock;
    Ref<Image> _newSkinLevelIcon;
    Ref<Text> _newSkinLevelText;
    Ref<Node> _armorLock;
    Ref<Text> _armorLevelText;
};

} // namespace quietus
