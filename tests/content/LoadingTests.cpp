/*
 * Checks that the shipped content loads, and, mostly by breaking it on purpose, that slips in it
 * are refused. A test takes content written in place, or a shipped file with one change, and adds
 * it under a name. Content::Check reads it, and where the slip shows only in what is made from a
 * file, Templates::Whole makes that too. The test then expects a ContentError that tells the file,
 * the field and the reason. Cases just inside a limit are expected to pass, so a rule that refuses
 * too much fails as well. Tests that change one shipped file after another set the fixture up
 * afresh between them.
 */
#include "app/Game.h"
#include "platform/content/Content.h"
#include "support/PlatformTest.h"
#include "support/WithoutKind.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <fstream>
#include <functional>
#include <sstream>

namespace quietus {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

// A number at the edges of its range and past them: given as `$` in the file's text.
struct Bounded {
    std::string text; // a template's or an asset's
    // The path to the field as the refusal spells it, with list indexes, such as
    // MeshRenderer.model.torus[0].
    std::string place;
    double lowest;
    double highest;
    // With a range of 1 to 360 and a step of 0.5, the values that must be refused are 0.5 and
    // 360.5.
    double step = 1;               // past either edge
    bool isAlsoPastAFloat = false; // tried far beyond what a float holds as well
};

// Gives the raw text, which tests edit before it is parsed. A file that cannot be opened reads as
// an empty text, so the failure shows later, when the text is searched or parsed.
std::string FileText(std::string_view contentFile) {
    std::ifstream file(Content::PathOf(contentFile));
    return {std::istreambuf_iterator<char>(file), {}};
}

// A shipped file as it stands, to be changed by a test.
Json Shipped(const std::string& name) {
    // Takes the name without its ending, as references between content files do, and adds the
    // .json itself. Each call parses the file anew, so a caller may change the result freely.
    return Json::Parse(FileText(name + ".json"));
}

class AllContent : public PlatformTest {
protected:
    // The content names the game's own component and asset types, so they have to be registered
    // before any of it can be read.
    GameDefinition Game() const override {
        GameDefinition game;
        game.registerTypes = RegisterGameTypes;
        return game;
    }

    // Read at the edges, and refused by its file, field and range past them.
    void ExpectHeldToItsRange(const Bounded& bounded, int& count) const {
        const auto& [text, place, lowest, highest, step, isAlsoPastAFloat] = bounded;
        // The edges themselves belong to the range. For 1 to 256 with a step of 1 the values are
        // 1, 256, 0 and 257: the first two must be read, the others refused.
        std::vector<double> values{lowest, highest, lowest - step, highest + step};
        if (isAlsoPastAFloat) {
            // A float ends near 3.4e38, so these two fit a double but not a float. They must meet
            // the same refusal as any other value past the range, not turn into infinity on the
            // way.
            values.insert(values.end(), {-1e39, 1e39});
        }
        for (const double value : values) {
            // The caller's count runs on from one call to the next, so every value gets a file
            // name of its own and no earlier content is met again under it.
            const std::string name = fmt::format("bounded/Number{}", ++count);
            std::string file = text;
            // Only the first placeholder is replaced, so a text should hold exactly one. The
            // default format writes the shortest text that reads back as the same number, which
            // the refusal below repeats.
            file.replace(file.find('$'), 1, fmt::format("{}", value));
            AddContent(name, file);
            if (value >= lowest && value <= highest) {
                // A fatal failure here leaves only this method: the remaining values of this field
                // are skipped, but the caller's loop goes on to the next field.
                ASSERT_NO_THROW(Content::Check(name)) << place << " = " << value;
            } else {
                // The whole sentence is compared, not just the kind of error. For 257 in a range
                // of 1 to 256 it must end in "257 lies outside 1..256", so that whoever made the
                // slip can find it from the message alone.
                ASSERT_THAT([&] { Content::Check(name); },
                            ThrowsMessage<ContentError>(HasSubstr(fmt::format("{}.json: {}: {} lies outside {}..{}",
                                                                              name, place, value, lowest, highest))));
            }
        }
    }
};

// Every asset, template and scene: an unknown field, a wrong type or a dangling reference fails with its file and
// place.
TEST_F(AllContent, Loads) {
    // The list comes from the content itself, so a new file is covered without being named here.
    std::vector<std::string> files = Content::List();
    // Translations are flat tables, which have tests of their own.
    std::erase_if(files, [](const std::string& file) { return file.starts_with("i18n/"); });
    // With no files the loop below would have nothing to do and the test would pass without
    // checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // Each file has a handler of its own, so one broken file does not hide the others behind
        // it.
        try {
            Content::Check(file);
        } catch (const std::exception& error) {
            ADD_FAILURE() << file << ": " << error.what();
        }
    }
}

