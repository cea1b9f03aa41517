#pragma once

#include "economy/EconomyEnums.h"
#include "platform/content/Asset.h"

#include <string>
#include <vector>

namespace quietus {

// The two packs offered for a video: the mega pack after the upgrade tutorial, the free pack after later upgrades.
class FreePacksConfig final : public Asset {
public:
    struct FreePackResource {
        CurrencyType Type = CurrencyType::Money;
        int Count = 0;

        void Describe(FieldVisitor& fields);
    };

    std::string MegaPackHeroName = "AGENT";
    int MegaPackUpLevelHero = 0; // levels added to that skin
    std::vector<FreePackResource> MegaPackResources;
    std::vector<FreePackResource> FreePackResources;

    void Describe(FieldVisitor& fields) override;
};

} // namespace quietus
