/*
 * Writes a skin's level, name and stats into the texts of the details screen, along with the level
 * at which the next look and the armor arrive. Show fills it all from one product. Pop then
 * animates what was written, so it belongs after Show.
 */
#include "ui/meta/skins/SkinStatsView.h"

#include "core/container/DIContainer.h"
#include "economy/store/SkinStatsInterlayer.h"
#include "economy/store/StoreExtension.h"
#include "flow/config/SkinData.h"
#include "platform/content/Describe.h"
#include "platform/time/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/meta/skins/SkinProgress.h"

namespace quietus {
namespace {

// Counted as the player sees it, from 1, so it matches Level() 4.
constexpr int kShownLevelOfArmor = 5;
constexpr float kStatPunch = 0.45f;
constexpr float kStatPunchSeconds = 0.5f;
constexpr float kStatPunchGap = 0.07f; // seconds from one stat to the next

std::string LevelCaption(int shownLevel) {
    return fmt::format("LVL {}", shownLevel);
}

// A stat can appear in several places on the screen, and they all have to show the same value.
void WriteToAll(const std::vector<Ref<Text>>& texts, const std::string& value) {
    for (const Ref<Text>& text : texts) {
        text->SetText(value);
    }
}

} // namespace

void SkinStatsView::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _skinLevelText, _skinNameText, _skinHealthText, _skinDragPowerText, _skinSpeedText, _skinNoiseText,
             _newSkinLock, _newSkinLevelIcon, _newSkinLevelText, _armorLock, _armorLevelText);
}

void SkinStatsView::Show(const Product& product) {
    const SkinProgress progress(product);
    _skinLevelText->SetText(progress.isAtMaximum ? "LVL MAX" : LevelCaption(progress.shownLevel));
    _skinNameText->SetText(product.Name());
    ShowStats(product);

    const IUpgradeable& skin = *product.GetUpgradeable();
    const SkinData& nextLook = SkinExtension::GetLastSkinData(skin);
    // The lock goes once there is no later look to wait for; the icon and caption below are
    // written either way.
    _newSkinLock->SetActive(!skin.IsOverLastUpgradableConfigLevel());
    _newSkinLevelIcon->SetSprite(nextLook.SkinSwitcherIcon);
    // StartLevel counts from 0, so a look that starts at 10 is captioned LVL 11.
    _newSkinLevelText->SetText(LevelCaption(nextLook.StartLevel + 1));
    _armorLock->SetActive(progress.shownLevel < kShownLevelOfArmor);
    _armorLevelText->SetText(LevelCaption(kShownLevelOfArmor));
}

void SkinStatsView::ShowStats(const Product& product) {
    const SkinStatsInterlayer& stats = *DIContainer::AsSingle<SkinStatsInterlayer>();
    // The fraction is dropped, not rounded: 149.9 shows as 149.
    WriteToAll(_skinHealthText, std::to_string(TruncateToInt(stats.GetMaxHealth(product))));
    WriteToAll(_skinDragPowerText, fmt::format("{:.2f}", stats.GetDragPower(product)));
    WriteToAll(_skinSpeedText, fmt::format("{:.2f}", stats.GetMovementSpeed(product)));
    WriteToAll(_skinNoiseText, fmt::format("{:.1f}", stats.GetNoiseUIReducer(product)));
}

void SkinStatsView::Pop() const {
    // The texts of one stat jump together and each stat starts 0.07 seconds after the one before:
    // 0, 0.07, 0.14, 0.21 and 0.28, so the last ends at 0.78. The level text is wrapped in a list
    // of its own to join the loop.
    float delay = 0.f;
    for (const Texts& stat :
         {Texts{_skinLevelText}, _skinHealthText, _skinSpeedText, _skinDragPowerText, _skinNoiseText}) {
        for (const Ref<Text>& text : stat) {
            // Finishes a punch still running from a quick earlier upgrade, so the new one starts
            // from the normal scale and not from a swollen one.
            Tweens::CompleteAll(text->GetNode());
            Tweens::PunchScale(text->GetNode(), Vec3(kStatPunch), kStatPunchSeconds).SetDelay(delay);
        }
        delay += kStatPunchGap;
    }
}

} // namespace quietus
