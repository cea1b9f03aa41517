/*
 * Gives out skin pieces for one drawn product at a time. Awake finds the store and requires every
 * configured product in it, then FillProbabilities keeps the rows whose product still wants
 * pieces, and GenerateNewPiece draws one of them into _product. Claim adds pieces to that product
 * and draws again, while product updates strike out the rows that are finished.
 */
#include "economy/rewards/RewardableSkinPiece.h"

#include "core/container/DIContainer.h"
#include "core/random/IntelligentRandom.h"
#include "economy/store/StoreExtension.h"
#include "flow/config/SkinData.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "services/analytics/EventsLogger.h"

namespace quietus {
namespace {

// A product drops out once it is no longer locked, even if pieces remain, and also once it has all
// its pieces.
bool WantsPieces(const IReadOnlyProduct& product) {
    return product.State() == ProductState::Locked && product.PiecesRemaining() > 0;
}

} // namespace

void PieceRarityConfig::Describe(FieldVisitor& fields) {
    fields("Probability", Probability, kAnyAmount); // a weight, whose sum bounds the draw
    DESCRIBE(fields, Name);
}

void RewardableSkinPieceInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, StoreType, Rarities);
    fields.MustName(StoreType);
}

void RewardableSkinPiece::Describe(FieldVisitor& fields) {
    Rewardable::Describe(fields);
    DESCRIBE(fields, _info);
}

void RewardableSkinPiece::Awake() {
    _store = DIContainer::WhereIdLast<IStore>(_info->StoreType);
    for (const PieceRarityConfig& rarity : _info->Rarities) {
        StoreExtension::RequireProduct(*_store, *this, "info", rarity.Name);
    }
    InitializePieces();
}

void RewardableSkinPiece::InitializePieces() {
    FillProbabilities();
    GenerateNewPiece();
}

int RewardableSkinPiece::Capacity() const {
    return _product ? _product->PiecesRemaining() : 0;
}

void RewardableSkinPiece::Claim(int count) {
    // Capacity is also 0 while nothing is drawn, so this check keeps the lines below from using a
    // null _product.
    if (Capacity() <= 0) {
        Log::Error("The Capacity should be more then 0...");
        return;
    }
    // Logged before the pieces are added, so the number is the count before this claim.
    apps::EventsLogger::CustomEvent(
        fmt::format("UI:Skin:Pieces:{}:{}", EnumName(_product->UpgradeableType()), _product->PiecesCollected()));
    // With 3 pieces missing and a count of 5, only 3 are added.
    _product->AddPuzzles(std::min(count, Capacity()));
    GenerateNewPiece();
}

Ref<Sprite> RewardableSkinPiece::Icon() const {
    return Capacity() > 0 ? SkinExtension::GetSkinData(*_product->GetUpgradeable()).PuzzleIcon : nullptr;
}

Ref<Sprite> RewardableSkinPiece::GeneralIcon() const {
    return Capacity() > 0 ? Rewardable::GeneralIcon() : nullptr;
}

std::optional<std::string> RewardableSkinPiece::ProductName() const {
    return _product ? std::optional(_product->Name()) : std::nullopt;
}

void RewardableSkinPiece::OnProductUpdated(const IReadOnlyProduct& product, UpgradableType /*type*/) {
    if (!WantsPieces(product)) {
        // The row must go before the new draw, or the finished product could be drawn again.
        std::erase_if(_rarities, [&](const PieceRarityConfig& rarity) { return rarity.Name == product.Name(); });
        product.OnProductUpdated().Unsubscribe(this);
        GenerateNewPiece();
    }
}

void RewardableSkinPiece::FillProbabilities() {
    // InitializePieces can be called again, so the list is rebuilt from _info. Rows are not
    // repeated, and a product that wants pieces again comes back.
    _rarities.clear();
    for (const PieceRarityConfig& rarity : _info->Rarities) {
        const Product& product = *(*_store)[rarity.Name];
        product.OnProductUpdated().Unsubscribe(this); // from an earlier filling
        if (WantsPieces(product)) {
            _rarities.push_back(rarity);
            product.OnProductUpdated().Subscribe(this);
        }
    }
}

void RewardableSkinPiece::GenerateNewPiece() {
    PieceRarityConfig picked;
    // When the draw gives nothing, _product becomes null. Capacity is then 0 and ProductName is
    // empty.
    _product = IntelligentRandom::GenerateRandomRarity(_rarities, picked) ? (*_store)[picked.Name] : nullptr;
}

} // namespace quietus
