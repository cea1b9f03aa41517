#include "abuse/AbuseTest.h"
#include "platform/content/Json.h"
#include "platform/storage/FileOperations.h"
#include "support/StrayFiles.h"

#include <fstream>
#include <map>

namespace quietus {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

struct Damage {
    std::string name;
    std::function<std::string(const std::string&)> apply;
    bool isPlain = true; // false for values that could have been earned, which the game may take as they are
    // In place of new text, this is put where the file goes, or its backup or temporary, by the suffix.
    std::function<void(const std::filesystem::path&)> put = nullptr;
    std::string suffix = "";
};

Damage Stray(std::string name, void (*put)(const std::filesystem::path&), std::string suffix = "") {
    return {.name = std::move(name), .apply = nullptr, .put = put, .suffix = std::move(suffix)};
}

std::string Noise(const std::string& text) {
    RandomGenerator dice(text.size());
    std::string noise(text.size(), '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(dice.NextBits()); });
    return noise;
}

// Values keep their kind, or they would never get past the reading: lists stay lists, and text stays text.
void MakeExtreme(Json& value, const Json& number, const std::string& text) {
    if (value.IsArray()) {
        std::ranges::for_each(value.AsArray(), [&](Json& element) { MakeExtreme(element, number, text); });
    } else if (value.IsObject()) {
        for (Json::Member& member : value.AsObject()) {
            MakeExtreme(member.value, number, text);
        }
    } else if (value.IsNumber()) {
        value = number;
    } else if (value.IsString() && value.AsString().starts_with('{')) {
        Json inner = Json::Parse(value.AsString());
        MakeExtreme(inner, number, text);
        value = inner.Dump();
    } else if (value.IsString()) {
        value = text;
    }
}

Damage Extreme(const Json& number, const std::string& text) {
    const auto apply = [=](const std::string& contents) {
        Json values = Json::Parse(contents);
        MakeExtreme(values, number, text);
        return values.Dump();
    };
    return {"filled with " + number.Dump(), apply, false};
}

std::string BeyondEveryType(const std::string& contents) {
    Json values = Json::Parse(contents);
    for (Json::Member& member : values.AsObject()) {
        member.value = 1e308;
    }
    return values.Dump();
}

std::vector<Damage> Damages() {
    return {
        {"truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
        {"emptied", [](const std::string&) { return ""; }},
        {"filled with noise", Noise},
        {"filled with 1e308", BeyondEveryType},
        Extreme(std::numeric_limits<int>::max(), "9999-12-31T23:59:59"),
        Extreme(std::numeric_limits<int>::min(), "0001-01-01T00:00:00"),
        Extreme(std::numeric_limits<std::int64_t>::max(), std::string(100'000, '9')),
        Extreme(std::numeric_limits<std::int64_t>::min(), "{}%s\xF0\x9F\x92\xA3../.."),
        Extreme(-1, "-1"),
        Extreme(0, ""),
        Extreme(1000, "[[]]"),
        Extreme(3e38, "1e999"),
        Stray("replaced by a pipe", MakePipe),
        Stray("replaced by a folder", MakeFolder),
        Stray("linked to an endless device", LinkToZeros),
        Stray("grown past any save", MakeHuge),
        Stray("with a folder for its backup", MakeFolder, ".bak"),
        Stray("with a pipe for its temporary", MakePipe, ".tmp"),
    };
}

class DamagedSaves : public AbuseTest {
protected:
    // The saves of someone who has been through most of what the game stores.
    void SetUp() override {
        Launch({.dataFolder = _sound.Path(), .level = 10});
        Game().Run(R"(console AddAllResources 3000
                      console AddResource Likes 500
                      console AddPuzzles Sablin 40
                      console AddBox SlotSmall
                      onward to level
                      console CompleteLevel
                      onward to menu)");
        Game().Run(fmt::format("monkey {} hasty", Size(0, 300)));
        Game().Quit();
    }

    void Survive(const Damage& damage, const std::vector<std::filesystem::path>& files, unsigned seed) {
        const TemporaryFolder data;
        std::filesystem::copy(_sound.Path(), data.Path(), std::filesystem::copy_options::recursive);
        std::map<std::filesystem::path, std::string> strays;
        for (const std::filesystem::path& file : files) {
            if (damage.put) {
                const std::filesystem::path place = data.Path() / (file.string() + damage.suffix);
                damage.put(place);
                strays[place] = Described(place);
            } else {
                std::ofstream(data.Path() / file, std::ios::binary) << Damaged(file, damage);
            }
        }

        Launch({.dataFolder = data.Path(), .seed = seed});
        Game().Wait(1.f);
        Game().Run(fmt::format("wait 4\n monkey {} hasty", Size(10, 60)));
        ExpectPlayable();
        Game().Quit();

        // What stood in a file's place is kept as it was, beside it, or in its place if this run had no use for it.
        for (const auto& [place, stray] : strays) {
            const std::string kept = Described(place) == stray ? place : FileOperations::DamagedCopy(place, 1);
            EXPECT_EQ(Described(kept), stray) << place;
        }
        for (const std::filesystem::path& file : damage.put ? std::vector<std::filesystem::path>{} : files) {
            const std::string path = data.Path() / file;
            // A file that this run had no use for is still as it was.
            if (damage.isPlain && ReadFile(path) != Damaged(file, damage)) {
                EXPECT_THAT(Logged(), Contains(HasSubstr(path)));
                EXPECT_TRUE(std::filesystem::exists(path + ".damaged")) << file;
                EXPECT_EQ(ReadFile(path + ".damaged"), Damaged(file, damage)) << file;
            }
        }
    }

    std::string Damaged(const std::filesystem::path& file, const Damage& damage) const {
        return damage.apply(ReadFile(_sound.Path() / file));
    }

    TemporaryFolder _sound;
};

// Each damage is done to all the files at once, and at full size to each file alone too. Numbers past those do the same
// damages again, with other input after them.
TEST_P(DamagedSaves, AreReportedAndKeptAndTheGameCanBePlayed) {
    const std::vector<std::filesystem::path> files = SaveFilesIn(_sound.Path());
    const std::vector<Damage> damages = Damages();
    const auto kinds = static_cast<int>(damages.size());
    const int everyWay = kinds * (1 + static_cast<int>(files.size()));
    for (const int number : Cases(Size(5, everyWay))) {
        const int way = number % everyWay;
        const Damage& damage = damages[way % kinds];
        const auto victims = way < kinds ? files : std::vector{files[way / kinds - 1]};
        const std::string what =
            fmt::format("case {}: {} {}", number, way < kinds ? "every file" : victims[0].string(), damage.name);
        Report(what);
        SCOPED_TRACE(what);
        Survive(damage, victims, number);
    }
}

INSTANTIATE_TEST_SUITE_P(Abuse, DamagedSaves, ::testing::Range(0, AbuseTest::Shards()));

} // namespace
} // namespace quietus
