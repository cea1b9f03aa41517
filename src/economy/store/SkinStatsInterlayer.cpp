/*
 * Reads a skin's figures from the named curves of its upgradeable, and gives pieces to skins
 * through the skin store. Health and both speeds scale a base from the player settings, while the
 * remaining curve values are returned as they are. `Init` has to supply the configs before health
 * or a speed is asked for.
 */
#include "economy/store/SkinStatsInterlayer.h"

#include "core/container/DIContainer.h"
#include "economy/store/StoreExtension.h"
#include "economy/upgrades/UpgradableExtension.h"
#include "flow/config/ByLevelsProgression.h"
#include "flow/config/Configs.h"

namespace quietus {
namespace {

// More than any skin needs, so that all who go by pieces see it as complete.
constexpr int kPiecesOfUnlockedSkin = 1000;

float StatOf(const IReadOnlyProduct& product, std::string_view curve) {
    return UpgradableExtension::GetBalanceValue(*product.GetUpgradeable(), curve);
}

} // namespace

void SkinStatsInterlayer::Inject() {
    DIContainer::RegisterAsSingle<SkinStatsInterlayer>(this);
}

float SkinStatsInterlayer::GetMaxHealth(const IReadOnlyProduct& product) const {
    // With a default health of 100 and a curve value of 1.5 this gives 150.
    return _configs->PlayerSettings.DefaultPlayerHealth * StatOf(product, SkinCurves::kHealth);
}

float SkinStatsInterlayer::GetMovementSpeed(const IReadOnlyProduct& product) const {
    return _configs->PlayerSettings.PlayerMovementSpeed * StatOf(product, SkinCurves::kSpeed);
}

float SkinStatsInterlayer::GetDragPower(const IReadOnlyProduct& product) const {
    // The base is the movement speed again; only the curve differs from `GetMovementSpeed`.
    return _configs->PlayerSettings.PlayerMovementSpeed * StatOf(product, SkinCurves::kPower);
}

float SkinStatsInterlayer::GetNoiseReducer(const IReadOnlyProduct& product) const {
    return StatOf(product, SkinCurves::kNoise);
}

float SkinStatsInterlayer::GetNoiseUIReducer(const IReadOnlyProduct& product) const {
    return StatOf(product, SkinCurves::kNoiseUI);
}

float SkinStatsInterlayer::GetStartArmorFromSkin(const IReadOnlyProduct& product) const {
    return StatOf(product, SkinCurves::kStartArmor);
}

int SkinStatsInterlayer::GetArmorProgressionLevel(const IReadOnlyProduct& product) const {
    const IUpgradeable& skin = *product.GetUpgradeable();
    const Ref<BalanceInfo> armor = UpgradableExtension::GetBalanceDefinition(skin, SkinCurves::kStartArmor);
    // The cast needs the armor curve to be a `ByLevelsProgression`, which turns the skin's level
    // into a progression level.
    return armor.As<ByLevelsProgression>()->GetProgressionLevel(skin.Level());
}

float SkinStatsInterlayer::GetPrice(const IReadOnlyProduct& product) const {
    return StatOf(product, SkinCurves::kPrice);
}

float SkinStatsInterlayer::GetRequireCards(const IReadOnlyProduct& product) const {
    return StatOf(product, SkinCurves::kCards);
}

void SkinStatsInterlayer::UnlockSkin(UpgradableType skinToUnlock) {
    const Ref<Product> product = StoreExtension::GetProductOfType(StoreExtension::SkinStore(), skinToUnlock);
    // The pieces come first, so subscribers told of the unlocking already see the full count. A
    // skin with 2 pieces ends with 1002, and a second call adds as many again.
    product->AddPuzzles(kPiecesOfUnlockedSkin);
    product->Unlock();
}

void SkinStatsInterlayer::AddPuzzlesToSkin(UpgradableType skin, int amount) {
    // `None` stands for no skin and is passed over without a lookup.
    if (skin != UpgradableType::None) {
        StoreExtension::GetProductOfType(StoreExtension::SkinStore(), skin)->AddPuzzles(amount);
    }
}

} // namespace quietus
