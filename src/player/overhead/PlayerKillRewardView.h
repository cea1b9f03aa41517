#pragma once

#include "economy/EconomyEnums.h"
#include "platform/content/Template.h"
#include "platform/object/Component.h"

#include <vector>

namespace quietus {

class CurrencyInterlayer;
class IMoneyManager;
class SpriteRenderer;

// A few icons of a currency that bounce up over the player and vanish.
class PlayerKillRewardView final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const IMoneyManager& wallet);
    // In real time. It destroys the popup when it ends.
    void PlayAnimation();

private:
    void OnLateFrame() override;

    std::vector<Ref<SpriteRenderer>> _icons;
};

class PlayerKillRewardsViewSpawner final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(CurrencyInterlayer& currencies);
    void SpawnReward(CurrencyType type) const;

private:
    Template<PlayerKillRewardView> _popup;
    Ref<Node> _spawnPoint;
    Ref<CurrencyInterlayer> _currencyInterLayer;
};

} // namespace quietus
