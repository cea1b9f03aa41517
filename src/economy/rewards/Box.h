#pragma once

#include "economy/rewards/RewardsGenerator.h"

#include <memory>
#include <vector>

namespace quietus {

// A reward table that remembers its last draw, registered under its `BoxType`.
class IBox : public IIdentificator {
public:
    virtual BoxType Type() const = 0;
    virtual const BoxInfo& Info() const = 0;
    virtual const std::vector<RewardRarityConfig>& Configs() const = 0;
    // The box's own list, which the next draw overwrites: copy it to keep it.
    virtual const std::vector<PairCountRewardable>& GenerateRewards() = 0;
    // Claims the last draw, whoever made it.
    virtual void ClaimAll() = 0;
    virtual bool HasSpins() const = 0;
};

class Box final : public Object, public IBox, public IDependency {
public:
    explicit Box(const Ref<BoxInfo>& info,
                 std::unique_ptr<IRewardsGenerator> generator = std::make_unique<RewardsGenerator>())
        : _info(info), _generator(std::move(generator)) {}

    // The registered box of that type; throws when there is none.
    static IBox& OfType(BoxType type);

    int Id() const override { return static_cast<int>(Type()); }
    void Inject() override;

    BoxType Type() const override { return _info->Type; }
    const BoxInfo& Info() const override { return *_info; }
    const std::vector<RewardRarityConfig>& Configs() const override { return _info->Configs; }
    const std::vector<PairCountRewardable>& GenerateRewards() override;
    void ClaimAll() override;
    bool HasSpins() const override { return _info->HasSpins; }

    auto begin() const { return _rewards.begin(); }
    auto end() const { return _rewards.end(); }

private:
    Ref<BoxInfo> _info;
    std::unique_ptr<IRewardsGenerator> _generator;
    std::vector<PairCountRewardable> _rewards;
};

} // namespace quietus
