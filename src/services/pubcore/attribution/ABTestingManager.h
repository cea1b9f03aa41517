#pragma once

#include "services/pubcore/BaseManager.h"

#include <optional>
#include <string>
#include <vector>

namespace quietus::pubcore {

// Puts the player, once and for good, into the control group or one of the configured samples, all equally likely.
// With no samples configured everyone's sample is "".
class ABTestingManager final : public BaseManager {
public:
    // "control" becomes "1-CONTROL".
    std::string ConvertSample(const std::string& name, bool ignoreVersion = false) const;
    std::vector<std::string> GetABSamples() const;
    // Each sample's share, from 0 to 1.
    float GetABPercent() const;

    // The stored sample. Generating draws one unless there is one.
    void GenerateSample();
    void SetSample(const std::optional<std::string>& sample);
    std::string GetSample() const;
    bool IsSample() const;

    // The sample in force, which stays the same for the whole run.
    const std::string& GetPlayerSample();
    bool IsPlayerSample(const std::string& name) { return GetPlayerSample() == ConvertSample(name); }
    bool IsPlayerSampleContains(const std::string& name);

private:
    void OnCreate() override;
    void OnStart() override;

    std::optional<std::string> _sample;
};

} // namespace quietus::pubcore
