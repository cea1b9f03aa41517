#pragma once

#include "economy/rewards/Rewardable.h"
#include "economy/store/IStore.h"

#include <optional>
#include <string>
#include <vector>

namespace quietus {

// How likely a piece is to be of one product. Entries of one name are equal.
struct PieceRarityConfig {
    float Probability = 0.f;
    std::string Name;

    bool operator==(const PieceRarityConfig& other) const { return Name == other.Name; }

    void Describe(FieldVisitor& fields);
};

class RewardableSkinPieceInfo final : public Asset {
public:
    quietus::StoreType StoreType = quietus::StoreType::Skin;
    std::vector<PieceRarityConfig> Rarities;

    void Describe(FieldVisitor& fields) override;
};

// Skin pieces of one rarity. It keeps one product drawn, from those still missing pieces, so that the screens can show
// whose piece the next claim gives; each claim draws again.
class RewardableSkinPiece final : public Rewardable, public IAwake, public IProductUpdated {
public:
    explicit RewardableSkinPiece(RewardableType type = RewardableType::None,
                                 Ref<RewardableSkinPieceInfo> info = nullptr)
        : Rewardable(type), _info(std::move(info)) {}

    void Awake() override;
    void InitializePieces();

    // What the drawn product still misses. Pieces beyond that are lost.
    int Capacity() const override;
    void Claim(int count) override;
    // Both are null while there is nothing left to give.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> GeneralIcon() const override;
    std::optional<std::string> ProductName() const;

    void Describe(FieldVisitor& fields) override;

private:
    void OnProductUpdated(const IReadOnlyProduct& product, UpgradableType type) override;
    void FillProbabilities();
    void GenerateNewPiece();

    Ref<RewardableSkinPieceInfo> _info;
    Ref<IStore> _store;
    std::vector<PieceRarityConfig> _rarities;
    Ref<Product> _product;
};

} // namespace quietus
