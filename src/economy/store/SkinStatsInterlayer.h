#pragma once

#include "core/container/IDependency.h"
#include "economy/EconomyEnums.h"
#include "platform/object/Ref.h"

#include <array>
#include <string_view>

namespace quietus {

class Configs;
class IReadOnlyProduct;

// The names of the curves that every skin has.
namespace SkinCurves {

constexpr std::string_view kHealth = "UpgradeHealth";
constexpr std::string_view kPrice = "UpgradePrice";
constexpr std::string_view kPower = "UpgradePower";
constexpr std::string_view kSpeed = "UpgradeSpeed";
constexpr std::string_view kNoise = "UpgradeNoise";
constexpr std::string_view kNoiseUI = "UpgradeNoiseUI";
constexpr std::string_view kCards = "CardsRequire";
constexpr std::string_view kStartArmor = "StartArmor";
inline constexpr std::array kEach{kHealth, kPrice, kPower, kSpeed, kNoise, kNoiseUI, kCards, kStartArmor};

} // namespace SkinCurves

// Turns a skin, at its present level, into the numbers that play and the skin screens use.
class SkinStatsInterlayer final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(const Ref<const Configs>& configs) { _configs = configs; }

    float GetMaxHealth(const IReadOnlyProduct& product) const;
    float GetMovementSpeed(const IReadOnlyProduct& product) const;
    // The speed while dragging a body.
    float GetDragPower(const IReadOnlyProduct& product) const;
    // The factor on the range of a blow's noise, and the figure that the screens show for it.
    float GetNoiseReducer(const IReadOnlyProduct& product) const;
    float GetNoiseUIReducer(const IReadOnlyProduct& product) const;
    float GetStartArmorFromSkin(const IReadOnlyProduct& product) const;
    int GetArmorProgressionLevel(const IReadOnlyProduct& product) const;
    // What the next upgrade costs.
    float GetPrice(const IReadOnlyProduct& product) const;
    float GetRequireCards(const IReadOnlyProduct& product) const;

    // Unlocks it outright; the selection stays.
    void UnlockSkin(UpgradableType skinToUnlock);
    void AddPuzzlesToSkin(UpgradableType skin, int amount);

private:
    Ref<const Configs> _configs;
};

} // namespace quietus