// A count that multiplies what is built or spawned.
TEST_F(AllContent, RefusesCountsThatMultiplyWorkPastTheirRangeByTheirField) {
    int count = 0;
    // Each entry is the smallest text that reaches its field, so nothing else in it can be the
    // cause of a refusal. Those that extend configs/Configs take the other settings from there.
    // The step is 1 unless a finer one is given: 0.5 puts the rate of a ParticleSystem at -0.5 and
    // 10000.5, and cellSize needs 0.0005 to try a value that is still above 0 and yet below
    // 0.0625.
    for (
        const Bounded& bounded : std::vector<Bounded>{
            {R"({"MeshRenderer": {"model": {"box": 1, "repeat": $}}})", "MeshRenderer.model.repeat", 1, 256},
            {R"({"MeshRenderer": {"model": {"box": 1, "around": $}}})", "MeshRenderer.model.around", 1, 256},
            {R"({"MeshRenderer": {"model": {"cylinder": [1, 1], "sides": $}}})", "MeshRenderer.model.sides", 0, 256},
            {R"({"MeshRenderer": {"model": {"torus": [1, 0.2], "arc": $}}})", "MeshRenderer.model.arc", 1, 360, 0.5},
            {R"({"ParticleSystem": {"burst": $}})", "ParticleSystem.burst", 0, 400},
            {R"({"ParticleSystem": {"rate": $}})", "ParticleSystem.rate", 0, 10'000, 0.5},
            {R"({"ParticleSystem": {"ratePerDistance": $}})", "ParticleSystem.ratePerDistance", 0, 1'000, 0.5},
            {R"({"TrailRenderer": {"time": $}})", "TrailRenderer.time", 0, 10, 0.5},
            {R"({"Camera": {"pictureSize": $}})", "Camera.pictureSize", 0, 4096}, // both sides
            {R"({"NavMeshSurface": {"settings": {"cellSize": $}}})", "NavMeshSurface.settings.cellSize", 0.0625, 1,
             0.0005},
            {R"({"FieldOfView": {"frameSkip": $}})", "FieldOfView.frameSkip", 1, 60},
            {R"({"FieldOfView": {"meshResolution": $}})", "FieldOfView.meshResolution", 0, 4, 0.5},
            {R"({"FieldOfView": {"edgeResolveIterations": $}})", "FieldOfView.edgeResolveIterations", 0, 32},
            {R"({"SparkleBurst": {"count": $}})", "SparkleBurst.count", 0, 400},
            {R"({"RewardsSpinPanel": {"spinsRounders": $}})", "RewardsSpinPanel.spinsRounders", 0, 100},
            {R"({"FlyingRewardsPanel": {"flyingSettings": {"MaxObjects": $}}})",
             "FlyingRewardsPanel.flyingSettings.MaxObjects", 0, 200},
            {R"({"FlyingRewardsPanel": {"flyingSettings": {"MaxObjectsForSpecialRewardsMultiplier": $}}})",
             "FlyingRewardsPanel.flyingSettings.MaxObjectsForSpecialRewardsMultiplier", 0, 10, 0.5},
            {R"({"FlyingRewardsPanel": {"flyingSettings": {"CountByOneObject": $}}})",
             "FlyingRewardsPanel.flyingSettings.CountByOneObject", 1, 1'000'000},
            {R"({"type": "EnemyData", "ProjectilesSequenceAmount": $})", "ProjectilesSequenceAmount", 1, 100},
            {R"({"type": "EnemyData", "BurstProjectilesAmount": $})", "BurstProjectilesAmount", 1, 100},
            {R"({"extends": "configs/Configs", "MoneySpawnSettings": {"MoneyPrefabsAmountHide": $}})",
             "MoneySpawnSettings.MoneyPrefabsAmountHide", 0, 100},
            {R"({"extends": "configs/Configs", "MoneySpawnSettings": {"MoneyPrefabsAmountDefalut": $}})",
             "MoneySpawnSettings.MoneyPrefabsAmountDefalut", 0, 100},
            {R"({"extends": "configs/Configs", "DropableConfigs": {"BoxDropCapacity": $}})",
             "DropableConfigs.BoxDropCapacity", 0, 100},
            {R"({"extends": "configs/Configs", "DropableConfigs": {"DropablePrefabs": [{"DropablePrefab": "level/drops/Drops:Money", "DropsAmount": $}]}})",
             "DropableConfigs.DropablePrefabs[0].DropsAmount", 0, 100},
            {R"({"type": "BoxInfo", "RewardsCount": $})", "RewardsCount", 0, 100},
            {R"({"type": "AbilititesShopConfigs", "Randoms": $})", "Randoms", 0, 200},
        }) {
        ExpectHeldToItsRange(bounded, count);
    }
}

// Any other number keeps to one range that no shipped value comes near, whichever way it is read, unless its field
// declares a narrower one; a number too large for a float is refused by the same range.
TEST_F(AllContent, RefusesAnyNumberPastItsRangeByItsFileAndField) {
    // The general range, the same on both sides of 0. Fields with a narrower one give their own
    // limits in the table.
    constexpr double kAny = 1'000'000;
    int count = 0;
    // Covers the different ways a number is reached: a plain field, an element of a list, a value
    // in a table keyed by name, and a number inside the text of a transition's condition. In the
    // last case the place named is the transition, since the condition has no deeper path.
    // TrailRenderer.time shows that a narrower range also answers for a number too large for a
    // float: 1e39 is refused as outside 0 to 10.
    for (const Bounded& bounded : std::vector<Bounded>{
             {R"({"TrailRenderer": {"leastSpeed": $}})", "TrailRenderer.leastSpeed", -kAny, kAny, 1, true},
             {R"({"TrailRenderer": {"time": $}})", "TrailRenderer.time", 0, 10, 0.5, true},
             {R"({"Canvas": {"order": $}})", "Canvas.order", -kAny, kAny},
             {R"({"MeshRenderer": {"model": {"torus": [$, 0.04]}}})", "MeshRenderer.model.torus[0]", -kAny, kAny, 1,
              true},
             {R"({"extends": "configs/Configs", "PlayerSettings": {"PlayerDefaultAnimationMovementSpeed": $}})",
              "PlayerSettings.PlayerDefaultAnimationMovementSpeed", -kAny, kAny, 1, true},
             {R"({"extends": "configs/Configs", "PlayerSettings": {"MaxArmorValue": $}})",
              "PlayerSettings.MaxArmorValue", 0, kAny, 0.5},
             {R"({"type": "EnemyData", "FOVAngle": $})", "FOVAngle", 0, 360, 0.5, true},
             {R"({"type": "EnemyData", "MinFOVAngle": $})", "MinFOVAngle", 0, 360, 0.5},
             {R"({"type": "AbilityConfig", "AbilityIcon": "emoji:🩹", "Section": $})", "Section", 1, 3}, // by colour
             {R"({"type": "AnimatorController", "floats": {"IdleAnimationSpeed": $},
                  "layers": [{"states": {"A": {}}}]})",
              "floats.IdleAnimationSpeed", -kAny, kAny, 1, true},
             {R"({"type": "AnimatorController", "floats": {"Pace": 0},
                  "layers": [{"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "when": "Pace > $"}]}]})",
              "layers[0].transitions[0]", -kAny, kAny},
         }) {
        ExpectHeldToItsRange(bounded, count);
    }
}

// An upgradeable item whose one curve is the balance given.
std::string ItemWith(std::string_view balance) {
    // The braces of the item are doubled because the text is a format string. Those of the balance
    // need no doubling, as it is passed as an argument and goes in as it stands.
    return fmt::format(R"({{"type": "UpgradableInfo", "fileName": "Bounded", "BalanceInfos": [{}]}})", balance);
}

// What bounds a clamp or a random draw in the code cannot reverse it: an amount is not below 0, however it is reached,
// and the least of a range lies not above its most.
TEST_F(AllContent, RefusesTheBoundsOfARangeReversedByTheirFileAndField) {
    constexpr double kAny = 1'000'000;
    int count = 0;
    // Where a field is one end of a pair, the other end is set so that the pair is never reversed:
    // minDistance is tried up to 1000000 against a maxDistance of 1000000, and MaxDistance down to
    // 0 against a MinDistance of 0. So only the range of the field itself can refuse the value.
    for (const Bounded& bounded : std::vector<Bounded>{
             {R"({"type": "EnemyData", "Health": $})", "Health", 0, kAny},
             {R"({"type": "DynamicBalance", "InitValue": $, "Length": 0})", "InitValue", 0, kAny, 0.5},
             {R"({"type": "CustomBalance", "Values": [1, $]})", "Values[1]", 0, kAny, 0.5},
             {R"({"type": "GrassBoxData", "MaxWavingAngle": $})", "MaxWavingAngle", 0, 360, 0.5},
             {R"({"type": "Configs", "extends": "configs/Configs", "DropableConfigs": {"ForceRandomizeAngle": $}})",
              "DropableConfigs.ForceRandomizeAngle", 0, 360, 0.5},
             // Distances at which a sound starts to fade, and fades out: a gain is their quotient.
             {R"({"AudioSource": {"minDistance": $, "maxDistance": 1000000}})", "AudioSource.minDistance", 0, kAny,
              0.5},
             {R"({"AudioManager": {"mainMixer": "audio/Mixer:Main",
                                   "AudioGroup": [{"Name": "Pop", "MinDistance": 0, "MaxDistance": $}]}})",
              "AudioManager.AudioGroup[0].MaxDistance", 0, kAny, 0.5},
             // Counts of a skin: a count below 0 of pieces to unlock it would give pieces instead.
             {R"({"type": "ProductConfig", "UpgradeableType": "Agent", "PiecesRequired": $})", "PiecesRequired", 0,
              kAny},
             {R"({"type": "ProductConfig", "UpgradeableType": "Agent", "MaxUpgrades": $})", "MaxUpgrades", 0, kAny},
             // Weights, whose sum bounds a draw.
             {R"({"type": "AbilityConfig", "AbilityIcon": "emoji:🩹", "Chance": $})", "Chance", 0, kAny, 0.5},
             {R"({"type": "BoxInfo", "Configs": [{"Rarity": $}]})", "Configs[0].Rarity", 0, kAny, 0.5},
             {R"({"type": "RewardableSkinPieceInfo", "Rarities": [{"Probability": $}]})", "Rarities[0].Probability", 0,
              kAny, 0.5},
         }) {
        ExpectHeldToItsRange(bounded, count);
    }

    // Here each number is allowed by itself, and only what follows from several of them is wrong.
    // An InitValue of 0.5 with a Length of -0.8 ends at 0.5 - 0.8 = -0.3 where the curve reaches
    // 1. For a list of values the least one counts, so "150 -400 500" is refused for its -400. The
    // -1 of the StartArmor case is the value of neither band, 0 and 10; the same bands are
    // accepted further down once the second starts at 2 instead of 5.
    const std::pair<std::string, std::string> reversed[] = {
        {R"({"type": "DynamicBalance", "InitValue": 0.5, "Length": -0.8, "Curve": [[0, 0], [1, 1]]})",
         "Length: it takes the value to -0.3"},
        {R"({"type": "Configs", "LevelRewardsData": {"DiamondsByDiamondsLevel": [20, 10]}})",
         "LevelRewardsData.DiamondsByDiamondsLevel: DiamondsByDiamondsLevel gives a range from 20 to 10"},
        {R"({"AudioManager": {"AudioGroup": [{"Name": "Pop", "MinimumPith": 1.1, "MaximumPitch": 0.9}]}})",
         "AudioManager.AudioGroup[0]: MinimumPith is 1.1 and MaximumPitch is 0.9: they bound one range"},
        {R"({"AudioSource": {"minDistance": 20, "maxDistance": 5}})",
         "AudioSource: minDistance is 20 and maxDistance is 5: they bound one range"},
        {R"({"AudioManager": {"AudioGroup": [{"Name": "Pop", "MinDistance": 20, "MaxDistance": 5}]}})",
         "AudioManager.AudioGroup[0]: MinDistance is 20 and MaxDistance is 5: they bound one range"},
        // A balance may go below 0, but not one that gives an amount: a most health, a price, a count.
        {ItemWith(R"({"type": "LinearBalance", "name": "UpgradeHealth", "InitValue": 1, "Coefficient": -0.25})"),
         "BalanceInfos[UpgradeHealth]: it gives as little as -536870900, and this field takes nothing below 0"},
        {ItemWith(R"({"type": "LinearBalance", "name": "UpgradeHealth", "InitValue": 1, "Capacity": -0.5})"),
         "BalanceInfos[UpgradeHealth]: it gives as little as -0.5"},
        {ItemWith(R"({"type": "DynamicBalance", "name": "UpgradeNoise", "Length": -2.5, "Curve": [[0, 0], [1, 1]]})"),
         "BalanceInfos[UpgradeNoise].Length: it takes the value to -1.5"}, // written in place, where the item names it
        {ItemWith(R"({"type": "ParsingBalance", "name": "UpgradePrice", "dataToParse": "150 -400 500"})"),
         "BalanceInfos[UpgradePrice]: it gives as little as -400"},
        {ItemWith(R"({"type": "ByLevelsProgression", "name": "StartArmor",
                      "levels": [{"EndLevel": 4, "Value": 0}, {"StartLevel": 5, "EndLevel": 7, "Value": 10}]})"),
         "BalanceInfos[StartArmor]: it gives as little as -1"},
        {R"({"type": "UpgradableCardInfo", "fileName": "Bounded",
             "BalanceCardsRequired": {"type": "ParsingBalance", "dataToParse": "5 -1"}})",
         "BalanceCardsRequired: it gives as little as -1"},
        {R"({"type": "Configs", "EnemiesSettings": {"EnemiesBalance": {"type": "LinearBalance", "Coefficient": -1}}})",
         "EnemiesSettings.EnemiesBalance: it gives as little as"},
        // The level progress is held between the first mission and the last, and a mission's first level and last.
        {R"({"type": "MissionsContainer",
             "groups": [{"Environments": [{"UIEnvireImage": "ui/menu/PartyPicture", "Missions": []}]}]})",
         "groups[0]: a group needs a mission"},
        {R"({"type": "MissionData", "LevelDefinitions": []})", "LevelDefinitions: a mission needs a level"},
        {R"({"type": "Configs", "NoiseSettings": {"EnemiesNoiseSensivityBalance":
                 {"type": "ParsingBalance", "dataToParse": "5 -2"}}})",
         "NoiseSettings.EnemiesNoiseSensivityBalance: it gives as little as -2"},
    };
    // The refusal is matched as the beginning of what follows the file's name, so an entry may
    // stop early, as the one for EnemiesBalance does before its number.
    for (const auto& [text, refusal] : reversed) {
        const std::string name = fmt::format("bounded/Reversed{}", ++count);
        AddContent(name, text);
        EXPECT_THAT([&] { Content::Check(name); },
                    ThrowsMessage<ContentError>(HasSubstr(fmt::format("{}.json: {}", name, refusal))));
    }
    // The nearest neighbours of the refused cases, which must still be read: 0.8 - 0.8 comes to
    // exactly 0, and a range from 7 to 7 holds one value.
    const std::pair<std::string, std::string> kept[] = {
        {R"({"type": "DynamicBalance", "InitValue": 0.8, "Length": -0.8})", "a value that falls to 0"},
        {R"({"type": "Configs", "extends": "configs/Configs", "LevelRewardsData": {"DiamondsByDiamondsLevel": [7, 7]}})",
         "a range of one"},
        {ItemWith(R"({"type": "LinearBalance", "name": "UpgradeNoise", "InitValue": 1, "Coefficient": -0.25,
                      "Capacity": 2})"),
         "a falling line held at its start"},
        {ItemWith(R"({"type": "ByLevelsProgression", "name": "StartArmor",
                      "levels": [{"EndLevel": 4, "Value": 0}, {"StartLevel": 2, "EndLevel": 7, "Value": 10}]})"),
         "bands that overlap"},
    };
    for (const auto& [text, why] : kept) {
        const std::string name = fmt::format("bounded/Kept{}", ++count);
        AddContent(name, text);
        // The count has run on from the loops above, though the prefix alone would already keep
        // these names apart.
        EXPECT_NO_THROW(Content::Check(name)) << why;
    }

    // The player's most health, which once left a heal clamped between 0 and -1, and a skin without the curve of it,
    // whose health is -1 times the player's.
    std::ifstream agent(Content::PathOf("economy/skins/Agent.json"));
    const Json shipped = Json::Parse(std::string(std::istreambuf_iterator<char>(agent), {}));
    // The changes go by position. They need UpgradeHealth to be the first curve in the agent's
    // file, and they overwrite the last one with a StartArmor of the wrong type. If the curves in
    // that file are put in another order, these cases have to follow.
    const std::pair<std::function<void(Json::Array&)>, std::string> skins[] = {
        {[](Json::Array& curves) { curves.front()["InitValue"] = -1; },
         "BalanceInfos[UpgradeHealth].InitValue: -1 lies outside 0..1000000"},
        {[](Json::Array& curves) { curves.erase(curves.begin()); },
         R"(BalanceInfos: a skin needs a curve named "UpgradeHealth")"},
        {[](Json::Array& curves) { curves.back() = Json::Parse(R"({"type": "LinearBalance", "name": "StartArmor"})"); },
         R"(BalanceInfos: a skin's curve "StartArmor" must be a ByLevelsProgression)"},
    };
    for (const auto& [change, refusal] : skins) {
        const std::string name = fmt::format("bounded/Skin{}", ++count);
        // A fresh copy for each case, so that a curve erased by one change is there again for the
        // next.
        Json skin = shipped;
        change(skin["BalanceInfos"].AsArray());
        // Added under a new name, so the agent's own file stays as it is and the refusal must
        // carry the new name.
        Content::Add(name, std::move(skin));
        EXPECT_THAT([&] { Content::Check(name); },
                    ThrowsMessage<ContentError>(HasSubstr(fmt::format("{}.json: {}", name, refusal))));
    }
}

