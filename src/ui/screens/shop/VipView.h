#pragma once

#include "ui/screens/shop/ClosableOffer.h"

namespace quietus {

class Text;
struct InAppsConfigs;

// The VIP offer. It deactivates itself for a player who is one.
class VipView final : public ClosableOffer {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const InAppsConfigs& inAppsConfigs);

private:
    Ref<Text> _diamondsText;
};

} // namespace quietus
