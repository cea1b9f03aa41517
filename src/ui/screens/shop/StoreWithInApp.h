#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace quietus {

class ChestsOffers;
class DiamondsOffers;
class LimitedSkinOffer;
class MoneyOffers;
class OffersResolver;
class VipView;

// The shop's page: it fills in every offer each time the shop opens.
class StoreWithInApp final : public Component {
public:
    Signal<int> OnTriggerButtonPing; // with the shop tab's position, whenever `HasFreeButtons` may have changed

    void Describe(FieldVisitor& fields) override;

    void Init();
    void Show();
    bool HasFreeButtons() const;

private:
    void Ping() const;

    Ref<DiamondsOffers> _diamondsOffers;
    Ref<MoneyOffers> _moneyOffers;
    Ref<LimitedSkinOffer> _limitedSkinOffer;
    Ref<ChestsOffers> _chestsOffers;
    Ref<VipView> _vipView;
    Ref<OffersResolver> _offersResolver;
};

} // namespace quietus