// Every list and object holds at most 4,096 entries, so that a slip of a digit or two is refused before anything is
// made from it: given as `$` in the file's text.
TEST_F(AllContent, RefusesAListOfTooManyEntriesByItsFileAndField) {
    struct Listed {
        std::string text;
        std::string place;
        // How many empty objects take the place of the placeholder.
        std::size_t entries;
    };
    int count = 0;
    // The limit is tried from both sides: 4096 entries are read, 4097 are refused. The cases with
    // 100000 stand for a slip of digits, and the nested one shows that a list deep inside a file
    // is held to the same limit and named by its full path.
    for (const auto& [text, place, entries] : std::vector<Listed>{
             {R"({"children": $})", "children", 4096},
             {R"({"children": $})", "children", 100'000},
             {R"({"type": "AnimatorController", "layers": $})", "layers", 100'000},
             {R"({"type": "AnimationLibrary", "clips": {"Walk": {"loop": true, "events": $}}})", "clips.Walk.events",
              4097},
         }) {
        const std::string name = fmt::format("long/List{}", ++count);
        std::string file = text;
        // Builds a list of empty objects, three of them giving [{}, {}, {}]. The "{}" strings are
        // arguments here, not placeholders, so they go in unchanged. The join only refers to the
        // vector, which lives until the end of this statement and therefore long enough.
        file.replace(file.find('$'), 1, fmt::format("[{}]", fmt::join(std::vector<std::string>(entries, "{}"), ", ")));
        AddContent(name, file);
        // This many entries are still allowed, so the limit belongs to what is read.
        if (entries <= 4096) {
            EXPECT_NO_THROW(Content::Check(name)) << place;
        } else {
            EXPECT_THAT([&] { Content::Check(name); },
                        ThrowsMessage<ContentError>(HasSubstr(fmt::format(
                            "{}.json: {}: it holds {} entries, and at most 4096 are allowed", name, place, entries))));
        }
    }
}

// The slip that once made two billion placements and took gigabytes before anything failed.
TEST_F(AllContent, RefusesAPropWithTwoBillionCopiesByItsFileAndField) {
    const std::string name = "level/props/Pushables";
    std::stringstream text;
    text << std::ifstream(Content::PathOf(name + ".json")).rdbuf();
    std::string mutant = text.str();
    const std::string around = R"("around": 4)";
    // 2147483647 is the most that a signed 32-bit number holds, so the count is still a proper
    // integer and only the field's range can refuse it. The search takes the first match, which
    // the refusal below expects in the third piece of the crate. Should the text no longer occur
    // in the file, replace throws std::out_of_range and the test fails at once.
    mutant.replace(mutant.find(around), around.size(), R"("around": 2147483647)");
    // Takes the place of the shipped file for this test, under the same name, so the refusal names
    // the path that a maintainer would open.
    AddContent(name, mutant);
    EXPECT_THAT([&] { Content::Check(name); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                    "level/props/Pushables.json: templates.Crate.MeshRenderer.model.pieces[2].around: "
                    "2147483647 lies outside 1..256")));
}

// A guard whose model has lost its animator is refused by name, and so is a level that places one, before any of it
// runs.
TEST_F(AllContent, RefusesAGuardWhoseModelLacksItsAnimator) {
    Json model = Shipped("art/characters/Guard");
    // Makes sure that there was an animator to lose; otherwise the test would go on with an
    // unchanged model.
    ASSERT_TRUE(model.Erase("Animator"));
    // The guard's own file is left alone. It is refused because it refers to this model by name
    // and now gets the changed one.
    Content::Add("art/characters/Guard", std::move(model));

    const std::string refusal =
        "characters/enemies/Guard.json: DefaultEnemy: it needs an Animator on its node or below";
    // The same refusal is expected from both. The level must pass on the name of the guard's file
    // instead of reporting only its own, or the slip would have to be searched for among
    // everything it places.
    for (const char* file : {"characters/enemies/Guard", "levels/rooms/Lasers"}) {
        EXPECT_THAT([&] { Content::Check(file); }, ThrowsMessage<ContentError>(HasSubstr(refusal))) << file;
    }
    EXPECT_NO_THROW(Content::Check("art/characters/Guard")); // a portrait has no need of one
}

// A reference or a list that the code cannot do without, left empty anywhere, is refused by its file and field when
// what is made from it is whole, before any of it runs.
TEST_F(AllContent, RefusesAnEmptyReferenceOrATooShortListThatTheCodeUsesByItsFileAndField) {
    // One change to one shipped file. The old text must match the file to the letter, spaces
    // included, and the new text takes its place. The file that is then checked is often another
    // one, because the gap shows only once a scene or a level has put the pieces together.
    struct Slip {
        const char* file;
        std::string_view was;
        std::string_view becomes;
        // May name one entry of a library after a colon, as in level/hazards/Bombs:Bomb.
        std::string_view whole; // what is made from the file as it stands
        const char* refusal;
    };
    // Each entry empties, shortens or misnames one thing. Some drop a reference or set it to null,
    // others leave a list shorter than the code's fixed number of places, and others take away or
    // double the kind by which an entry is found. Several start from the same file, such as
    // configs/AssetInjector, and each of them changes the shipped text afresh, not the result of
    // the one before. A change to the layout of one of these files can make its old text
    // disappear, and then the entry has to be brought up to date.
    for (const auto& [file, was, becomes, whole, refusal] : {
             Slip{"ui/shop/ChestCard", R"("buttonBackground": "Buy/Price")", R"("buttonBackground": null)",
                  "scenes/Menu", "needs \"buttonBackground\" to name something"},
             Slip{"ui/shop/LimitedOffer", R"("cardsAmountText": "#Third/Label", )", "", "scenes/Gameplay",
                  "needs \"cardsAmountText\" to name something"},
             Slip{"services/SettingsWindow", R"(["#EN"])", "[]", "services/SettingsWindow",
                  "needs \"langSelectors\" to hold at least 1 entry"},
             Slip{"ui/canvases/GameplayCanvas", R"({"restartLevelButton": "../Pause/#RestartMission"})", "{}",
                  "scenes/Gameplay", "needs \"restartLevelButton\" to name something"},
             Slip{"ui/menu/LevelPoint", R"(, "AdditionalIcon": "Boss")", "", "ui/menu/LevelPoint",
                  "needs \"AdditionalIcon\" to name something"},
             Slip{"audio/Mixer", R"("mixer": ":Main", "level": 0)", R"("level": 0)", "audio/Mixer",
                  "audio/Mixer.json: assets.Effects: it needs \"mixer\" to name something"},
             Slip{"ui/abilities/AbilitiesPanel", R"(["#LeftCard", "#MiddleCard", "#RightCard"])",
                  R"(["#LeftCard", "#MiddleCard"])", "ui/abilities/AbilitiesPanel",
                  "needs \"slots\" to hold at least 3 entries"},
             Slip{"ui/menu/TabBar", R"(["ShopTab", "SkinsTab", "HomeTab", "MissionsTab", "MapTab"])", "[]",
                  "scenes/Menu", "needs \"Buttons\" to hold at least 3 entries"},
             Slip{"levels/rooms/BossBomber", R"(["C", 180]])", R"(["C", 180]], "set": {"path": null})",
                  "levels/rooms/BossBomber", "needs \"path\" to name something"}, // which a guard may go without
             Slip{"levels/rooms/BossBomber", R"(["C", 180]])", R"(["C", 180]], "CustomPath": {}, "set": {"path": "."})",
                  "levels/rooms/BossBomber", "needs \"points\" to hold at least 1 entry"}, // where he starts
             Slip{"characters/enemies/bases", R"(, "template": "effects/explosions:BlastRadius")", "",
                  "characters/enemies/Toxic", "needs \"explosionRadius\" to name a node with a child"}, // the fill
             Slip{"ui/menu/MissionPoint",
                  R"({"name": "Face", "rect": {"margin": 6}, "Image": {"radius": 999, "lip": 8, "shine": 0.25}},)", "",
                  "ui/menu/EnvironmentHeader",
                  "needs \"envireMissionPointPrefab\" to make a node whose first child has an Image"},
             Slip{"level/hazards/Bombs", R"(, "template": "effects/explosions:BlastRadius", "active": false,
       "children": [{"name": "Fuse", "template": ":Fuse", "position": [0.12, 0.37, 0.07], "scale": 0.4}])",
                  "", "level/hazards/Bombs:Bomb", "needs \"explosionRange\" to name a node with a child"},
             Slip{"characters/enemies/Guard", R"("weaponPoints": ["#WeaponR"])", R"("weaponPoints": [])",
                  "characters/enemies/Guard", "needs \"weaponPoints\" to hold at least 1 entry, for its weapon"},
             Slip{"characters/bosses/templates", R"("weaponPoints": ["#WeaponR"])", R"("weaponPoints": [])",
                  "levels/rooms/BossRunner", "needs \"weaponPoints\" to hold at least 1 entry"},
             Slip{"player/skins", R"(["#WeaponR", "#WeaponL"])", R"(["#WeaponR"])", "player/skins:Quickel",
                  "needs \"WeaponPoints\" to hold at least 2 entries"}, // for his two daggers
             Slip{"services/BannerBackground", R"({"name": "Strip")", R"({"name": "Other")",
                  "services/BannerBackground", "BannerStrip.strip"},
             Slip{"levelkit/Kit", R"("kindsFolder": "levelkit/kinds")", R"("kindsFolder": "..")", "levelkit/Kit",
                  "levelkit/Kit.json: kindsFolder: \"..\" lies outside the content folder"},
             // A saved value is named by its file, and an entry that the code finds by kind by that kind.
             Slip{"flow/LevelsSettings", R"({"key": "missionID", "fileName": "LevelsData"})", R"({"key": "missionID"})",
                  "flow/LevelsSettings", "it needs \"missionID.fileName\" to name something"},
             Slip{"flow/Switches", R"(, "isEnable": {"key": "isEnable", "fileName": "Audio", "value": 1})", "",
                  "flow/Switches", "assets.Audio: it needs \"isEnable.fileName\" to name something"},
             Slip{"flow/Switches", R"("kind": "Vibration", )", "", "flow/Switches",
                  "assets.Vibration: it needs \"kind\" to name something"},
             Slip{"flow/Switches", R"("fileName": "Audio")", R"("fileName": "../Audio")", "flow/Switches",
                  "assets.Audio.isEnable.fileName: \"../Audio\" is not a plain file name"},
             Slip{"economy/Wallets", R"("fileName": "WalletMoney")", R"("fileName": "Wallet/Money")", "economy/Wallets",
                  "assets.Money.m_MoneyInfo.fileName: \"Wallet/Money\" is not a plain file name"},
             Slip{"economy/Wallets", R"("Type": "Diamonds", )", "", "economy/Wallets",
                  "assets.Diamonds: it needs \"Type\" to name something"},
             Slip{"ui/rewards/RewardIcon", R"({"Type": "Puzzle")", R"({"Type": "Default")", "ui/rewards/RewardIcon",
                  "needs \"iconsData\" to hold an entry of the kind Puzzle"}, // for a piece of a skin
             Slip{"configs/AssetInjector", R"(["economy/SkinStore"])", "[]", "configs/AssetInjector",
                  "needs \"m_Store\" to hold an entry of the kind Skin"},
             Slip{"configs/AssetInjector", R"("economy/Wallets:ThrowableBomb", )", "", "configs/AssetInjector",
                  "needs \"m_MoneyManager\" to hold an entry of the kind ThrowableBomb"},
             Slip{"configs/AssetInjector", R"("economy/Rewardables:RarePieces", )", "", "configs/AssetInjector",
                  "needs \"rewardableSkinPiece\" to hold an entry of the kind RarePieces"},
             Slip{"configs/AssetInjector", R"([{"m_LevelsSettings": "flow/LevelsSettings"}])", "[]",
                  "configs/AssetInjector", "needs \"m_LevelsData\" to hold at least 1 entry"},
             // A box, a box's slot and a wallet are found by their kind too, wherever a screen or a level names one.
             Slip{"economy/BoxSlotView", R"({"BoxType": "BoxGreen", )", "{", "economy/BoxSlotView",
                  "groupInfos[2]: it needs \"BoxType\" to name something"},
             Slip{"economy/BoxSlotView", R"({"BoxType": "BoxGreen", "CurrencyType": "BoxGreen", )",
                  R"({"BoxType": "BoxSlotSmall", "CurrencyType": "BoxGreen", )", "economy/BoxSlotView",
                  "needs \"groupInfos\" to hold an entry of the kind BoxGreen"},
             Slip{"economy/SkinStore", R"("UpgradeableType": "Assassin")", R"("UpgradeableType": "Mortvane")",
                  "economy/SkinStore", "needs \"ProductInfos\" to hold an entry of the kind Assassin"},
             Slip{"economy/SkinStore", R"("ProductInfos": [)",
                  R"("ProductInfos": [{"Name": "AGENT", "UpgradeableType": "Agent", "Category": "Common"}, )",
                  "economy/SkinStore", "needs \"ProductInfos\" to hold one entry of the kind Agent, not two"},
             Slip{"ui/boxes/BoxesRow", R"({"BoxType": "BoxSlotBig", )", "{", "scenes/Menu",
                  "needs \"slots[1].BoxType\" to name something"},
             Slip{"ui/boxes/BoxesRow", R"({"BoxType": "BoxSlotBig", )", R"({"BoxType": "BoxSlotSmall", )",
                  "scenes/Menu", "needs \"slots\" to hold one entry of the kind BoxSlotSmall, not two"},
             Slip{"ui/shop/Shop", R"("ChestOffer": {"boxType": "BoxGreen"})", R"("ChestOffer": {})", "scenes/Menu",
                  "the ChestOffer of \"Menu/MenuCanvas/Shop/Page/Shelves/Content/Chests/JadeChest\" needs \"boxType\""},
             Slip{"ui/shop/DiamondCard", R"("boxType": "DiamondBox0",)", "", "scenes/Menu",
                  "the DiamondOffer of \"Menu/MenuCanvas/Shop/Page/Shelves/Content/Diamonds/FreeDiamonds\" needs "
                  "\"boxType\" to name something"},
             Slip{"level/drops/LevelBox", R"("boxType": "StealthBox", )", "", "level/drops/LevelBox",
                  "needs \"boxType\" to name something"},
             Slip{"ui/canvases/MetaCanvas", R"({"currencyType": "Diamonds"})", R"({"currencyType": "None"})",
                  "scenes/Menu",
                  "ui/canvases/MetaCanvas.json: the TotalCoinsCountText of "
                  "\"MetaCanvas/Header/Counters/Diamonds\" needs \"currencyType\" to name something"},
             Slip{"ui/abilities/AbilitiesPanel", R"("currencyType": "Likes", )", R"("currencyType": "None", )",
                  "scenes/Gameplay", "needs \"currencyType\" to name something"},
             Slip{"scenes/Examples", R"("Type": "BoxNinja", )", "", "scenes/Examples",
                  "the BoxExample of \"Examples/Canvas/Page/Boxes\" needs \"Type\" to name something"},
             Slip{"scenes/Examples", R"("currencyType": "BoxSlotSmall", "boxType": "BoxSlotSmall", )", "",
                  "scenes/Examples", "needs \"currencyType\" to name something"},
             Slip{"scenes/Examples", R"("type": "OftenPieces", )", "", "scenes/Examples",
                  "needs \"type\" to name something"},
         }) {
        // Read from the shipped file each time, so the slips never add up.
        std::string text = FileText(std::string(file) + ".json");
        // Tells by name which file no longer holds the text, where the replacement below would
        // only throw. It ends the whole test, so the entries after it are not tried until this one
        // is put right.
        ASSERT_NE(text.find(was), std::string::npos) << file;
        // Replaces the first match only, so the old text has to be long enough to mean the right
        // place.
        AddContent(file, text.replace(text.find(was), was.size(), becomes));
        // Two things must hold. The message starts with the file that was checked, not the one
        // that was changed: the slip in ui/shop/ChestCard is reported by scenes/Menu.json. The
        // reason follows somewhere after that, and may itself name the file or the node at fault,
        // as the one for ui/canvases/MetaCanvas does.
        EXPECT_THAT(
            [whole] {
                // Either of the two calls may throw the refusal. The part before the colon is the
                // file: level/hazards/Bombs:Bomb is checked as level/hazards/Bombs. A name without
                // a colon is taken whole, since find then gives npos and substr runs to the end.
                Content::Check(whole.substr(0, whole.find(':'))); // an entry of a library is made as the code names it
                Templates::Whole(whole);
            },
            ThrowsMessage<ContentError>(
                AllOf(StartsWith(std::string(whole.substr(0, whole.find(':'))) + ".json: "), HasSubstr(refusal))))
            << file;
        // Done by hand between the entries, because GoogleTest itself does it only once around the
        // whole test. Otherwise a broken card would stay in place, and a later entry that makes
        // scenes/Menu could fail on it instead of on its own slip. The last SetUp is answered by
        // the TearDown that GoogleTest runs at the end.
        TearDown();
        SetUp(); // afresh, with nothing read
    }
    Json audio = Json::Parse(FileText("audio/AudioManager.json"));
    // Emptied through the parsed document instead of by replacing text, so the case does not
    // depend on how the list is written. It can stand after the loop because the loop ends with a
    // fresh set-up.
    audio["AudioManager"]["AudioGroup"] = Json::Parse("[]");
    Content::Add("audio/AudioManager", audio);
    EXPECT_THAT([] { Templates::Whole("audio/AudioManager"); },
                ThrowsMessage<ContentError>(HasSubstr("audio/AudioManager.json: the AudioManager of \"AudioManager\" "
                                                      "needs \"AudioGroup\" to hold at least 1 entry")));
}

