/*
 * Fills one reward tile and switches its background between default, highlighted and used. Init()
 * stores the type and the default highlight, and SetAsSpinCurrent() and DeactivateForSpin() later
 * pick a sprite from the set that GetCurrentIcon() finds for that type. Once the tile is used, its
 * background no longer follows the spin.
 */
#include "ui/meta/rewards/RewardIcon.h"

#include "economy/rewards/PairCountRewardable.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/wallets/ShortCount.h"
#include "platform/content/Describe.h"
#include "platform/time/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr float kTilePopSeconds = 0.3f;

} // namespace

void BackgroundIcons::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, DefaultBG, Highlighted, Used);
}

void RewardIcon::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _amount, _iconImage, _bgImage, _canvasGroup, _spinnedBG, _title, _iconsData);
    // GetCurrentIcon() throws for a type without an entry, so the content has to hold one for
    // each.
    fields.NeedsEachKind(_iconsData, [](const BackgroundIcons& icons) { return icons.Type; });
}

void RewardIcon::Init(const Ref<Sprite>& icon, std::string count, std::string title, bool isHighlightedByDefault,
                      RewardIconType iconType) {
    // Both fields come before SetAsSpinCurrent(), which reads them to choose the background.
    _isHighlightedByDefault = isHighlightedByDefault;
    _iconType = iconType;
    SetAsSpinCurrent(false);
    // The title is tested before it is moved from on the next line.
    _title->GetNode().SetActive(!title.empty());
    _title->SetText(std::move(title));
    _iconImage->SetSprite(icon);
    UpdateCount(std::move(count));
}

void RewardIcon::Init(const PureRewardInfo& record) {
    Init(record.Icon, ShortCount(record.Count), record.Title, RewardsExtentions::IsIDIsBox(record.RewardableType),
         RewardsExtentions::IsTypePuzzle(record.RewardableType) ? RewardIconType::Puzzle : RewardIconType::Default);
}

const BackgroundIcons& RewardIcon::GetCurrentIcon() const {
    const auto found = std::ranges::find(_iconsData, _iconType, &BackgroundIcons::Type);
    if (found == _iconsData.end()) {
        throw std::out_of_range("The reward tile has no backgrounds of type " + EnumName(_iconType));
    }
    return *found;
}

void RewardIcon::UpdateCount(std::string count) {
    _amount->SetText(std::move(count));
}

// Hiding changes only the alpha and leaves the node active. Each call with true replays the pop
// from zero, even on a visible tile, which is how RewardsPanel marks a doubled reward.
void RewardIcon::SetVisible(bool visible) {
    _canvasGroup->SetAlpha(visible ? 1.f : 0.f);
    if (visible) {
        // Stops an earlier pop, or two tweens would drive the same scale.
        _pop.Kill();
        GetNode().SetLocalScale(0.f);
        _pop = Tweens::Scale(GetNode(), 1.f, kTilePopSeconds).SetEase(Ease::OutBack);
    }
}

void RewardIcon::SetAsSpinCurrent(bool value) {
    if (!_isUsed) {
        _bgImage->SetSprite(value || _isHighlightedByDefault ? GetCurrentIcon().Highlighted
                                                             : GetCurrentIcon().DefaultBG);
    }
}

void RewardIcon::DeactivateForSpin() {
    _isUsed = true;
    _spinnedBG->SetActive(true);
    _bgImage->SetSprite(GetCurrentIcon().Used);
}

} // namespace quietus
