/*
 * Adds up collected rewards by kind and writes the whole list as JSON to the preferences on each
 * Save. The working copy is a MissionSums held by Statics, which fills itself through Load when it
 * is created; Save, Read, Reset and Print share that copy. SumsToText writes the text and
 * SumsFromText reads it back, dropping entries that cannot be used.
 */
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"

#include "economy/Saturation.h"
#include "economy/rewards/RewardsExtentions.h"
#include "flow/progress/PrefsContainer.h"
#include "platform/content/Json.h"
#include "platform/math/Math.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Log.h"
#include "platform/object/Statics.h"
#include "platform/storage/Preferences.h"

namespace quietus {
namespace {

constexpr std::string_view kSumsKey = PrefsContainer::SAVED_BETWEEN_LEVELS_REWARDS_DATA;

struct MissionSums {
    // Absent or unreadable text gives empty sums. Load runs while this object is being made, so it
    // must read the preferences directly and not ask Statics for MissionSums.
    RewardsBetweenLevelsData data = RewardsBetweenLevelsFileProvider::Load().value_or(RewardsBetweenLevelsData());
};

// Keeps one entry for each kind: 3 and then 4 of the same kind become a single entry of 7.
void AddToSums(RewardsBetweenLevelsData& data, RewardableType type, int count) {
    const auto found = std::ranges::find(data.Map, type, &RewardsPair::RewardableType);
    if (found == data.Map.end()) {
        data.Map.push_back({type, count});
    } else {
        found->Count = SaturatingAdd(found->Count, count);
    }
}

std::string SumsToText(const RewardsBetweenLevelsData& data) {
    Json entries = Json::MakeArray();
    for (const auto& [type, count] : data.Map) {
        // The kind is stored as its number, so renumbering RewardableType would change what stored
        // text means.
        entries.Append(Json::MakeObject({{"RewardableType", static_cast<int>(type)}, {"Count", count}}));
    }
    return Json::MakeObject({{"Map", entries}}).Dump();
}

RewardsBetweenLevelsData SumsFromText(std::string_view text) {
    RewardsBetweenLevelsData data;
    const Json stored = Json::Parse(text);
    for (const Json& entry : stored.At("Map").AsArray()) {
        const auto type = EnumFromNumber<RewardableType>(entry.At("RewardableType").AsInteger());
        const int count = TruncateToInt(entry.At("Count").AsNumber());
        // The number must be a value of the enumeration, the kind must have a rewardable, because
        // Read looks it up again, and the count must not be negative. A count of 0 passes.
        if (type && RewardsExtentions::FindRewardable(*type) && count >= 0) {
            AddToSums(data, *type, count);
        } else {
            // A rejected entry costs only itself. A JsonError thrown in this loop instead reaches
            // Load, which gives up the whole list.
            Log::Warning("Skipping the stored reward {}", entry.Dump());
        }
    }
    return data;
}

} // namespace

void RewardsBetweenLevelsFileProvider::Save(const RewardsData& rewards) {
    RewardsBetweenLevelsData& data = Statics::Get<MissionSums>().data;
    for (const PairCountRewardable& pair : rewards) {
        AddToSums(data, pair.Type(), pair.Count);
    }
    Preferences::SetString(kSumsKey, SumsToText(data));
}

void RewardsBetweenLevelsFileProvider::AddResource(RewardableType type, int count) {
    Save(RewardsData({{count, RewardsExtentions::FindRewardable(type)}}));
}

RewardsData RewardsBetweenLevelsFileProvider::Read() {
    std::vector<PairCountRewardable> pairs;
    for (const auto& [type, count] : GetData().Map) {
        pairs.emplace_back(count, RewardsExtentions::FindRewardable(type));
    }
    return RewardsData(std::move(pairs));
}

void RewardsBetweenLevelsFileProvider::Reset() {
    Preferences::SetString(kSumsKey, "");
    // The copy in memory has to be cleared too, because the next Save would otherwise write the
    // old sums back.
    Statics::Get<MissionSums>().data.Map.clear();
}

void RewardsBetweenLevelsFileProvider::Print() {
    for (const auto& [type, count] : GetData().Map) {
        Log::Info("{} {}", EnumName(type), count);
    }
}

const RewardsBetweenLevelsData& RewardsBetweenLevelsFileProvider::GetData() {
    return Statics::Get<MissionSums>().data;
}

std::optional<RewardsBetweenLevelsData> RewardsBetweenLevelsFileProvider::Load() {
    const std::string text = Preferences::GetString(kSumsKey);
    if (text.empty()) {
        // Having nothing stored is normal, so this returns before the parser and without a
        // warning.
        return std::nullopt;
    }
    try {
        return SumsFromText(text);
    } catch (const JsonError& error) {
        Log::Warning("The stored rewards of the mission are unreadable: {}", error.what());
        return std::nullopt;
    }
}

} // namespace quietus