std::function<void(Json&)> Without(std::vector<std::string> table, std::string key, std::string kind) {
    // Everything is captured by copy, because the function outlives this call: it is kept in the
    // table and run later. The first argument is the path of keys down to the table, so
    // {"NoiseSettings", "NoisePowers"} with ProducerType and Bottle takes the bottle's entry out
    // of a table one level down.
    return [=](Json& document) { EraseKind(document, table, key, kind); };
}

// A name that the code looks up in the same file, or in the tree that a template makes, must find something there,
// and so must a kind that it looks up in a table whatever the level: the others are the level's to ask for.
TEST_F(AllContent, RefusesANameThatTheCodeLooksUpAndFindsNothingByItsFileAndField) {
    struct Slipped {
        std::string file;
        // Changes the parsed document in place, before it is added under the file's own name.
        std::function<void(Json&)> slip;
        std::string refusal;        // none: it is read as it is
        // Needed only where the slip shows in another file than the one changed, as when a layer
        // of the enemies' animator names a node that the guard's model lacks. It must stay below
        // the file in this struct, since members are set in the order in which they are declared.
        std::string checked = file; // the file refused
    };
    // The entries without a refusal mark the limit of the rule. A missing conflict, camera shake,
    // projectile or loot box is accepted when the file is read, while a kind that is needed in any
    // level, such as the disguise or the bottle's noise, is refused right there.
    for (
        const auto& [file, slip, refusal, checked] : std::vector<Slipped>{
            {"animations/Enemy",
             [](Json& controller) { controller["layers"].AsArray()[1]["mask"].AsArray()[0] = "Spline"; },
             R"(art/characters/Guard.json: the Animator of "Guard" needs a node named "Spline" below it, to which the )"
             R"(layer "Pistol" of "animations/Enemy" is masked)",
             "art/characters/Guard"},
            {"art/characters/Toxic", [](Json& model) { model.Erase("template"); },
             R"(art/characters/Toxic.json: the MeshRenderer of "Toxic" needs a node named "Head" below it)"},
            {"economy/skins/Quickel",
             [](Json& skin) {
                 Json& curves = skin["BalanceInfos"];
                 // Adds a copy of the first curve at the end, so its name occurs twice and a
                 // search by name could not tell the two apart.
                 curves.AsArray().push_back(Json(curves.AsArray().front()));
             },
             R"(economy/skins/Quickel.json: BalanceInfos: two balance curves are named "UpgradeHealth")"},
            {"configs/Abilities", Without({"abilities"}, "Type", "EnemyDisguise"),
             "configs/Abilities.json: abilities: it holds no entry whose Type is EnemyDisguise"},
            {"configs/Configs", Without({"NoiseSettings", "NoisePowers"}, "ProducerType", "Bottle"),
             "configs/Configs.json: NoiseSettings.NoisePowers: it holds no entry whose ProducerType is Bottle"},
            {"configs/Configs", // a stock of any kind is carried from level to level, and shown on the bar
             [](Json& configs) {
                 // The entries of this list are plain references, not objects with a Type of their
                 // own, so the one for smoke is found by its whole text. That is why the helper
                 // for tables of kinds is not used here.
                 std::erase(configs["ThrowableConfigs"]["Throwables"].AsArray(), Json("configs/Throwables:Smoke"));
             },
             "configs/Configs.json: ThrowableConfigs.Throwables: it holds no entry whose Type is Smoke"},
            {"configs/Abilities", Without({"conflicts"}, "Type", "GrassHide"), ""},
            {"configs/CameraShakes", Without({"presets"}, "Type", "PlayerAttacked"), ""}, // which then keeps still
            {"configs/Projectiles", Without({"projectileDatas"}, "Type", "Straight"), ""},
            {"configs/Lootboxes", Without({"map"}, "Type", "BoxKing"), ""}, // until one is opened
        }) {
        // Stands at the start of a turn and not at its end, because the entries that are accepted
        // leave the turn early with continue and would skip it. For the first entry it only
        // repeats what GoogleTest has just done.
        TearDown();
        SetUp(); // afresh, with nothing read
        Json mutant = Shipped(file);
        slip(mutant);
        // Under its own name, so that files which refer to it meet the changed one.
        Content::Add(file, std::move(mutant));
        // Such an entry is only checked, not made whole, since the point is that reading it raises
        // no complaint.
        if (refusal.empty()) {
            EXPECT_NO_THROW(Content::Check(checked)) << file;
            continue;
        }
        // A refusal from either step will do. A missing table entry or a doubled name belongs to
        // the file itself, while a missing node is a matter of the tree that the template makes.
        // The expected text begins with the name of the file at fault, which is the model for the
        // first two entries and the changed file for the others.
        EXPECT_THAT(
            [&] {
                Content::Check(checked);
                Templates::Whole(checked); // as what places it makes it
            },
            ThrowsMessage<ContentError>(HasSubstr(refusal)))
            << file;
    }
}

} // namespace
} // namespace quietus
