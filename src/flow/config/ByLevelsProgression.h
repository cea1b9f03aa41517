#pragma once

#include "economy/balance/BalanceInfo.h"

#include <vector>

namespace quietus {

// A balance curve made of bands of levels. The last band goes on for ever; a level in no band gives -1.
class ByLevelsProgression final : public BalanceOfKind<ByLevelsProgression> {
public:
    struct UpgradeLevelInfo {
        int StartLevel = 0;
        int EndLevel = 0; // exclusive
        float Value = 0.f;

        void Describe(FieldVisitor& fields);
    };

    float GetValue(int level) const override;
    float Least() const override;
    // The index of the level's band.
    int GetProgressionLevel(int level) const;

    void Describe(FieldVisitor& fields) override;

private:
    std::vector<UpgradeLevelInfo> _levels;
};

} // namespace quietus
