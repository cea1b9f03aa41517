#pragma once

#include "support/game/GameplayTest.h"

#include <filesystem>

namespace quietus {

// The real game, treated badly (docs/abuse.md). At full size each test comes in several shards that share out its
// cases, so that they spread over the cores. A case is made from its number alone, so any failure can be repeated, and
// runs over different numbers add up.
class AbuseTest : public GameplayTest, public ::testing::WithParamInterface<int> {
public:
    static int Shards() { return Size(1, 4); }

protected:
    void SetUp() override;

    // `full` when QUIETUS_ABUSE is "full".
    static int Size(int everyday, int full);
    // This shard's share of `count` numbers from 0, or of QUIETUS_ABUSE_COUNT numbers from QUIETUS_ABUSE_FIRST; or only
    // the number in QUIETUS_ABUSE_CASE.
    static std::vector<int> Cases(int count);
    // Goes to the output at once, so that it is there after a crash too. A line that starts a case names it.
    static void Report(std::string_view line);
    // Resident, in bytes. The heaviest case holds well under it even under the sanitizers, while a runaway would go on
    // until it took the machine.
    static constexpr long kMostMemory = 2'500'000'000;
    // Kills this process, naming the case, once it holds more memory than that. A forked process calls it again to be
    // watched too.
    static void CapMemory(long mostBytes = kMostMemory);

    static std::string ReadFile(const std::filesystem::path& file);
    // Every save and preference file, from the data folder, sorted.
    static std::vector<std::filesystem::path> SaveFilesIn(const std::filesystem::path& dataFolder);

    // From wherever the game is, a level can be reached and won, and no error has been logged so far.
    void ExpectPlayable();
};

} // namespace quietus
