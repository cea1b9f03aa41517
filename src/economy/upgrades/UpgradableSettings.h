#pragma once

#include "platform/content/Asset.h"

namespace quietus {

// One stage of an upgradeable item. It lasts until the next stage's `StartLevel`.
class UpgradableSettings : public Asset {
public:
    int StartLevel = 0;

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
