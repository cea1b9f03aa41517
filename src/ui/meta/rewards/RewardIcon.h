#pragma once

#include "platform/object/Component.h"
#include "platform/time/Tween.h"

#include <string>

namespace quietus {

class CanvasGroup;
class Image;
class Sprite;
class Text;
struct PureRewardInfo;

enum class RewardIconType { Default = 0, Puzzle = 1 };

struct BackgroundIcons {
    RewardIconType Type = RewardIconType::Default;
    Ref<Sprite> DefaultBG;
    Ref<Sprite> Highlighted;
    Ref<Sprite> Used;

    void Describe(FieldVisitor& fields);
};

// One tile of a list of rewards, or of a spin.
class RewardIcon final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const Ref<Sprite>& icon, std::string count, std::string title, bool isHighlightedByDefault,
              RewardIconType iconType);
    // Boxes are highlighted, and skin pieces lie on the puzzle background.
    void Init(const PureRewardInfo& record);
    // Throws when the tile has no backgrounds for its type.
    const BackgroundIcons& GetCurrentIcon() const;

    void UpdateCount(std::string count);
    // Becoming visible, it pops.
    void SetVisible(bool visible);
    void SetAsSpinCurrent(bool value);
    // Marks it as won.
    void DeactivateForSpin();

private:
    Ref<Text> _amount;
    Ref<Image> _iconImage;
    Ref<Image> _bgImage;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _spinnedBG;
    Ref<Text> _title;
    std::vector<BackgroundIcons> _iconsData;

    RewardIconType _iconType = RewardIconType::Default;
    bool _isHighlightedByDefault = false;
    bool _isUsed = false;
    Tween _pop;
};

} // namespace quietus
