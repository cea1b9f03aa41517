/*
 * Assigns the player's test sample and answers questions about it. The stored sample lives in the
 * data manager; GetPlayerSample makes sure one is drawn, then caches the sample in force in
 * _sample, which the comparisons use.
 */
#include "services/pubcore/attribution/ABTestingManager.h"

#include "platform/device/Device.h"
#include "platform/math/Random.h"
#include "platform/object/Log.h"
#include "services/pubcore/Capitals.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTDataManager.h"
#include "services/pubcore/VTManager.h"

namespace quietus::pubcore {

void ABTestingManager::OnCreate() {
    VtManager().abTestingManager = this;
}

void ABTestingManager::OnStart() {
    if (Config().ABDebugLog) {
        Log::Info("[AB Testing] : {}", GetPlayerSample());
    }
}

std::string ABTestingManager::ConvertSample(const std::string& name, bool ignoreVersion) const {
    // With ABVersion 2, "blue" becomes "2-BLUE", or just "BLUE" when the version is ignored.
    return ignoreVersion ? InCapitals(name) : fmt::format("{}-{}", Config().ABVersion, InCapitals(name));
}

std::vector<std::string> ABTestingManager::GetABSamples() const {
    if (Config().ABSamples.empty()) {
        return {};
    }
    // Control counts as one more sample: two configured names give three entries, so GetABPercent
    // returns 1/3.
    std::vector<std::string> samples{ConvertSample("control")};
    for (const std::string& name : Config().ABSamples) {
        samples.push_back(ConvertSample(name));
    }
    return samples;
}

float ABTestingManager::GetABPercent() const {
    const std::size_t count = GetABSamples().size();
    return count == 0 ? 0.f : 1.f / static_cast<float>(count);
}

void ABTestingManager::GenerateSample() {
    if (!IsSample()) {
        const std::vector<std::string> samples = GetABSamples();
        // With nothing configured "" is stored, and no pick is made from an empty list.
        SetSample(samples.empty() ? "" : Random::Pick(samples));
    }
}

void ABTestingManager::SetSample(const std::optional<std::string>& sample) {
    if (sample) {
        VtManager().dataManager->SetPlayerSample(*sample);
    } else {
        VtManager().dataManager->DeletePlayerSample();
    }
}

std::string ABTestingManager::GetSample() const {
    return VtManager().dataManager->GetPlayerSample();
}

bool ABTestingManager::IsSample() const {
    return VtManager().dataManager->HasPlayerSample();
}

const std::string& ABTestingManager::GetPlayerSample() {
    if (!_sample) {
        GenerateSample();
        // A forced sample applies to debug builds only and is not stored, so the drawn one comes
        // back once forcing ends. As the result is cached, a later SetSample shows only in the
        // next run.
        const bool isForced = Device::App().isDebugBuild && !Config().ABForcedSample.empty();
        _sample = isForced ? ConvertSample(Config().ABForcedSample) : GetSample();
    }
    return *_sample;
}

bool ABTestingManager::IsPlayerSampleContains(const std::string& name) {
    const std::string& sample = GetPlayerSample();
    // ConvertSample("") gives just the version prefix, such as "2-", so a sample stored under
    // another ABVersion does not match.
    return sample.starts_with(ConvertSample("")) && sample.find(name) != std::string::npos;
}

} // namespace quietus::pubcore
